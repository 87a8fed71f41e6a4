// Plays the game headless from a replay script on a virtual clock and
// writes what happens as JSON Lines.
#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>

#include "content/language.h"
#include "engine/engine.h"

namespace platform {

struct ReplayOptions {
    std::string script;  // a file, or "-" for standard input
    std::optional<std::uint64_t> seed;  // else the script's "#seed N" line, else 1
    // --save-dir: the save files, "#file" lines included, go there; else to
    // a fresh temporary folder, removed at the end.
    std::optional<std::filesystem::path> saveFolder;
    std::optional<std::filesystem::path> musicFolder;
    std::optional<content::Language> language;  // else the script's "#lang" line, else Japanese
    engine::GameFactory makeGame;
};

// Exit statuses: 0 done (or the program ended, or an `end` met its box), 1
// the game's data could not be loaded or the output could not be written,
// 2 a bad script line or a script file refused, 3 a box with no answer
// queued, 4 a handler failed, 5 an `expect` did not hold, 128+N stopped by
// signal N (SIGINT, SIGTERM) between two steps.
int runReplay(int argc, char** argv, const ReplayOptions& options, std::ostream& out, std::ostream& err);

}  // namespace platform
