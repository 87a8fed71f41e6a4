// The program's options.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "content/language.h"
#include "engine/expected.h"

struct CommandLine {
    bool help = false, version = false, mute = false, noKeep = false;
    std::optional<std::filesystem::path> saveDir, musicDir;
    std::optional<std::string> replay, watch;
    unsigned speed = 1;  // --watch: how many times faster than recorded
    std::optional<std::filesystem::path> record, recordDumps;
    std::optional<std::uint64_t> seed;
    // --lang; else the desktop follows the locale, a replay or a watch its
    // script's "#lang" line.
    std::optional<content::Language> language;
};

// The options, or what is wrong with them.
engine::Expected<CommandLine> parseCommandLine(int argc, char** argv);
std::string usageText();
