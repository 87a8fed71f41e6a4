// Day 60: a rumour turns the customers away (the business day tells it and
// hides the face); the president objects to the researcher behind it.
#include "game/shop/scenes/scenes.h"

namespace shop::story {

const Scene& rumourScene() {
    static const Scene scene = {
        step(100, "店長：やれやれ、これじゃ売上は落ちる一方ですね。なんでも専門の学者さんが調べたそうですが、とても信じられませんよ。", "t1",
             add(1), {show("fa")}),
        step(101, "店員：このままじゃ、新しい支店も出せなくなっちゃいます……", "t3", add(1)),
        step(102, "社長：けしからん！　おかげで洞窟の奥への出店は延期だ。学者には抗議しておいた。詳しく説明させて、対策を練るぞ！",
             "t2", add(0.5)),
        step(102.5, "店員：わっ、社長！？　……あ、そうか。瞬間移動できるんでしたね。", "t3", add(0.5)),
        step(103, "社長：だいたい、よろず屋とうちの店にたいした違いなどないのだ。そのうち皆、噂がでたらめだと気づくだろう。", "t2",
             add(1), {show("Command4")}),
    };
    return scene;
}

}  // namespace shop::story
