// Day 60: a rumour turns the customers away (the business day tells it and
// hides the face); the president objects to the researcher behind it.
#include "game/shop/scenes/scenes.h"

namespace shop::story {

const Scene& rumourScene() {
    static const Scene scene = {
        step(100, text::shop_rumour_100, "t1",
             add(1), {show("fa")}),
        step(101, text::shop_rumour_101, "t3", add(1)),
        step(102, text::shop_rumour_102,
             "t2", add(0.5)),
        step(102.5, text::shop_rumour_102_5, "t3", add(0.5)),
        step(103, text::shop_rumour_103, "t2",
             add(1), {show("Command4")}),
    };
    return scene;
}

}  // namespace shop::story
