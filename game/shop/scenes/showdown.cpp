// The hero arrives and shows his hand; the demon king comes back to stop
// him, and the general store's president and his escort expose him. Then
// the ending, which every later press repeats.
#include "game/shop/scenes/scenes.h"

namespace shop::story {
namespace {

const char kThanks[] = "最後までプレイしてくれてありがとうございました。";

}  // namespace

const Scene& showdownScene() {
    static const Scene scene = {
        step(530, "社長：む、勇者殿ではないか。魔王なら魔界へ帰ったぞ。倒す相手がおらんのでは、ここにある聖剣も、もう要るまい。渡すつもりはないぞ。", "t2",
             add(1)),
        step(531, "勇者：魔王はいなくとも、倒すべき敵はいる。人をきれやすくする店……おまえたちだ！", "t7", add(1), {music(content::ShopMusic::Kessen)}),
        step(532, "勇者：証拠もある。よろず屋ほど品をそろえる根気もない、こらえ性のなさ。ひと月返事がないだけで学者を八つ裂きにしたがる、その乱暴さもな！",
             "t7", add(1)),
        step(533, "店員：何を仕入れるかはうちの勝手です！　それに、半年待てば返事が来たとでも言うんですか？", "t3", add(1)),
        step(534, "勇者：来ないさ。あの学者は勇者の援助で研究している。俺には逆らえないんだよ。", "t7", add(1)),
        step(535, "社長：なるほど、噂を広めたのもおまえたちか。安く売ってくれるよろず屋をほめて、うちのような店をつぶすために！", "t3",
             add(1)),
        step(536, "勇者：学者はおまえたちのような店を立て直す方法も調べていたさ。だが、それは報告から外させた。", "t7", add(1)),
        step(537, "勇者：学者の研究は専門用語だらけでな。勇者が解説してやらなければ、誰にもわからないんだよ。", "t7", add(1)),
        step(538, "勇者：ここまで知られたら生かしてはおけん。俺が聖剣で魔王を倒し、おまえたち三人は魔王に殺された、ということにしてやる。",
             "t7", add(1)),
        step(539, "社長：ええい、聖剣でもくらえっ！", "t2", add(1)),
        step(540, "勇者：それだけか？　勇者の子孫に聖剣を投げつけて何になる。……さて、滅びの呪文を唱えるとしよう。", "t7", add(1)),
        step(541, "店員：ぼくたち、ここで死ぬんですね……。こんなおかしな世の中でも、最期がお店の中なら、まだましです。", "t3",
             add(1)),
        step(542, "勇者：ぐわあああっ！", "t9", add(1)),
        step(543, "魔王：聖剣では真の悪は見抜けぬ。やはり我が自ら見に来て正解であったな。", "t5", add(1), {music(content::ShopMusic::Kessen)}),
        step(544, "勇者：ま、魔王だと！？　だが聖剣はこっちの手にある。おまえに勝ち目はないぞ。引っこんでいればいいものを！", "t7",
             add(1)),
        step(545, "「そこまでだ、勇者。人のことを考えないうそつきは、俺がいちばん嫌いな人間だ」", "t10", add(1)),
        step(546, "よろず屋の社長：あなた方が人々のために働いていると思えばこそ、安く売ってきたのです。差額分、しっかり働いて返してもらいますぞ。",
             "t8", add(1)),
        step(547, "社長：む、よろず屋の社長ではないか！？　それに、そちらの男は誰だ？", "t1", add(1)),
        step(548, "よろず屋の社長：旅の途中で知り合いましてな。勇者のうそを知らせに出たところ、この方が勇者こそ盗賊団ではとにらんで、護衛してくれたのです。",
             "t8", add(1), {show("kahok")}),
        Step{549,
             {when(kRichButUnpopular, kThanks, "t1", keep(), {show("ed2")}),
              when(kPopularButPoor, kThanks, "t1", keep(), {show("ed2")}),
              when(kRichAndPopular, kThanks, "t1", keep(), {show("ed1")}),
              when(kOtherwise, kThanks, "t1", keep(), {show("ed3")})}},
    };
    return scene;
}

}  // namespace shop::story
