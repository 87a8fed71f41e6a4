#include "game/shop/town.h"

#include "engine/game.h"
#include "game/shop/shop_state.h"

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

void copyTownPictures(engine::Game& game) {
    engine::Screen& title = game.screen("F1");
    const engine::Picture house = title.picture("hap");
    const engine::Picture stall = title.picture("tsa");
    engine::Screen& shop = game.screen("F2");
    for (const char* lot : {"tt4", "tt6", "tt7", "tt8", "tt2", "tt9"}) shop.picture(lot).copyPictureFrom(house);
    shop.picture("tt3").copyPictureFrom(stall);
    for (const char* lot : {"tt10", "tt11", "tt12"}) shop.picture(lot).copyPictureFrom(house);
}

}  // namespace

void growTown(engine::Game& game) {
    copyTownPictures(game);
    ShopState shop(game);
    for (const TownLot& lot : kTownLots)
        if (shop.popularity.number() > lot.popularityAbove && shop.step.number() > kTownGrowsAbove)
            shop.screen.picture(lot.picture).setVisible(true);
}

}  // namespace shop
