// Binds the bonus game to F1: the travel tick, START and LOAD, the story's
// ▼ and the traveller's three buttons.
#pragma once

namespace app {
class Game;
}

namespace bonus {

void installBonusGame(app::Game& game);

}  // namespace bonus
