// Binds the bonus game to F1: the travel tick, START and LOAD, the story's
// ▼ and the traveller's three buttons.
#pragma once

namespace engine {
class Game;
}

namespace bonus {

void install(engine::Game& game);

}  // namespace bonus
