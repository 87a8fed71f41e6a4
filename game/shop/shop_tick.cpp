#include "game/shop/shop_tick.h"

#include "engine/game.h"

namespace shop {

void applyBusinessOnlyView(engine::Game& game) {
    engine::Screen& shop = game.screen("F2");
    shop.picture("fa").setVisible(false);
    shop.label("li").setVisible(false);
    shop.button("Command8").setVisible(false);
    shop.button("Command4").setVisible(true);
}

namespace {

void tick(engine::Game& game) {
    // Reading the music status is also what first creates the controller.
    const std::string& status = game.screen("frmMain").label("lblTime").caption();
    game.screen("F2").label("ot").setCaption(status);
    if (game.screen("F2").label(labelOf(Saved::Step)).number() > kFreeModeAbove) applyBusinessOnlyView(game);
}

}  // namespace

void installShopTick(engine::Game& game) { game.onTick("F2", "Timer1", tick); }

}  // namespace shop
