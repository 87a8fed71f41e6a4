// The shop game between the story's scenes: the business day, the orders,
// security and advertising, and saving and loading.
#pragma once

namespace engine {
class Game;
}

namespace shop {

void installShopBusiness(engine::Game& game);

}  // namespace shop
