/*
 * Sets the shop screen's pictures, captions, background and music for three story moments: the
 * castle's arrival, the evil water replacing the holy water, and the castle's departure.
 */
#include "shop/castle_look.h"

#include "app/game.h"
#include "app/music_requests.h"
#include "app/palette.h"
#include "app/widget_id.h"
#include "shop/shop_state.h"
#include "ui/shop.h"

namespace shop {

void raiseTheCastle(app::Game& game) {
    app::postRequest(game, app::ShopMusic::Meikyuu);
    const auto shop = ui::shop::screen(game);
    ui::shop::siro(shop).setVisible(true);
    // Both road pictures are hidden here, but takeTheCastleAway shows only miti again.
    ui::shop::miti(shop).setVisible(false);
    ui::shop::miti2(shop).setVisible(false);
    shop->setBackground(app::Colour::rgb(app::palette::kCastleShade));
}

void shelveEvilWater(app::Game& game) {
    const auto shop = ui::shop::screen(game);
    ui::shop::Command2(shop).setCaption("邪水仕入れ");
    ui::shop::Label3(shop).setCaption("邪水");
}

void takeTheCastleAway(app::Game& game) {
    ShopState shop(game);
    shop.day.setVisible(false);
    ui::shop::siro(shop.screen).setVisible(false);
    ui::shop::miti(shop.screen).setVisible(true);
    shop.screen->setBackground(app::Colour::rgb(app::palette::kMeadow));
}

}  // namespace shop
