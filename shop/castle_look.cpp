#include "shop/castle_look.h"

#include "app/game.h"
#include "app/music_requests.h"
#include "app/palette.h"
#include "shop/shop_state.h"

namespace shop {

void raiseTheCastle(app::Game& game) {
    app::postRequest(game, app::ShopMusic::Meikyuu);
    app::Screen& shop = game.screen("F2");
    shop.picture("siro").setVisible(true);
    shop.line("miti").setVisible(false);
    shop.line("miti2").setVisible(false);
    shop.setBackground(app::Colour::rgb(app::palette::kCastleShade));
}

void shelveEvilWater(app::Game& game) {
    app::Screen& shop = game.screen("F2");
    shop.button("Command2").setCaption("邪水仕入れ");
    shop.label("Label3").setCaption("邪水");
}

void takeTheCastleAway(app::Game& game) {
    ShopState shop(game);
    shop.day.setVisible(false);
    shop.screen.picture("siro").setVisible(false);
    shop.screen.line("miti").setVisible(true);
    shop.screen.setBackground(app::Colour::rgb(app::palette::kMeadow));
}

}  // namespace shop
