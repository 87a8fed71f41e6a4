// A replay script: one command a line (click, wait, answer, input, cancel,
// end, autoanswer, close, dump, shot, rows, expect), checked against the
// screens' inventories, and at its top the save files the session began with
// ("#file NAME BASE64"), the language it was played in ("#lang CODE") and
// the seed it was played with ("#seed N"). The words themselves are in
// script_words.h.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/expected.h"
#include "engine/platform.h"
#include "engine/screen.h"

namespace session {

struct ReplayCommand {
    enum class Kind {
        Click, Wait, Answer, Input, Cancel, End, AutoAnswer, Close, Dump, Shot, Rows, Expect, File, Lang, Seed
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
    std::uint64_t seed = 0;       // seed
};

// The longest line a script may hold (a "#file" line's bytes are held to
// the save files' cap once decoded), and the largest script file.
inline constexpr std::size_t kLongestScriptLine = 1024 * 1024;
inline constexpr std::size_t kLargestScriptFile = 64 * 1024 * 1024;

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
// line or a comment; a bad line fails with the reason, naming the line. A
// UTF-8 byte-order mark at the start of line 1 is skipped.
engine::Expected<std::optional<ReplayCommand>> parseReplayLine(std::string_view line, int number,
                                                               const ScriptWorld& world);

// The header of a script: its "#seed", "#file" and "#lang" lines, which
// come before the first command, in any order, each once ("#file" once
// for each save file). Fed every command of a script in order, it refuses
// a header line that comes after a command or a second one of its kind,
// naming its line, and keeps the seed and the language the header names.
class ScriptHeader {
public:
    engine::Expected<void> admit(const ReplayCommand& command);

    const std::optional<std::uint64_t>& seed() const { return seed_; }
    const std::optional<std::string>& language() const { return language_; }

private:
    bool commandSeen_ = false;
    std::optional<std::uint64_t> seed_;
    std::optional<std::string> language_;
    std::vector<std::string> files_;
};

}  // namespace session
