// The shop game bound to its screen: the 10 ms tick, the story's ▼, and
// the business between the scenes (the day, the orders, security and
// advertising, saving and loading).
#pragma once

namespace engine {
class Game;
}

namespace shop {

void install(engine::Game& game);

}  // namespace shop
