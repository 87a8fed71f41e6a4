// Watching a recorded session: the replay of a script shown in the real
// windows at its recorded pace (or some times faster), its boxes shown for
// as long as they stayed open and answered as recorded, its music played.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "content/language.h"
#include "engine/engine.h"

namespace platform {

struct WatchOptions {
    std::string script;   // a file
    unsigned speed = 1;   // 1 to 100
    bool mute = false;
    std::optional<std::filesystem::path> musicFolder;
    std::optional<std::filesystem::path> recordDumps;  // the screens' state after each click and close
    std::optional<content::Language> language;  // else the recording's "#lang" line, else Japanese
    engine::GameFactory makeGame;
};

// Exit statuses as the replay's; closing any window ends the watch with 0.
int runWatch(int argc, char** argv, const WatchOptions& options);

}  // namespace platform
