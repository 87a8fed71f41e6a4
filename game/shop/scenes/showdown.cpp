// The hero arrives and shows his hand; the demon king comes back to stop
// him, and the general store's president and his escort expose him. Then
// the ending, which every later press repeats.
#include "game/shop/scenes/scenes.h"

namespace shop::story {
namespace {

// All four endings say this same line. Only the ending picture they show differs.
constexpr text::TextId kThanks = text::shop_showdown_thanks;

}  // namespace

// The table is a function-local static, built on the first call; every call returns the same
// object.
const Scene& showdownScene() {
    // Steps 530 to 548 each move the counter on by 1, and Kessen is requested at 531 and again at
    // 543. Step 549 uses keep(), so every later press replays the ending. Its cases are tested in
    // the order of scenes.h: rich but unpopular and popular but poor both show ed2, rich and
    // popular shows ed1, and any other shop shows ed3.
    static const Scene scene = {
        step(530, text::shop_showdown_530, "t2",
             add(1)),
        step(531, text::shop_showdown_531, "t7", add(1), {music(content::ShopMusic::Kessen)}),
        step(532, text::shop_showdown_532,
             "t7", add(1)),
        step(533, text::shop_showdown_533, "t3", add(1)),
        step(534, text::shop_showdown_534, "t7", add(1)),
        step(535, text::shop_showdown_535, "t3",
             add(1)),
        step(536, text::shop_showdown_536, "t7", add(1)),
        step(537, text::shop_showdown_537, "t7", add(1)),
        step(538, text::shop_showdown_538,
             "t7", add(1)),
        step(539, text::shop_showdown_539, "t2", add(1)),
        step(540, text::shop_showdown_540, "t7", add(1)),
        step(541, text::shop_showdown_541, "t3",
             add(1)),
        step(542, text::shop_showdown_542, "t9", add(1)),
        step(543, text::shop_showdown_543, "t5", add(1), {music(content::ShopMusic::Kessen)}),
        step(544, text::shop_showdown_544, "t7",
             add(1)),
        step(545, text::shop_showdown_545, "t10", add(1)),
        step(546, text::shop_showdown_546,
             "t8", add(1)),
        step(547, text::shop_showdown_547, "t1", add(1)),
        step(548, text::shop_showdown_548,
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
