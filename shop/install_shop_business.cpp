/*
 * Registers the business day, the stocking and the save game on the game, in that order.
 */
#include "shop/install_shop_business.h"

#include "shop/business_day.h"
#include "shop/save_game.h"
#include "shop/stocking.h"

namespace shop {

void installShopBusiness(app::Game& game) {
    installBusinessDay(game);
    installStocking(game);
    installSaveGame(game);
}

}  // namespace shop
