// Day 119: the demon king's castle lands beside the shop. He spares the
// shop because a shop before his gate is handy, and the holy water on the
// shelves gives way to evil water.
#include "engine/game.h"
#include "game/shop/castle_look.h"
#include "game/shop/scenes/scenes.h"
#include "game/shop/shop_state.h"

namespace shop::story {
namespace {

// The minion takes the holy water off the shelves at 25 G a unit and fills
// them with 500 units of evil water.
void swapHolyWaterForEvilWater(engine::Game& game) {
    ShopState shop(game);
    shop.money.setNumber(shop.money.number() + shop.holyWater.number() * 25);
    shop.holyWater.setWhole(500);
}

}  // namespace

const Scene& castleScene() {
    static const Scene scene = {
        step(300, text::shop_castle_300, "t3", add(1)),
        step(301, text::shop_castle_301, "t5", add(1),
             {compute(raiseTheCastle), show("mt")}),
        step(302, text::shop_castle_302,
             "t2", add(1)),
        step(303, text::shop_castle_303, "t3", add(1)),
        step(304, text::shop_castle_304, "t5", add(1)),
        step(305, text::shop_castle_305, "t5", add(1)),
        step(306, text::shop_castle_306, "t5", add(0.5)),
        step(306.5, text::shop_castle_306_5,
             "t2", add(0.5)),
        step(307, text::shop_castle_307, "t1",
             add(1)),
        step(308, text::shop_castle_308, "t5", add(1)),
        step(309, text::shop_castle_309, "t3", add(1)),
        step(310, text::shop_castle_310, "t1", add(1)),
        step(311, text::shop_castle_311, "t2", add(1)),
        step(312, text::shop_castle_312, "t6", add(1),
             {compute(swapHolyWaterForEvilWater), compute(shelveEvilWater), show("Command4"), hide("mt")}),
    };
    return scene;
}

}  // namespace shop::story
