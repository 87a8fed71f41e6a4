// The business day: the click of 営業開始 runs one whole day of the shop.
#pragma once

namespace engine {
class Game;
}

namespace shop {

void runBusinessDay(engine::Game& game);
void installBusinessDay(engine::Game& game);

}  // namespace shop
