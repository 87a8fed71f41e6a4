// Day 90: a month of silence from the researcher; the clerk boils over.
#include "game/shop/scenes/scenes.h"

namespace shop::story {

const Scene& complaintScene() {
    static const Scene scene = {
        step(200, text::shop_complaint_200, "t1", add(1)),
        step(201, text::shop_complaint_201, "t3", add(1)),
        step(202, text::shop_complaint_202, "t2",
             add(1)),
        step(203, text::shop_complaint_203, "t3", add(1)),
        step(204, text::shop_complaint_204, "t2", add(1),
             {show("Command4")}),
    };
    return scene;
}

}  // namespace shop::story
