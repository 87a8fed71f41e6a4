// Day 1: the shop stands by the road, not yet open, and its first customer
// staggers in. The manager's line before the first press is the label's own.
#include "game/shop/scenes/scenes.h"

namespace shop::story {

const Scene& openingScene() {
    static const Scene scene = {
        step(0, text::shop_opening_0,
             "t2", add(1)),
        step(1, text::shop_opening_1, "t4", add(1)),
        step(2, text::shop_opening_2,
             "t2", add(1)),
        step(3, text::shop_opening_3, "t4", add(1)),
        step(4, text::shop_opening_4, "t3", add(1)),
        step(5, text::shop_opening_5, "t4", add(1), {show("Command4")}),
    };
    return scene;
}

}  // namespace shop::story
