// A replay script: one command a line (click, wait, answer, input, cancel,
// end, autoanswer, close, dump, shot, rows, expect), checked against the
// screens' inventories, and at its top the save files the session began with
// ("#file NAME BASE64") and the language it was played in ("#lang CODE").
// The words themselves are in script_words.h.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/expected.h"
#include "engine/platform.h"
#include "engine/screen.h"

namespace session {

struct ReplayCommand {
    enum class Kind {
        Click, Wait, Answer, Input, Cancel, End, AutoAnswer, Close, Dump, Shot, Rows, Expect, File, Lang
    };
    Kind kind = Kind::Wait;
    int line = 0;
    std::string screen, widget;   // click, rows, close, dump (screen may be empty), shot, expect
    std::string file;             // file: the save file's name
    std::uint64_t milliseconds = 0;  // wait; how long a box stays open (answer, input-after, cancel after)
    engine::BoxAnswer answer = engine::BoxAnswer::Ok;  // answer
    std::string text;             // input: the text; shot: the file; file: its bytes; expect: the value;
                                  // lang: the language's code
    std::string key;              // expect: the dump's key
    bool on = false;              // autoanswer
};

// The longest line a script may hold (a "#file" line's bytes are held to
// the save files' cap once decoded), and the largest script file.
inline constexpr std::size_t kLongestScriptLine = 1024 * 1024;
inline constexpr std::size_t kLargestScriptFile = 64 * 1024 * 1024;

// The seed a script's first line names ("#seed N"): nothing for any other
// line. A "#seed" line without a whole number is a bad line.
engine::Expected<std::optional<std::uint64_t>> parseSeedLine(const std::string& line);

// What a script's lines are checked against: the screens' inventories, the
// save files a "#file" line may name, with the most bytes one holds, and
// the codes of the languages a "#lang" line may name.
struct ScriptWorld {
    std::vector<engine::ScreenDefinition> screens;
    std::vector<std::string> saveFiles;
    std::size_t largestSaveFile = 0;
    std::vector<std::string> languages;
};

// Parses line `number` of a script: its command, or nothing for a blank
// line or a comment; a bad line fails with the reason, naming the line.
engine::Expected<std::optional<ReplayCommand>> parseReplayLine(const std::string& line, int number,
                                                               const ScriptWorld& world);

// The order of a script's parts: "#file" and "#lang" lines come before
// the first command, and "#lang" once. Fed every command of a script in
// order, it refuses a header line that comes after a command, or a second
// "#lang", naming its line.
class HeaderOrder {
public:
    engine::Expected<void> admit(const ReplayCommand& command);

private:
    bool commandSeen_ = false, languageSeen_ = false;
};

// The code a script's "#lang" line names, if it has one.
std::optional<std::string> scriptLanguage(const std::vector<ReplayCommand>& commands);

}  // namespace session
