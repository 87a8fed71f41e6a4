// Writing a save file as both games do: whole or not at all, and when not,
// the player is told that the previous save is still there.
#pragma once

#include <string>

namespace app {

class Game;

// Returns whether the file was written.
bool writeSaveOrSaySo(Game& game, const std::string& name, const std::string& bytes);

}  // namespace app
