// Start-up, the title screen's choices and tricks, and quitting.
#pragma once

namespace engine {
class Game;
}  // namespace title

namespace title {

using engine::Game;

// Binds the shop screen's load, the title buttons, the tricks and both quit
// buttons.
void install(Game& game);

}  // namespace title
