// Day 90: a month of silence from the researcher; the clerk boils over.
#include "game/shop/scenes/scenes.h"

namespace shop::story {

const Scene& complaintScene() {
    static const Scene scene = {
        step(200, "店長：おっしゃるとおりですね。ただ、もう誰もあの噂を口にしませんし、気にしなくてもいいのでは……", "t1", add(1)),
        step(201, "店員：でも許せません！　うその噂で人の生きがいを奪うなんて！　八つ裂きにしてやりたいです！", "t3", add(1)),
        step(202, "社長：こらこら、物騒なことを言うでない。そんな話が広まったら、また噂がぶり返すぞ。そのへんにしておけ。", "t2",
             add(1)),
        step(203, "店員：はい、そうします！　……ところで社長、いつの間にお店の中に？", "t3", add(1)),
        step(204, "社長：まだ瞬間移動に慣れんのか！？　……おまえ、わざと言っとるんじゃあるまいな？", "t2", add(1),
             {show("Command4")}),
    };
    return scene;
}

}  // namespace shop::story
