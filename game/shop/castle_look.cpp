#include "game/shop/castle_look.h"

#include "engine/game.h"
#include "content/music_requests.h"
#include "content/palette.h"
#include "game/shop/shop_state.h"

namespace shop {

void raiseTheCastle(engine::Game& game) {
    content::postRequest(game, content::ShopMusic::Meikyuu);
    engine::Screen& shop = game.screen("F2");
    shop.picture("siro").setVisible(true);
    shop.line("miti").setVisible(false);
    shop.line("miti2").setVisible(false);
    shop.setBackground(engine::Colour::rgb(content::palette::kCastleShade));
}

void shelveEvilWater(engine::Game& game) {
    engine::Screen& shop = game.screen("F2");
    shop.button("Command2").setCaption("邪水仕入れ");
    shop.label("Label3").setCaption("邪水");
}

void takeTheCastleAway(engine::Game& game) {
    ShopState shop(game);
    shop.day.setVisible(false);
    shop.screen.picture("siro").setVisible(false);
    shop.screen.line("miti").setVisible(true);
    shop.screen.setBackground(engine::Colour::rgb(content::palette::kMeadow));
}

}  // namespace shop
