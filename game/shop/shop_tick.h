// The shop screen's 10 ms tick.
#pragma once

#include "game/shop/shop_state.h"

namespace engine {
class Game;
}

namespace shop {

void installShopTick(engine::Game& game);

// Free mode's look: no face, no story line, no ▼; 営業開始 shown.
void applyBusinessOnlyView(engine::Game& game);

}  // namespace shop
