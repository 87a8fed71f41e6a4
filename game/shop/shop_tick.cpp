/*
 * Binds a handler to the shop screen's Timer1 that copies the music screen's time caption into ot
 * on every tick. Once the step counter is above kFreeModeAbove, each tick also switches the shop
 * to the free-mode look.
 */
#include "game/shop/shop_tick.h"

#include "engine/game.h"
#include "engine/widget_id.h"
#include "game/shop/shop_state.h"
#include "ui/music.h"
#include "ui/shop.h"

namespace shop {

// Also called by advertise; each call only sets four visibilities, so repeating it on every tick
// gives the same result.
void applyBusinessOnlyView(engine::Game& game) {
    const auto shop = ui::shop::screen(game);
    ui::shop::fa(shop).setVisible(false);
    ui::shop::li(shop).setVisible(false);
    ui::shop::Command8(shop).setVisible(false);
    ui::shop::Command4(shop).setVisible(true);
}

namespace {

void tick(engine::Game& game) {
    // Reading the music status is also what first creates the controller.
    const std::string& status = ui::music::lblTime(game).caption();
    ui::shop::ot(game).setCaption(status);
    if (labelOf(Saved::Step)(game).number() > kFreeModeAbove) applyBusinessOnlyView(game);
}

}  // namespace

void installShopTick(engine::Game& game) { engine::onTick(game, ui::shop::Timer1, tick); }

}  // namespace shop
