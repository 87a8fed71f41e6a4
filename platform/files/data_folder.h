// Where the game's data (pictures, music) and its synthesizer module live:
// beside the program in a build tree, or where an installation put them
// relative to the program, so that a moved installation still finds them.
#pragma once

#include <filesystem>
#include <string>

namespace platform {

// The running program's own file; empty when the system does not tell.
std::filesystem::path programFile();

// The first of <program folder>/data (a build tree) and the installation's
// data folder relative to the program (<prefix>/share/norufen for
// <prefix>/bin/norufen) that holds the pictures; empty when neither does.
std::filesystem::path findDataFolder(const std::filesystem::path& program = programFile());

// The module file `name` in the first of <program folder>/data/modules (a
// build tree) and the installation's module folder relative to the program
// (<prefix>/lib/<multiarch>/norufen) that holds it; empty when neither does.
std::filesystem::path findModule(const std::string& name, const std::filesystem::path& program = programFile());

// What the player is told when none is found, naming the folders looked in.
std::string dataFolderMissing(const std::filesystem::path& program = programFile());

}  // namespace platform
