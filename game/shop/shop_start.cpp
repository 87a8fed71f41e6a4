#include "game/shop/shop_start.h"

#include "content/palette.h"
#include "engine/game.h"

namespace shop {

void setStartingPopularity(engine::Game& game, std::string_view popularity) {
    game.screen("F2").label("nink").setCaption(std::string(popularity));
}

void paintFreeModeGround(engine::Game& game) {
    game.screen("F2").setBackground(engine::Colour::rgb(content::palette::kSpringGreen));
}

void leaveTheStoryOut(engine::Game& game) { game.screen("F2").label("itks").setCaption("9999"); }

}  // namespace shop
