// Plays the game headless from a replay script on a virtual clock and
// writes what happens as JSON Lines.
#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>

#include "engine/engine.h"

namespace platform {

struct ReplayOptions {
    std::string script;  // a file, or "-" for standard input
    std::optional<std::uint64_t> seed;  // else the script's "#seed N" first line, else 1
    std::filesystem::path saveFolder;
    bool saveFolderNamed = false;  // --save-dir given: "#file" lines go there too
    std::optional<std::filesystem::path> musicFolder;
    engine::GameFactory makeGame;
};

// Exit statuses: 0 done (or the program ended), 1 the game's data could not
// be loaded or the output could not be written, 2 a bad script line, 3 a
// box with no answer queued, 4 a handler failed, 128+N stopped by signal N
// (SIGINT, SIGTERM) between two steps.
int runReplay(int argc, char** argv, const ReplayOptions& options, std::ostream& out, std::ostream& err);

}  // namespace platform
