// The business day: the click of 営業開始 runs one whole day of the shop.
#pragma once

namespace app {
class Game;
}

namespace shop {

void runBusinessDay(app::Game& game);
void installBusinessDay(app::Game& game);

}  // namespace shop
