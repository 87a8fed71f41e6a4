/*
 * Sets up the shop screen as the title starts a game: the popularity text goes into nink
 * unchanged, and free mode gets its ground and step counter.
 */
#include "game/shop/shop_start.h"

#include <string>

#include "content/palette.h"
#include "engine/game.h"
#include "engine/widget_id.h"
#include "ui/shop.h"

namespace shop {

void setStartingPopularity(engine::Game& game, std::string_view popularity) {
    ui::shop::nink(game).setCaption(std::string(popularity));
}

void paintFreeModeGround(engine::Game& game) {
    ui::shop::screen(game)->setBackground(engine::Colour::rgb(content::palette::kSpringGreen));
}

// 9999 is above kFreeModeAbove, kTownGrowsAbove and kFreeEventsAbove (9998), so every free-mode
// test holds.
void leaveTheStoryOut(engine::Game& game) { ui::shop::itks(game).setCaption("9999"); }

}  // namespace shop
