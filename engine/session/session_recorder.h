// Writes a desktop session as a replay script: "#seed N", a "#file NAME
// BASE64" line for each save file there was at the start, "#lang CODE"
// when the game was played in a language other than its own, then the
// player's clicks and closes, each after a `wait` for the game time since
// the previous one, and the answers of the boxes. Answers are queued in a
// replay before what opens their box, so the recorder holds them back:
// the answers of boxes a click (or close) opened go just before its line,
// those of boxes a tick opened just before the wait that reaches the tick.
// A session stopped while a box was open ends with `end`, written before
// the click or the wait that opens that box in the replay.
// Every line is flushed as it is written, so the script survives a crash;
// when the file cannot be written, the player is told at once, once, and
// the game goes on.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform.h"

namespace session {

class SessionRecorder {
public:
    struct SaveFile {
        std::string name, bytes;
    };
    // `name` names the recording in the message shown on `errors` when it
    // cannot be written; `language`, when not empty, is the code of the
    // language the session is played in.
    SessionRecorder(std::ostream& out, std::ostream& errors, std::string name, std::uint64_t seed,
                    const std::vector<SaveFile>& saveFiles = {}, std::string_view language = {});

    // A box opens at game time `at`; returns its place in the answer queue.
    std::size_t boxOpened(std::uint64_t at);
    // A message box closed with `answer` at game time `at`.
    void boxAnswered(std::size_t box, engine::BoxAnswer answer, std::uint64_t at);
    // An input box closed at game time `at` with the text typed (empty: cancelled).
    void inputAnswered(std::size_t box, const std::string& text, std::uint64_t at);

    // The player clicks or closes a window at game time `at`; done() follows
    // once the game has handled it, at the game time it then is.
    void clickStarts(std::uint64_t at, const std::string& screen, const std::string& widget);
    void closeStarts(std::uint64_t at, const std::string& screen);
    void done(std::uint64_t at);

    // The session ends at game time `at`: the last answers and wait.
    void finish(std::uint64_t at);
    // The game was stopped at game time `at` (a stop signal): as finish(),
    // but a box still open ends the script with `end` just before what
    // opened it, so that the replay stops at that box too.
    void stopped(std::uint64_t at);

private:
    struct Box {
        std::uint64_t openedAt = 0;
        std::optional<std::string> line;  // set once the box has closed
    };
    void writeAnswers();
    void writeWaitUntil(std::uint64_t at);
    void writeLine(const std::string& line);
    void actionStarts(std::uint64_t at, std::string line);

    std::uint64_t keptOpen(std::size_t box, std::uint64_t at) const;

    std::ostream& out_;
    std::ostream& errors_;
    std::string name_;
    bool failed_ = false;
    std::uint64_t last_ = 0;        // game time the script has reached
    std::vector<Box> boxes_;        // answers not written yet, in the order the boxes opened
    std::string action_;            // the click or close under way, written at done()
};

}  // namespace session
