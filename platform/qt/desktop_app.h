// The desktop game: a window per screen, the game's timers on the Qt event
// loop, Qt's modal boxes, music through FluidSynth.
#pragma once

#include <filesystem>

#include "app/engine.h"

namespace platform {

struct DesktopOptions {
    std::filesystem::path saveFolder;
    bool mute = false;
    app::GameFactory makeGame;
};

// Runs the game until it ends; returns the process exit status.
int runDesktop(int argc, char** argv, const DesktopOptions& options);

}  // namespace platform
