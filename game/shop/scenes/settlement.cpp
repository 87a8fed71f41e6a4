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
             {when(kQuotaMet, text::shop_settlement_500_quota_met, "t2",
                   add(0.5)),
              when(kQuotaMissed, text::shop_settlement_500_quota_missed,
                   "t2", add(0.5))}},
        step(500.5, text::shop_settlement_500_5, "t1", add(0.5)),
        step(501, text::shop_settlement_501,
             "t2", add(0.5)),
        step(501.5, text::shop_settlement_501_5, "t3",
             add(0.5)),
        step(502, text::shop_settlement_502, "t5", add(1)),
        step(503, text::shop_settlement_503,
             "t2", add(1), {music(content::ShopMusic::WillGo)}),
        step(504, text::shop_settlement_504, "t1", add(1)),
        step(505, text::shop_settlement_505, "t5", add(1)),
        step(506, text::shop_settlement_506, "t2", add(1)),
        step(507, text::shop_settlement_507, "", add(1), {hide("fa"), music(content::ShopMusic::Stop)}),
        step(508, text::shop_settlement_508, "t5", add(1)),
        step(509, text::shop_settlement_509, "t6", add(1), {show("fa")}),
        step(510, text::shop_settlement_510, "t5", add(1)),
        step(511, text::shop_settlement_511, "t5", add(1), {music(content::ShopMusic::WillGo)}),
        step(512, text::shop_settlement_512, "t5", add(1)),
        step(513, text::shop_settlement_513, "t5", add(1)),
        step(514, text::shop_settlement_514, "t6", add(1)),
        step(515, text::shop_settlement_515, "t5", add(1)),
        step(516, text::shop_settlement_516, "t1", add(1),
             {compute(takeTheCastleAway)}),
        step(517, text::shop_settlement_517, "t2", add(1)),
        step(518, text::shop_settlement_518, "t2", setTo(519)),
        Step{519,
             {when(kRichButUnpopular, text::shop_settlement_519_rich_but_unpopular, "t2", setTo(530)),
              when(kPopularButPoor, text::shop_settlement_519_popular_but_poor, "t2", setTo(530)),
              when(kRichAndPopular, text::shop_settlement_519_rich_and_popular, "t2", setTo(530)),
              when(kOtherwise, text::shop_settlement_519_otherwise, "t2", setTo(530))}},
    };
    return scene;
}

}  // namespace shop::story
