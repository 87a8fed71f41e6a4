// The traveller's three buttons: jump, slash and eat.
#pragma once

namespace engine {
class Game;
}

namespace bonus {

void jump(engine::Game& game);
void slash(engine::Game& game);
void eat(engine::Game& game);

}  // namespace bonus
