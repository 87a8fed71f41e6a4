// Day 100: the neighbours and the general store's president come to
// celebrate the hundredth day.
#include "game/shop/scenes/scenes.h"

namespace shop::story {

const Scene& anniversaryScene() {
    static const Scene scene = {
        step(210, text::shop_anniversary_210, "t8", add(1)),
        step(211, text::shop_anniversary_211, "t1", add(1)),
        step(212, text::shop_anniversary_212, "t4", add(1)),
        step(213, text::shop_anniversary_213,
             "t8", add(1)),
        step(214, text::shop_anniversary_214, "t1",
             add(1)),
        step(215, text::shop_anniversary_215, "t4", add(1)),
        step(216, text::shop_anniversary_216, "t8", add(1)),
        step(217, text::shop_anniversary_217, "t3", add(1),
             {show("Command4")}),
    };
    return scene;
}

}  // namespace shop::story
