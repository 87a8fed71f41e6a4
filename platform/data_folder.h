// Where the game's installed data (pictures, music) lives.
#pragma once

#include <filesystem>
#include <string>

namespace platform {

// The first of: <program folder>/data (a build tree),
// <program folder>/../share/norufen (an installation), the folder the build
// was configured to install to. Empty when none holds the pictures.
std::filesystem::path findDataFolder();

// What the player is told when none is found, naming the folders looked in.
std::string dataFolderMissing();

}  // namespace platform
