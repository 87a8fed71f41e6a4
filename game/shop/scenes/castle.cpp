// Day 119: the demon king's castle lands beside the shop. He spares the
// shop because a shop before his gate is handy, and the holy water on the
// shelves gives way to evil water.
#include "engine/game.h"
#include "game/shop/castle_look.h"
#include "game/shop/scenes/scenes.h"
#include "game/shop/shop_state.h"

namespace shop::story {
namespace {

// The minion takes the holy water off the shelves at 25 G a unit and fills
// them with 500 units of evil water.
void swapHolyWaterForEvilWater(engine::Game& game) {
    ShopState shop(game);
    shop.money.setNumber(shop.money.number() + shop.holyWater.number() * 25);
    shop.holyWater.setWhole(500);
}

}  // namespace

const Scene& castleScene() {
    static const Scene scene = {
        step(300, "店員：あっ、空から何か落ちてきます！", "t3", add(1)),
        step(301, "魔王：ふはははは！　ついに我が城が完成したぞ！　者ども、人間界を征服するのだ！", "t5", add(1),
             {compute(raiseTheCastle), show("mt")}),
        step(302, "社長：あ、あれは魔王！　新しい城を建てるとは聞いていたが、まさかここだったとは……。道理で土地が安かったわけだ！",
             "t2", add(1)),
        step(303, "店員：大丈夫です！　きっと伝説の勇者が倒しに来てくれます！", "t3", add(1)),
        step(304, "魔王：ふん、それはどうかな。我を倒すには聖剣が要るのだぞ。", "t5", add(1)),
        step(305, "魔王：だが聖剣は竜の洞窟の奥深くに眠っておる。伝説の勇者といえど、たどり着けはせぬわ！", "t5", add(1)),
        step(306, "魔王：それより貴様ら、何者だ？　人間を生かしておくわけにはいかぬ。", "t5", add(0.5)),
        step(306.5, "社長：こ、これはまずい。魔物に囲まれて逃げ場がないぞ。わしの瞬間移動で運べるのは、わしと１５キロほどの荷物だけだ……",
             "t2", add(0.5)),
        step(307, "店長：あの……わたしたち、ここで店をやっておりまして。お城の前に店が一軒あれば、何かと便利かと思いますが……", "t1",
             add(1)),
        step(308, "魔王：ふむ……確かに、城の前に店があれば便利であるな。よかろう、特別に生かしておいてやる。", "t5", add(1)),
        step(309, "店員：やった！　命も助かって、お店も続けられます！　ラッキーですね！", "t3", add(1)),
        step(310, "店長：ラッキー……なんですかねえ、これは。", "t1", add(1)),
        step(311, "社長：むう、土地をもっと調べておくべきだった……。とにかく、商売はちゃんと続けるのだぞ。", "t2", add(1)),
        step(312, "魔王の部下：では、お店の方々。薬草と邪水を作っている所をお教えしますので、今後はそちらで仕入れてくださいませ。", "t6", add(1),
             {compute(swapHolyWaterForEvilWater), compute(shelveEvilWater), show("Command4"), hide("mt")}),
    };
    return scene;
}

}  // namespace shop::story
