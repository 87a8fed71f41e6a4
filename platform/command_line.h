// The program's options.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/expected.h"

struct CommandLine {
    bool help = false, version = false, mute = false, noKeep = false;
    std::optional<std::filesystem::path> saveDir, musicDir;
    std::optional<std::string> replay, watch;
    unsigned speed = 1;  // --watch: how many times faster than recorded
    std::optional<std::filesystem::path> record, recordDumps;
    std::optional<std::uint64_t> seed;
};

// The options, or what is wrong with them.
engine::Expected<CommandLine> parseCommandLine(int argc, char** argv);
std::string usageText();
