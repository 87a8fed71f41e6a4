// The desktop game: a window per screen, the game's timers on the Qt event
// loop, Qt's modal boxes, music through FluidSynth.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "engine/engine.h"

namespace platform {

struct DesktopOptions {
    std::filesystem::path saveFolder;
    std::optional<std::filesystem::path> musicFolder;  // else the data folder's music
    bool mute = false;
    engine::GameFactory makeGame;
    std::optional<std::uint64_t> seed;  // picked at random when not given
    std::optional<std::filesystem::path> record, recordDumps;  // see DesktopSession
    bool keepSession = true;  // among the last sessions (kept_sessions.h)
};

// Runs the game until it ends; returns the process exit status.
int runDesktop(int argc, char** argv, const DesktopOptions& options);

}  // namespace platform
