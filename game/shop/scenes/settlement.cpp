// After day 180: the president comes for the quota, borrows the holy sword
// and tries to slip away with it; the demon king, shaken, goes home with
// his castle, and the president gives his half-year verdict.
#include "game/shop/castle_look.h"
#include "game/shop/scenes/scenes.h"

namespace shop::story {
namespace {

// At the president's first question exactly the quota counts as collected.
const Condition kQuotaMet{atLeast(kQuota), any()};
const Condition kQuotaMissed{below(kQuota), any()};

}  // namespace

const Scene& settlementScene() {
    static const Scene scene = {
        Step{500,
             {when(kQuotaMet, "社長：うむ、ちゃんと集まっておるな。……ん？　こ、これは魔王様！　いつも当店がお世話になっております！", "t2",
                   add(0.5)),
              when(kQuotaMissed, "社長：なに、集まっておらん？　まあよい、わしも少し持ってきた。……ん？　こ、これは魔王様！　ご機嫌うるわしゅう！",
                   "t2", add(0.5))}},
        step(500.5, "店長：しゃ、社長が魔王にぺこぺこしてる……", "t1", add(0.5)),
        step(501, "社長：魔王様、一生に一度でよいから聖剣をこの手に握ってみたいのです。お代はいくらでも払いますので、お貸し願えませんか。",
             "t2", add(0.5)),
        step(501.5, "店員：えっ、あのお金って支店を出すためじゃなかったんですか？　いくらぼくたちを助けるためだからって……", "t3",
             add(0.5)),
        step(502, "魔王：ふん、聖剣があろうと、勇者の血筋でなければ我は倒せぬ。よかろう、二、三分だけ貸してやる。", "t5", add(1)),
        step(503, "社長：ありがたき幸せ……などと言うと思ったか！　この聖剣を持って瞬間移動し、惜しいが勇者に渡してやる。社員を見捨てはせんぞ！",
             "t2", add(1), {music(content::ShopMusic::WillGo)}),
        step(504, "店長：やった……！　これで魔王も倒されるんですね！", "t1", add(1)),
        step(505, "魔王：き、貴様、謀ったな！？　それでは我も魔物たちも、勇者に倒されてしまうではないか！", "t5", add(1)),
        step(506, "社長：では、さらばだ！　瞬間移動！", "t2", add(1)),
        step(507, "MPがたりない", "", add(1), {hide("fa"), music(content::ShopMusic::Stop)}),
        step(508, "一同：・・・・・・・・", "t5", add(1)),
        step(509, "魔王の部下：者ども、聖剣を取り返せ！　人間どもをひっとらえるのだ！", "t6", add(1), {show("fa")}),
        step(510, "魔王：ま、待て！", "t5", add(1)),
        step(511, "魔王：殺されると思ったとき……我は、ひどく恐ろしかった……", "t5", add(1), {music(content::ShopMusic::WillGo)}),
        step(512, "魔王：我が征服のために、人間も魔物も死におびえて暮らし、命を落とした者もおったのだな……", "t5", add(1)),
        step(513, "魔王：もうやめだ。我は城ごと魔界へ帰るとしよう。", "t5", add(1)),
        step(514, "魔王の部下：で、ではわたくしは、故郷の竜の洞窟に町を作り直すことにいたします！", "t6", add(1)),
        step(515, "魔王：さらばだ、また会おう。魔界の我が国にも、おぬしらの支店を出してほしいものであるな。", "t5", add(1)),
        step(516, "店長：……あたりは、もとの静かで何もない場所に戻りましたね。", "t1", add(1),
             {compute(takeTheCastleAway)}),
        step(517, "社長：さて、開店からそろそろ半年か。どれ、店の成績を見てやるとするか。", "t2", add(1)),
        step(518, "社長：店の人気と、わしが言った金額からすると……", "t2", setTo(519)),
        Step{519,
             {when(kRichButUnpopular, "残念だな。よくがんばったのだが、ほかの支店とくらべるとなあ……", "t2", setTo(530)),
              when(kPopularButPoor, "なかなかの人気店だったが、決めた金額に届かんのではなあ……", "t2", setTo(530)),
              when(kRichAndPopular, "よくがんばったようだな。次に支店を出すときは……楽しみにしておれ！", "t2", setTo(530)),
              when(kOtherwise, "だめだこりゃ。店長には一から勉強し直してもらうしかないな。", "t2", setTo(530))}},
    };
    return scene;
}

}  // namespace shop::story
