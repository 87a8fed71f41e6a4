// Day 100: the neighbours and the general store's president come to
// celebrate the hundredth day.
#include "game/shop/scenes/scenes.h"

namespace shop::story {

const Scene& anniversaryScene() {
    static const Scene scene = {
        step(210, "開店１００日目おめでとうございます。", "t8", add(1)),
        step(211, "店長：隣村のみなさんに、よろず屋の社長さんまで……。遠いところをわざわざありがとうございます。", "t1", add(1)),
        step(212, "最初のお客さん：あの日は開店前なのに店を開けてくれて、本当に助かったよ。おかげで命拾いした！", "t4", add(1)),
        step(213, "よろず屋の社長：なに、うちの支店へ行くついでに寄っただけですよ。しかしお宅の会社は、どこにでも支店がありますなあ。",
             "t8", add(1)),
        step(214, "店長：いえいえ、品数はよろず屋さんの足元にも及びませんよ。それに、このあたりは土地が安いそうですから……", "t1",
             add(1)),
        step(215, "（でも、このへんの土地は……いや、ただの噂か。建物が少ないだけで、普通の土地のはずだよな）", "t4", add(1)),
        step(216, "よろず屋の社長：……おや？　さっきから店員さんに、にらまれているような気がしますな。", "t8", add(1)),
        step(217, "店員：そ、そんなことありません！　来てくださって、うれしいです！（悪い人じゃなさそうなんだけど……）", "t3", add(1),
             {show("Command4")}),
    };
    return scene;
}

}  // namespace shop::story
