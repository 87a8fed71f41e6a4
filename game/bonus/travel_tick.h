// The travel tick: F1's 100 ms timer, from the title parade to the inn.
#pragma once

namespace engine {
class Game;
}

namespace bonus {

void travelTick(engine::Game& game);

}  // namespace bonus
