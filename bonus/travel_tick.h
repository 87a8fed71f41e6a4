// The travel tick: F1's 100 ms timer, from the title parade to the inn.
#pragma once

namespace app {
class Game;
}

namespace bonus {

void travelTick(app::Game& game);

}  // namespace bonus
