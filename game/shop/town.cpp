/*
 * Defines the twelve town lots and growTown. growTown copies the title screen's house and stall
 * pictures onto the lots, then shows each lot whose popularity figure has been passed, but only
 * once the step counter is above kTownGrowsAbove.
 */
#include "game/shop/town.h"

#include "engine/game.h"
#include "engine/widget_id.h"
#include "game/shop/shop_state.h"
#include "ui/shop.h"
#include "ui/title.h"

namespace shop {

const std::array<TownLot, 12> kTownLots = {{
    {"tt1", 360},  // the food shop
    {"tt2", 420},
    {"tt3", 500},  // the merchant's stall
    {"tt4", 700},
    {"tt5", 800},  // the inn
    {"tt6", 900},
    {"tt7", 1000},
    {"tt8", 1100},
    {"tt9", 1200},
    {"tt10", 1300},
    {"tt11", 1400},
    {"tt12", 1500},
}};

namespace {

// tt3 takes the stall and nine lots take the house; tt1 and tt5 get no picture copied here.
void copyTownPictures(engine::Game& game) {
    const engine::Picture house = ui::title::hap(game);
    const engine::Picture stall = ui::title::tsa(game);
    const auto shop = ui::shop::screen(game);
    for (const auto lot : {ui::shop::tt4, ui::shop::tt6, ui::shop::tt7, ui::shop::tt8, ui::shop::tt2, ui::shop::tt9})
        lot(shop).copyPictureFrom(house);
    ui::shop::tt3(shop).copyPictureFrom(stall);
    for (const auto lot : {ui::shop::tt10, ui::shop::tt11, ui::shop::tt12}) lot(shop).copyPictureFrom(house);
}

}  // namespace

void growTown(engine::Game& game) {
    copyTownPictures(game);
    ShopState shop(game);
    // The step test is the same for every lot. With popularity 950, tt1 through tt6 are shown,
    // since 360 to 900 are all below 950, and tt7 at 1000 is not.
    for (const TownLot& lot : kTownLots)
        if (shop.popularity.number() > lot.popularityAbove && shop.step.number() > kTownGrowsAbove)
            shop.screen->picture(lot.picture).setVisible(true);
}

}  // namespace shop
