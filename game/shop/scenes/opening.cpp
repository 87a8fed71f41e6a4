// Day 1: the shop stands by the road, not yet open, and its first customer
// staggers in. The manager's line before the first press is the label's own.
#include "game/shop/scenes/scenes.h"

namespace shop::story {

const Scene& openingScene() {
    static const Scene scene = {
        step(0, "社長：心配いらん！　この道は旅人がひっきりなしに通るのだ。まあ、あとは店長の腕しだいだがな。わが社はいずれ洞窟の奥にも店を出すつもりだ。しっかりやれ！",
             "t2", add(1)),
        step(1, "瀕死の戦士：た、頼む……薬草を……薬草を売ってくれ……", "t4", add(1)),
        step(2, "社長：ほう、開店前から客が来るとは！　何十も支店を持つわしの目に狂いはなかったな。では、わしは隣町の店を見てくる。明日の開店に備えておけ！",
             "t2", add(1)),
        step(3, "瀕死の戦士：あ、明日じゃ間に合わん……今日、開けてくれ……", "t4", add(1)),
        step(4, "店員：明日からがんばって、次の支店の店長にしてもらいます！", "t3", add(1)),
        step(5, "瀕死の戦士：だ、だから……薬草は、今……（バタ）", "t4", add(1), {show("Command4")}),
    };
    return scene;
}

}  // namespace shop::story
