// A replay script: one command a line (click, wait, answer, input, cancel,
// autoanswer, close, dump, shot, rows), checked against the screens' inventories,
// and at its top the save files the session began with ("#file NAME BASE64").
// The words themselves are in script_words.h.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/screen.h"
#include "engine/expected.h"

namespace session {

struct ReplayCommand {
    enum class Kind { Click, Wait, Answer, Input, Cancel, AutoAnswer, Close, Dump, Shot, Rows, File };
    Kind kind = Kind::Wait;
    int line = 0;
    std::string screen, widget;   // click, rows, close, dump (screen may be empty), shot; file: its name
    std::uint64_t milliseconds = 0;  // wait; how long a box stays open (answer, input-after, cancel after)
    std::string text;             // answer: ok/yes/no; input: the text; shot: the file; file: its bytes
    bool on = false;              // autoanswer
};

// The seed a script's first line names ("#seed N"): nothing for any other
// line. A "#seed" line without a whole number is a bad line.
engine::Expected<std::optional<std::uint64_t>> parseSeedLine(const std::string& line);

// Parses line `number` of a script: its command, or nothing for a blank
// line or a comment; a bad line fails with the reason, naming the line.
engine::Expected<std::optional<ReplayCommand>> parseReplayLine(const std::string& line, int number,
                                                       const std::vector<engine::ScreenDefinition>& screens);

}  // namespace session
