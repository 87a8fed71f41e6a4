/*
 * Registers the whole shop game on one Game: the tick and the story first, then the day, stocking
 * and save handlers.
 */
#include "game/shop/install_shop.h"

#include "game/shop/business_day.h"
#include "game/shop/save_game.h"
#include "game/shop/shop_tick.h"
#include "game/shop/stocking.h"
#include "game/shop/story_engine.h"

namespace shop {

void install(engine::Game& game) {
    installShopTick(game);
    story::installStory(game);
    installBusinessDay(game);
    installStocking(game);
    installSaveGame(game);
}

}  // namespace shop
