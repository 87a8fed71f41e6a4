// The shop screen's 10 ms tick.
#pragma once

#include "shop/shop_state.h"

namespace app {
class Game;
}

namespace shop {

void installShopTick(app::Game& game);

// Free mode's look: no face, no story line, no ▼; 営業開始 shown.
void applyBusinessOnlyView(app::Game& game);

}  // namespace shop
