// Day 30: the manager braces for the boss's visit, and the boss pops up
// inside the shop by magic with a new line of goods: medicine boxes.
#include "game/shop/scenes/scenes.h"

namespace shop::story {

const Scene& presidentsVisitScene() {
    static const Scene scene = {
        step(70, text::shop_presidents_visit_70, "t2", add(1)),
        step(71, text::shop_presidents_visit_71, "t3", add(1)),
        step(72, text::shop_presidents_visit_72, "t2", add(1)),
        step(73, text::shop_presidents_visit_73, "t2", add(1)),
        step(74, text::shop_presidents_visit_74, "t2", add(1)),
        step(75, text::shop_presidents_visit_75, "t1", add(1)),
        step(76, text::shop_presidents_visit_76, "t3", add(1),
             {setWhole("sd", 500), show("Command4"), show("sd"), show("Label6"), show("Command6")}),
    };
    return scene;
}

}  // namespace shop::story
