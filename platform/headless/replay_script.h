// A replay script: one command a line (click, wait, answer, input, cancel,
// autoanswer, close, dump, shot), checked against the screens' inventories.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/screen.h"

namespace platform {

struct ReplayCommand {
    enum class Kind { Click, Wait, Answer, Input, Cancel, AutoAnswer, Close, Dump, Shot };
    Kind kind = Kind::Wait;
    int line = 0;
    std::string screen, widget;   // click, close, dump (screen may be empty), shot
    std::uint64_t milliseconds = 0;  // wait; answer ... after MS
    std::string text;             // answer: ok/yes/no; input: the text; shot: the file
    bool on = false;              // autoanswer
};

// Parses one line; blank lines and comments give nothing. On a bad line
// returns nullopt and puts the reason in error.
std::optional<std::optional<ReplayCommand>> parseReplayLine(const std::string& line, int number,
                                                            const std::vector<app::ScreenDefinition>& screens,
                                                            std::string& error);

}  // namespace platform
