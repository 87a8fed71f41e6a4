// The program's options.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

struct CommandLine {
    bool help = false, version = false, mute = false;
    std::optional<std::filesystem::path> saveDir, musicDir;
    std::optional<std::string> replay, watch;
    unsigned speed = 1;  // --watch: how many times faster than recorded
    std::optional<std::filesystem::path> record, recordDumps;
    std::optional<std::uint64_t> seed;
};

bool parseCommandLine(int argc, char** argv, CommandLine& out, std::string& error);
std::string usageText();
