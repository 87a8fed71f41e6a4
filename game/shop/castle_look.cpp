/*
 * Switches the shop screen between its castle and meadow looks. Raising the castle asks for the
 * Meikyuu track, shows siro, hides both roads and shades the background; taking it away hides siro
 * and the day label, shows miti and paints the meadow colour. Shelving evil water only swaps two
 * captions.
 */
#include "game/shop/castle_look.h"

#include "content/music_requests.h"
#include "content/palette.h"
#include "engine/game.h"
#include "engine/widget_id.h"
#include "game/music/mailbox.h"
#include "game/shop/shop_state.h"
#include "ui/shop.h"

namespace shop {

void raiseTheCastle(engine::Game& game) {
    // Posting also shows the music controller's screen, which plays the track on its next tick.
    music::postRequest(game, content::ShopMusic::Meikyuu);
    const auto shop = ui::shop::screen(game);
    ui::shop::siro(shop).setVisible(true);
    ui::shop::miti(shop).setVisible(false);
    ui::shop::miti2(shop).setVisible(false);
    shop->setBackground(engine::Colour::rgb(content::palette::kCastleShade));
}

void shelveEvilWater(engine::Game& game) {
    const auto shop = ui::shop::screen(game);
    ui::shop::Command2(shop).setCaption(content::words(text::shop_caption_Command2_evil_water));
    ui::shop::Label3(shop).setCaption(content::words(text::shop_caption_Label3_evil_water));
}

void takeTheCastleAway(engine::Game& game) {
    ShopState shop(game);
    shop.day.setVisible(false);
    ui::shop::siro(shop.screen).setVisible(false);
    ui::shop::miti(shop.screen).setVisible(true);
    shop.screen->setBackground(engine::Colour::rgb(content::palette::kMeadow));
}

}  // namespace shop
