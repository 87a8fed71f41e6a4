// Where the game's installed data (pictures, music) lives.
#pragma once

#include <filesystem>

namespace platform {

// The first of: <program folder>/data (a build tree),
// <program folder>/../share/norufen (an installation), the folder the build
// was configured to install to. Empty when none holds the pictures.
std::filesystem::path findDataFolder();

}  // namespace platform
