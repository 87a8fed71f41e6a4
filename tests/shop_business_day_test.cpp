// The business day from C++, with the random draws chosen: thieves, empty
// shelves, sales, wear and settlement, day-end lines, scene openings and the
// town.
#include <gtest/gtest.h>

#include "content/inventory.h"
#include "content/texts.h"
#include "engine/caption_value.h"
#include "game/shop/day_end_lines.h"
#include "game/shop/scene_openings.h"
#include "game/shop/town.h"
#include "shop_fixture.h"

using shop_testing::herbBuyers;
using shop_testing::roll;
using shop_testing::ShopGame;

namespace {
// Drives single business days through ShopGame and queues the random draws each day takes, so
// every outcome is fixed, then checks the labels, message boxes and widgets left afterwards. The
// draws are used in order: the day roll, the herb-buyer fraction, then the wear on security. A day
// takes fewer draws when its shelves are empty, and none for wear before day 4 or on step 0. Each
// case sets only the labels it needs and leaves the rest at a fresh game's values, so money starts
// at 2000 and herbs and holy water at 500. These constants are the exact messages of the first
// thief, the slime thief and the great thief.
const std::string kFirstThief = "何者かにタンスの中のお金をとられた。（－１８０G）";
const std::string kSlimeThief = "いいスライムと名乗る奴に３００G盗まれた";
const std::string kGreatThief = "１８０００G盗まれた";
}  // namespace

// Security is first capped at 100, and thieves come only when it is below 20. Step 77 brings the
// first thief, steps 313 and 9950 the slime, and exactly 300 neither. Below −20 the great thief
// also takes 18000 and resets security to 50, which is why −20 itself brings only the first thief.
TEST(Thieves, ComeBySecurityStepAndDay) {
    const struct {
        const char* security;
        const char* step;
        const char* day;  // before the day moves on
        double moneyLost;  // on top of the 250 G fixed cost
        std::vector<std::string> messages;
        const char* securityBeforeWear;
    } cases[] = {
        {"10", "77", "10", 180, {kFirstThief}, "10"},
        {"10", "313", "10", 300, {kSlimeThief}, "10"},
        {"10", "300", "10", 0, {}, "10"},  // the castle's first step: nobody comes
        {"19.5", "6", "10", 180, {kFirstThief}, "19.5"},
        {"20", "6", "10", 0, {}, "20"},
        {"150", "6", "10", 0, {}, "100"},  // capped first
        {"-25", "77", "10", 18180, {kFirstThief, kGreatThief}, "50"},
        {"-25", "313", "10", 18300, {kSlimeThief, kGreatThief}, "50"},
        {"-25", "300", "10", 18000, {kGreatThief}, "50"},
        {"-20", "6", "10", 180, {kFirstThief}, "-20"},
        {"10", "9999", "179", 180, {kFirstThief}, "10"},  // free mode: the new day 180
        {"10", "9999", "179.5", 300, {kSlimeThief}, "10"},  // the new day is above 180
        {"10", "9999", "180", 300, {kSlimeThief}, "10"},
        {"10", "9950", "10", 300, {kSlimeThief}, "10"},
    };
    for (const auto& c : cases) {
        ShopGame g;
        // Popularity 0 means nobody buys, so money moves only by the 250 G cost and theft. The 500
        // medicine boxes keep the shelves from counting as empty.
        g.set({{"td", c.security}, {"itks", c.step}, {"tks", c.day}, {"nink", "0"}, {"kane", "50000"}, {"sd", "500"}});
        g.businessDay({roll(3), 0.5, roll(0)});  // no wear: the level left is what the thieves left
        const std::string what = std::string("security ") + c.security + ", step " + c.step + ", day " + c.day;
        EXPECT_EQ(g.boxes(), c.messages) << what;
        EXPECT_EQ(g["kane"], engine::numberToText(50000 - 250 - c.moneyLost)) << what;
        EXPECT_EQ(g["td"], c.securityBeforeWear) << what;
        // The picture th is shown exactly when some thief came.
        EXPECT_EQ(g.shown("th"), !c.messages.empty()) << what;
    }
}

// Command1 sets security to 100. The strongest wear, 29 a day, takes it to 71, 42 and 13. The
// thief check runs before the wear, so the first thief appears only on the fourth day, when 13 is
// below 20.
TEST(Thieves, NoneForThreeDaysAfterSecurityThenTheFirstThiefAgain) {
    ShopGame g;
    g.set({{"itks", "6"}, {"tks", "10"}, {"kane", "5000"}});
    g.click("Command1");
    EXPECT_EQ(g["td"], "100");
    for (int day = 0; day < 3; ++day) g.businessDay({roll(20), 0.5, roll(29)});  // the strongest wear
    EXPECT_TRUE(g.boxes().empty());
    EXPECT_EQ(g["td"], "13");
    g.businessDay({roll(20), 0.5, roll(29)});
    EXPECT_EQ(g.boxes(), std::vector<std::string>{kFirstThief});
}

// An empty shelf costs 40 popularity on top of the daily wear of one, so 301 becomes 260. No sale
// happens, so money drops only by the 250 G cost, from 2000 to 1750. Herbs are checked first, then
// holy water, and medicine boxes only once the new day is past 31. A stock below 1, such as 0.5 or
// 0.9, counts as empty.
TEST(EmptyShelves, CostFortyPopularityAndTheWholeDaysSales) {
    const struct {
        const char *herbs, *holyWater, *medicineBoxes, *day;
        const char* message;  // nullptr: the day sells
    } cases[] = {
        {"0", "0", "0", "1", "薬草を売っていないことで評判が悪くなった"},  // holy water not looked at
        {"0.5", "500", "500", "1", "薬草を売っていないことで評判が悪くなった"},
        {"500", "0", "0", "1", "聖水を売っていないことで評判が悪くなった"},
        {"500", "500", "0", "31", "薬箱を売っていないことで評判が悪くなった"},  // new day 32
        {"500", "500", "0.9", "40", "薬箱を売っていないことで評判が悪くなった"},
        {"500", "500", "0", "30", nullptr},  // new day 31: boxes not missed yet
    };
    for (const auto& c : cases) {
        ShopGame g("Command5");  // free mode: no scene on these days
        g.set({{"sys", c.herbs}, {"bd", c.holyWater}, {"sd", c.medicineBoxes}, {"tks", c.day}, {"td", "100"},
               {"kbk", "7"}, {"nink", "301"}});
        if (c.message) {
            if (std::string(c.day) == "1") g.businessDay();  // no draws at all before day 4
            else g.businessDay({roll(0)});  // only the wear
            EXPECT_EQ(g.boxes(), std::vector<std::string>{c.message}) << c.herbs << c.holyWater << c.medicineBoxes;
            EXPECT_EQ(g["nink"], "260");
            EXPECT_EQ(g["kane"], "1750");
        } else {
            // On the new day 31 neither sales branch runs, so popularity only wears from 301 to
            // 300 and nothing is missed.
            g.businessDay({roll(3), 0.5, roll(0)});
            EXPECT_TRUE(g.boxes().empty());
            EXPECT_EQ(g["nink"], "300");
        }
        // Every queued draw must be used, which pins how many draws each path takes.
        EXPECT_TRUE(g.t.random.queued.empty());
    }
    ShopGame early;  // before day 4 nothing redraws the roll of an earlier day
    early.set({{"sys", "0"}, {"kbk", "7"}, {"itks", "6"}});
    early.businessDay();
    // kbk keeps the last wear draw, so it stays 7 on a day that draws no wear.
    EXPECT_EQ(early["kbk"], "7");
}

// Popularity at sale is 100, and with H herb buyers each pays 10 G. The other 100 − H buy holy
// water at 30 G before day 30, or on a day past 31 with a roll above 14. They buy medicine boxes
// at 100 G on a day past 31 with a roll below 16. Days 30 and 31 bring only the herb money, and
// roll 15 runs both branches, so herbs drop by H twice. For example, day 32 with roll 16 and H 99
// brings 990 + 30 G, leaving herbs at 901 and holy water at 999.
TEST(Sales, EveryCustomerBuysOneArticleByTheDayAndItsRoll) {
    const struct {
        const char* day;  // before the day moves on
        int dayRoll, herbBuyers;
        double money, herbs, holyWater, medicineBoxes;  // after the day, stocks of 1000 each and 10000 G before
    } cases[] = {
        {"10", 20, 25, 10000 - 250 + 250 + 75 * 30, 975, 925, 1000},
        {"29", 20, 25, 10000 - 250 + 250, 1000, 1000, 1000},  // day 30: the herbs' money only
        {"30", 3, 25, 10000 - 250 + 250, 1000, 1000, 1000},  // day 31
        {"31", 20, 25, 10000 - 250 + 250 + 75 * 30, 975, 925, 1000},  // the manager's day
        {"31", 3, 25, 10000 - 250 + 250 + 75 * 100, 975, 1000, 925},  // the clerk's day
        {"31", 15, 25, 10000 - 250 + 250 + 75 * 30 + 75 * 100, 950, 925, 925},  // both
        {"31", 14, 0, 10000 - 250 + 100 * 100, 1000, 1000, 900},
        {"31", 16, 99, 10000 - 250 + 990 + 30, 901, 999, 1000},
    };
    for (const auto& c : cases) {
        ShopGame g;
        g.set({{"tks", c.day}, {"itks", "77"}, {"nink", "101"}, {"kane", "10000"}, {"td", "100"},
               {"sys", "1000"}, {"bd", "1000"}, {"sd", "1000"}});
        g.businessDay({roll(c.dayRoll), herbBuyers(c.herbBuyers, 100), roll(0)});
        const std::string what = std::string("day ") + c.day + ", roll " + std::to_string(c.dayRoll);
        EXPECT_EQ(g["kane"], engine::numberToText(c.money)) << what;
        EXPECT_EQ(g["sys"], engine::numberToText(c.herbs)) << what;
        EXPECT_EQ(g["bd"], engine::numberToText(c.holyWater)) << what;
        EXPECT_EQ(g["sd"], engine::numberToText(c.medicineBoxes)) << what;
        // On each of these days rks reads 100, the popularity at sale.
        EXPECT_EQ(g["rks"], "100") << what;
    }
}

// Draws just under 1 must still land inside their ranges.
TEST(Sales, TheHighestDrawsStayInsideTheirRanges) {
    ShopGame g;
    g.set({{"tks", "10"}, {"itks", "6"}, {"nink", "1"}, {"kane", "0"}, {"td", "100"}});
    g.businessDay({0.9999999999, 0.9999999999, 0.9999999999});
    EXPECT_EQ(g["kbk"], "29");  // the wear draw; floor(r × 30) never reaches 30
    // 100 − 29 = 71, which is still at least 20, so the second day brings no thief.
    EXPECT_EQ(g["td"], "71");
    EXPECT_EQ(g["kane"], "-250");  // popularity 0 after wear: nobody buys
    g.set({{"nink", "2"}});
    g.businessDay({roll(20), 0.9999999999, roll(0)});  // popularity 1: H is 0, the one customer buys holy water
    // The second day costs another 250 and brings 30 from the single holy water: −250 − 250 + 30 =
    // −470.
    EXPECT_EQ(g["kane"], "-470");
    EXPECT_EQ(g["sys"], "500");
    EXPECT_EQ(g["bd"], "499");
}

// Selling more units than the stock holds leaves that stock negative during the day. From day 4
// on, when the step is not 0, each shortfall is set to 0 and paid back at its unit price: 10 for
// herbs, 30 for holy water and 100 for medicine boxes.
TEST(Settlement, UnitsSoldThatWereNotThereArePaidBack) {
    ShopGame g;
    g.set({{"tks", "9"}, {"itks", "6"}, {"nink", "22"}, {"kane", "0"}, {"td", "100"}, {"sys", "5"}, {"bd", "500"}});
    g.businessDay({roll(20), herbBuyers(20, 21), roll(0)});  // 20 herb buyers, one other
    // Twenty herbs sold from 5 leave −15, which settlement zeroes at a cost of 15 × 10 = 150 G.
    EXPECT_EQ(g["sys"], "0");
    EXPECT_EQ(g["bd"], "499");
    EXPECT_EQ(g["kane"], engine::numberToText(-250 + 200 - 150 + 30));  // the herbs bring 50 G net
    EXPECT_EQ(g["kbkk"], "10");

    ShopGame late;  // medicine boxes and holy water the same way, in the same day
    late.set({{"tks", "40"}, {"itks", "77"}, {"nink", "101"}, {"kane", "0"}, {"td", "100"}, {"sys", "500"},
              {"bd", "10"}, {"sd", "20"}});
    late.businessDay({roll(15), herbBuyers(0, 100), roll(0)});  // 100 others buy both
    EXPECT_EQ(late["bd"], "0");
    EXPECT_EQ(late["sd"], "0");
    // Roll 15 on day 41 sells both articles. Holy water goes to 10 − 100 = −90 and boxes to 20 −
    // 100 = −80, and both are bought back at 30 and 100 per unit.
    EXPECT_EQ(late["kane"], engine::numberToText(-250 + 100 * 30 + 100 * 100 - 90 * 30 - 80 * 100));
}

// On step 0 neither wear nor settlement runs, so only two draws are used and the herbs stay at −15
// on their label. On the next day those negative herbs count as an empty shelf.
TEST(Settlement, ShortfallSurvivesADayWithoutWearAndOpeningStepCutsSales) {
    ShopGame g;  // step 0: the opening, before the first ▼
    g.set({{"tks", "10"}, {"nink", "151"}, {"td", "100"}, {"sys", "5"}});
    g.businessDay({roll(20), herbBuyers(20, 150)});
    // From a popularity of 150 at sale, rks reads 50 on this step.
    EXPECT_EQ(g["rks"], "50");
    EXPECT_EQ(g["sys"], "-15");  // no settlement on step 0
    EXPECT_EQ(g["td"], "100");  // no wear either
    EXPECT_TRUE(g.t.random.queued.empty());
    g.set({{"nink", "50"}});
    // The empty shelf takes no draws, and rks drops to 0.
    g.businessDay();
    EXPECT_EQ(g["rks"], "0");
    EXPECT_EQ(g.boxes(), std::vector<std::string>{"薬草を売っていないことで評判が悪くなった"});
}

// A day takes one popularity only when it is above 0, and popularity is clamped to 0 when the day
// ends. So 30 with no herbs becomes 29 − 40 = −11 and then 0, and 0.5 becomes −0.5 and then 0.
TEST(Popularity, WearsByOneAndNeverEndsADayBelowZero) {
    const struct {
        const char *popularity, *herbs, *after;
    } cases[] = {{"300", "500", "299"}, {"0", "500", "0"}, {"30", "0", "0"}, {"0.5", "500", "0"}};
    for (const auto& c : cases) {
        ShopGame g("Command5");
        g.set({{"nink", c.popularity}, {"sys", c.herbs}, {"td", "100"}});
        // Free mode starts on day 1, so the new day 2 draws no wear: only the day roll and the
        // herb fraction are used.
        g.businessDay({roll(3), 0.5});
        EXPECT_EQ(g["nink"], c.after) << c.popularity;
    }
}

// A roll of 16 or more picks a manager row (0 or 2), and 15 or less a clerk row (1 or 3). The
// manager's better row needs sales of 2 or more: popularity 3 gives row 0 and popularity 2 gives
// row 2. The clerk's better row needs 50 or more: popularity 51 gives row 1 and popularity 50
// gives row 3.
TEST(DayEnd, TheManagerOrTheClerkSumsUpByTheRollAndTheSales) {
    const auto& rows = shop::kDayEndLines;
    const struct {
        int dayRoll;
        const char* popularity;  // the sales figure is one less
        const shop::DayEndLine& said;
    } cases[] = {
        {20, "300", rows[0]}, {29, "3", rows[0]},    {5, "300", rows[1]}, {15, "300", rows[1]},
        {20, "2", rows[2]},   {15, "2", rows[3]},    {5, "50", rows[3]},  {16, "2", rows[2]},
        {14, "51", rows[1]},
    };
    for (const auto& c : cases) {
        ShopGame g;
        g.set({{"itks", "6"}, {"nink", c.popularity}, {"td", "100"}});
        // The face starts as t9's picture, so the check below sees the row's face replace it.
        g.shop().picture("fa").copyPictureFrom(g.shop().picture("t9"));
        g.businessDay({roll(c.dayRoll), 0.5});  // day 2: no second draw
        // lineOn(2) picks the row's line for the new day 2.
        EXPECT_EQ(g["li"], content::words(c.said.lineOn(2))) << c.dayRoll << " " << c.popularity;
        EXPECT_EQ(g.shop().picture("fa").picture(), c.said.face);
    }
}

// Each scene starts from the day before it, so the day's advance lands on its day, or one day past
// it for a DayAbove scene. Popularity 401 wears to 400 before the scene's change is applied.
TEST(SceneOpenings, EachOpensOnItsDayInStoryModeOnly) {
    for (const shop::SceneOpening& scene : shop::kSceneOpenings) {
        ShopGame g;
        const double newDay = scene.on == shop::SceneOpening::On::DayAbove ? scene.day + 1 : scene.day;
        const std::string dayBefore = engine::numberToText(newDay - 1);
        g.set({{"tks", dayBefore.c_str()}, {"itks", "77"}, {"nink", "401"}, {"td", "100"},
               {"sd", "500"}, {"oh", "0"}});
        g.shop().picture("fa").setVisible(scene.face == nullptr);  // the rumour must hide it, the others show it or not
        g.businessDay({roll(20), 0.5, roll(0)});
        const std::string what = "day " + engine::numberToText(newDay);
        EXPECT_EQ(g["li"], content::words(scene.line)) << what;
        EXPECT_EQ(g["itks"], engine::numberToText(scene.firstStep)) << what;
        // An opening scene hides the business button.
        EXPECT_FALSE(g.shown("Command4")) << what;
        EXPECT_EQ(g.shown("fa"), scene.showFace) << what;
        if (scene.face) {
            EXPECT_EQ(g.shop().picture("fa").picture(), scene.face) << what;
        }
        EXPECT_EQ(g["nink"], engine::numberToText(400 + scene.popularityChange)) << what;
        // oh holds the number of the scene's tune, or stays 0 when the scene has none.
        EXPECT_EQ(g["oh"], scene.tune ? std::to_string(static_cast<int>(*scene.tune)) : "0") << what;
    }
    ShopGame g;  // the settlement opens again on every day after 180
    g.set({{"tks", "200"}, {"itks", "503"}, {"td", "100"}, {"sd", "500"}});
    g.businessDay({roll(20), 0.5, roll(0)});
    // Step 503 goes back to the settlement's first step, 500.
    EXPECT_EQ(g["itks"], "500");

    ShopGame free("Command5");  // free mode: no scene; medicine boxes arrive on day 30
    free.set({{"tks", "29"}, {"td", "100"}});
    free.businessDay({roll(20), 0.5});
    // Free mode keeps step 9999 and the business button, and shows no dialogue line.
    EXPECT_EQ(free["itks"], "9999");
    EXPECT_TRUE(free.shown("Command4"));
    EXPECT_FALSE(free.shown("li"));
    // The medicine-box widgets appear on the new day 30.
    for (const char* widget : {"Label6", "Command6", "sd"}) EXPECT_TRUE(free.shown(widget)) << widget;
}

// Popularity 300 wears to 299, and the rumour takes 200, leaving 99.
TEST(SceneOpenings, TheRumourTakesTwoHundredAndPlaysItsMusicOnce) {
    ShopGame g;
    g.set({{"tks", "59"}, {"itks", "77"}, {"nink", "300"}, {"td", "100"}, {"sd", "500"}});
    g.t.wait(20);  // the opening music is served
    // Only commands after this point count, so the title music already served is left out.
    const auto before = g.t.midi.commands.size();
    g.businessDay({roll(20), 0.5, roll(0)});
    EXPECT_EQ(g["nink"], "99");
    g.t.wait(100);
    std::vector<std::string> opened;
    // Only commands that start with "open " are collected, and the rumour's tune must be among
    // them exactly once.
    for (auto i = before; i < g.t.midi.commands.size(); ++i)
        if (g.t.midi.commands[i].rfind("open ", 0) == 0) opened.push_back(g.t.midi.commands[i]);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(g.t.midi.lastOpened(), "TSUKINOS.mid");
}

// In free mode, popularity 650 at sale shows tt1, tt2 and tt3 with their pictures. A later day at
// popularity 9 hides none of them. Story mode shows no lot, even at 2000.
TEST(Town, GrowsWithPopularityInFreeModeAndNeverShrinks) {
    ShopGame g("Command5");
    g.set({{"nink", "651"}, {"td", "100"}});
    g.businessDay({roll(20), 0.5});
    std::vector<std::string> shownLots;
    for (const shop::TownLot& lot : shop::kTownLots)
        if (g.shown(lot.picture)) shownLots.push_back(lot.picture);
    EXPECT_EQ(shownLots, (std::vector<std::string>{"tt1", "tt2", "tt3"}));
    EXPECT_EQ(g.shop().picture("tt2").picture(), "hap");
    EXPECT_EQ(g.shop().picture("tt3").picture(), "tsa");
    EXPECT_EQ(g.shop().picture("tt1").picture(), "tt1");
    g.set({{"nink", "10"}});
    g.businessDay({roll(20), 0.5});
    for (const char* lot : {"tt1", "tt2", "tt3"}) EXPECT_TRUE(g.shown(lot)) << lot;

    ShopGame story;  // the story's shop stands alone
    story.set({{"nink", "2000"}, {"itks", "6"}, {"td", "100"}});
    story.businessDay({roll(20), 0.5});
    for (const shop::TownLot& lot : shop::kTownLots) EXPECT_FALSE(story.shown(lot.picture)) << lot.picture;
}

// unknownWidgets returns the names not found on F2, so every picture named in the three tables
// must exist there.
TEST(Tables, NameOnlyWidgetsOfTheShopScreen) {
    std::vector<content::WidgetName> pictures;
    auto picture = [&](const char* name) { pictures.push_back({"F2", name, engine::WidgetKind::Picture}); };
    for (const shop::TownLot& lot : shop::kTownLots) picture(lot.picture);
    for (const shop::SceneOpening& scene : shop::kSceneOpenings)
        if (scene.face) picture(scene.face);
    for (const shop::DayEndLine& row : shop::kDayEndLines) picture(row.face);
    EXPECT_EQ(content::unknownWidgets(pictures), std::vector<std::string>{});
}
