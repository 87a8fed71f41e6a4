// The scenes of the shop story, one table each, in the order they are played.
#pragma once

#include "game/shop/story_step.h"

namespace shop::story {

inline constexpr double kQuota = 200000;     // G the president asks for
inline constexpr double kPopularity = 1000;  // what counts as a popular shop

// The half-year verdict and the ending go by strict comparisons, in this
// order: a shop exactly at the quota or exactly at the popularity mark
// falls to the last case.
inline const Condition kRichButUnpopular{above(kQuota), below(kPopularity)};
inline const Condition kPopularButPoor{below(kQuota), above(kPopularity)};
inline const Condition kRichAndPopular{above(kQuota), above(kPopularity)};
inline const Condition kOtherwise{};

const Scene& openingScene();      // day 1: the shop's first customer
const Scene& presidentsVisitScene();   // day 30: the president's visit, medicine boxes
const Scene& rumourScene();       // day 60: the rumour against the shop
const Scene& complaintScene();    // day 90: the researcher keeps silent
const Scene& anniversaryScene();  // day 100: the hundredth day
const Scene& castleScene();       // day 119: the demon king's castle lands
const Scene& holySwordScene();    // day 150: the heroes at the dragon cave; the quota
const Scene& settlementScene();   // after day 180: the quota, the sword, the verdict
const Scene& showdownScene();     // the hero's plot and the ending

}  // namespace shop::story
