// Day 150: the heroes reach the dragon cave; the demon king keeps the holy
// sword by him, and the president sets the quota.
#include "game/shop/scenes/scenes.h"

namespace shop::story {

const Scene& holySwordScene() {
    static const Scene scene = {
        step(400, text::shop_holy_sword_400, "t5", add(2)),
        step(402, text::shop_holy_sword_402, "t6", add(1)),
        step(403, text::shop_holy_sword_403,
             "t6", add(1)),
        step(404, text::shop_holy_sword_404, "t3", add(1)),
        step(405, text::shop_holy_sword_405,
             "t2", add(1)),
        step(406, text::shop_holy_sword_406, "t2", add(1)),
        step(407, text::shop_holy_sword_407, "t2", add(1)),
        step(408, text::shop_holy_sword_408, "t6",
             add(1)),
        step(409, text::shop_holy_sword_409, "t6",
             add(1)),
        step(410, text::shop_holy_sword_410, "t5", add(1)),
        step(411, text::shop_holy_sword_411, "t2", add(1), {addTo("nink", 50)}),
        step(412, text::shop_holy_sword_412, "t1", add(1)),
        step(413, text::shop_holy_sword_413, "t2", add(1)),
        step(414, text::shop_holy_sword_414,
             "t2", add(1), {show("Command4")}),
    };
    return scene;
}

}  // namespace shop::story
