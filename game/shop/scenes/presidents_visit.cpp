// Day 30: the manager braces for the boss's visit, and the boss pops up
// inside the shop by magic with a new line of goods: medicine boxes.
#include "game/shop/scenes/scenes.h"

namespace shop::story {

const Scene& presidentsVisitScene() {
    static const Scene scene = {
        step(70, "社長：その必要はない！　あの店員がおるのだ、すみずみまでピカピカに決まっておるわ！", "t2", add(1)),
        step(71, "店員：ありがとうございます！　……って、社長！？　いつの間にお店の中に！？", "t3", add(1)),
        step(72, "社長：ガッハッハ！　瞬間移動の魔法くらい使えんで、社長が務まるか！", "t2", add(1)),
        step(73, "社長：さて、本題だ。隣の村で薬箱を仕入れられる。場所を教えてやるから、この店でも売るのだぞ。", "t2", add(1)),
        step(74, "社長：仕入れの金は、わしが特別予算を組んでおいた。さあ、今すぐ行ってこい！", "t2", add(1)),
        step(75, "数時間後・・・・・・", "t1", add(1)),
        step(76, "店員：薬箱、仕入れてきました！　重かったけど、がんばりました！", "t3", add(1),
             {setWhole("sd", 500), show("Command4"), show("sd"), show("Label6"), show("Command6")}),
    };
    return scene;
}

}  // namespace shop::story
