// The traveller's three buttons: jump, slash and eat.
#pragma once

namespace app {
class Game;
}

namespace bonus {

void jump(app::Game& game);
void slash(app::Game& game);
void eat(app::Game& game);

}  // namespace bonus
