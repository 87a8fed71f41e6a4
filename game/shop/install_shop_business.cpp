/*
 * Registers the day, stocking and save handlers alone, without the tick or story that install
 * adds.
 */
#include "game/shop/install_shop_business.h"

#include "game/shop/business_day.h"
#include "game/shop/save_game.h"
#include "game/shop/stocking.h"

namespace shop {

void installShopBusiness(engine::Game& game) {
    installBusinessDay(game);
    installStocking(game);
    installSaveGame(game);
}

}  // namespace shop
