// Many business days with several seeds, against what the day's steps say:
// whatever the dice give, every customer of the day's popularity buys one
// article, and money, stocks and security move exactly by the steps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "game/shop/scene_openings.h"
#include "shop_fixture.h"

using shop_testing::ShopGame;

namespace {

// Plays hundreds of business days with random draws and a randomly acting player, and after each
// day compares the shop's labels with an independent model of the day's steps. read takes the
// eight numeric labels into a State before and after each day. From the state before and the same
// draws, dayByTheSteps computes the Expected state, the messages and how many draws were used.
// playDays asserts that these match, and that ranges which must always hold still hold. spendMoney
// runs between days and drives stocks, money and security through empty, negative and capped
// cases.
struct State {
    double day, step, money, popularity, herbs, holyWater, boxes, security;
};

// std::stod throws on a caption that is not a number, which fails the test.
State read(ShopGame& g) {
    auto n = [&](const char* label) { return std::stod(g[label]); };
    return {n("tks"), n("itks"), n("kane"), n("nink"), n("sys"), n("bd"), n("sd"), n("td")};
}

struct Expected {
    State state;
    std::vector<std::string> boxes;
    // draws counts the draws the model used, and playDays compares this with what the game left in
    // its queue.
    int draws = 0;
    double herbBuyers = 0, otherBuyers = 0, popularityAtSale = 0;
};

// One day by its steps, from the state before it and the draws it made.
Expected dayByTheSteps(State s, const std::vector<double>& draws) {
    Expected e;
    // Each call takes the next draw and floors draw × 30, computed in float. For example, 0.35
    // gives 10.
    auto roll = [&] { return std::floor(static_cast<float>(draws.at(e.draws++)) * 30.0f); };
    // Wear comes first, so the sales, empty-shelf penalty and scene change all start from the worn
    // popularity.
    if (s.popularity > 0) s.popularity -= 1;
    s.day += 1;
    s.money -= 250;
    // The cap comes before the thief check, so 150 becomes 100 and brings no thief.
    s.security = std::min(s.security, 100.0);
    if (s.security < 20) {
        // The slime comes in free mode (step above 9998) after day 180, or on a story step
        // strictly between 300 and 9999. Otherwise the first thief comes on free-mode steps or
        // steps below 300, so step 300 brings neither.
        const bool slime = (s.step > 9998 && s.day > 180) || (!(s.step > 9998 || s.step < 300) && s.step > 300);
        const bool first = !slime && (s.step > 9998 || s.step < 300);
        if (slime) s.money -= 300, e.boxes.push_back("いいスライムと名乗る奴に３００G盗まれた");
        if (first) s.money -= 180, e.boxes.push_back("何者かにタンスの中のお金をとられた。（－１８０G）");
    }
    // This check is separate from the first one, so security below −20 brings both a thief and the
    // great one.
    if (s.security < -20) s.security = 50, s.money -= 18000, e.boxes.push_back("１８０００G盗まれた");
    // The order of the checks decides which shelf is named: herbs, then holy water, then boxes,
    // and boxes only past day 31.
    const char* empty = s.herbs < 1        ? "薬草"
                        : s.holyWater < 1  ? "聖水"
                        : s.boxes < 1 && s.day > 31 ? "薬箱"
                                                    : nullptr;
    // An empty shelf uses neither the day roll nor the herb fraction.
    if (empty) {
        s.popularity -= 40;
        e.boxes.push_back(std::string(empty) + "を売っていないことで評判が悪くなった");
    } else {
        const double dayRoll = roll();
        e.popularityAtSale = s.popularity;
        // The herb fraction times popularity, floored. For example, 0.5 at popularity 100 gives 50
        // herb buyers and 50 others.
        e.herbBuyers = std::floor(static_cast<double>(static_cast<float>(draws.at(e.draws++))) * s.popularity);
        e.otherBuyers = s.popularity - e.herbBuyers;
        s.money += 10 * e.herbBuyers;
        const bool late = s.day > 31;
        // Herbs leave in each branch that runs, so roll 15 after day 31 removes them twice. Days
        // 30 and 31 match neither condition.
        if (s.day < 30 || (dayRoll > 14 && late))
            s.herbs -= e.herbBuyers, s.money += 30 * e.otherBuyers, s.holyWater -= e.otherBuyers;
        if (dayRoll < 16 && late) s.herbs -= e.herbBuyers, s.money += 100 * e.otherBuyers, s.boxes -= e.otherBuyers;
    }
    // There is no wear or settlement on step 0 or before day 4. The shortfall checks in playDays
    // are guarded the same way.
    if (s.step != 0 && s.day >= 4) {
        s.security -= roll();
        for (auto [stock, price] : {std::pair{&s.herbs, 10.0}, {&s.boxes, 100.0}, {&s.holyWater, 30.0}})
            if (*stock < 0) s.money -= price * -*stock, *stock = 0;
    }
    // Scenes open only below step 9990, and only the first matching scene sets the step and
    // changes popularity.
    if (s.step < 9990)
        for (const shop::SceneOpening& scene : shop::kSceneOpenings)
            if (scene.opensOn(s.day)) {
                s.step = scene.firstStep, s.popularity += scene.popularityChange;
                break;
            }
    // Popularity is clamped only here, so it may pass below 0 during the day.
    s.popularity = std::max(s.popularity, 0.0);
    e.state = s;
    return e;
}

// The player between days: restocks (or forgets to), sometimes hires guards
// or advertises.
void spendMoney(ShopGame& g, std::mt19937& player) {
    std::uniform_real_distribution<double> chance(0, 1);
    // Orders only when the stock is 300 or less and a 70% chance passes. It buys as many as the
    // money left after the fee allows, at most 400, queuing the quantity as typed text for the
    // order box.
    auto order = [&](const char* button, const char* stock, double price, double fee) {
        const double money = std::stod(g["kane"]);
        if (std::stod(g[stock]) > 300 || chance(player) < 0.3) return;
        const double affordable = std::floor((money - fee) / price);
        if (affordable < 1) return;
        g.t.dialogs.typed.push_back(std::to_string(static_cast<int>(std::min(affordable, 400.0))));
        g.click(button);
        g.t.dialogs.typed.clear();
    };
    order("Command3", "sys", 9, 500);
    order("Command2", "bd", 28, 1000);
    // Boxes can be ordered only once their button is shown.
    if (g.shown("Command6")) order("Command6", "sd", 98, 3000);
    if (chance(player) < 0.3) g.click("Command1");
    if (chance(player) < 0.2 && std::stod(g["kane"]) > 20000) g.click("toks");
}

void playDays(const char* start, const char* step, unsigned seed, int days) {
    ShopGame g(start);
    g.set({{"itks", step}});
    // Separate generators keep the player's choices from shifting the dice.
    std::mt19937 dice(seed), player(seed + 1000);
    std::uniform_real_distribution<double> draw(0, 1);
    for (int i = 0; i < days; ++i) {
        spendMoney(g, player);
        // Cleared so that the boxes compared are only this day's.
        g.t.dialogs.shown.clear();
        const State before = read(g);
        // Four draws cover the most a day uses, and the unused rest must still be queued
        // afterwards.
        std::vector<double> draws(4);
        for (double& d : draws) d = draw(dice);
        g.businessDay({draws[0], draws[1], draws[2], draws[3]});
        const Expected e = dayByTheSteps(before, draws);
        const State after = read(g);
        const std::string what = std::string(start) + " step " + step + " seed " + std::to_string(seed) + " day " + g["tks"];
        // Every customer buys once, so herb buyers and others together make up the popularity at
        // sale.
        ASSERT_EQ(e.herbBuyers + e.otherBuyers, e.popularityAtSale) << what;
        ASSERT_GE(e.herbBuyers, 0) << what;
        ASSERT_LE(e.herbBuyers, std::max(0.0, e.popularityAtSale - 1)) << what;
        ASSERT_EQ(g.t.random.queued.size(), draws.size() - e.draws) << what;
        ASSERT_EQ(g.boxes(), e.boxes) << what;
        ASSERT_EQ(after.day, e.state.day) << what;
        ASSERT_EQ(after.step, e.state.step) << what;
        ASSERT_EQ(after.money, e.state.money) << what;
        ASSERT_EQ(after.popularity, e.state.popularity) << what;
        ASSERT_EQ(after.herbs, e.state.herbs) << what;
        ASSERT_EQ(after.holyWater, e.state.holyWater) << what;
        ASSERT_EQ(after.boxes, e.state.boxes) << what;
        ASSERT_EQ(after.security, e.state.security) << what;
        ASSERT_GE(after.popularity, 0) << what;
        ASSERT_LE(after.security, 100) << what;
        // Stocks are certain to be non-negative only on days that ran settlement.
        if (before.step != 0 && after.day >= 4) {  // shortfalls were settled
            ASSERT_GE(after.herbs, 0) << what;
            ASSERT_GE(after.holyWater, 0) << what;
            ASSERT_GE(after.boxes, 0) << what;
        }
    }
}

}  // namespace

// Each seed plays free mode past day 180, story mode through its scenes, and step 0, where wear
// and settlement never run.
TEST(BusinessDays, MoveMoneyStocksAndSecurityExactlyByTheSteps) {
    for (unsigned seed : {1u, 2u, 3u, 4u, 5u}) {
        playDays("Command5", "9999", seed, 400);  // free mode, well past day 180
        playDays("C01", "6", seed, 200);          // story mode with its scene days
        playDays("C01", "0", seed, 40);           // the opening, before the first ▼
    }
}
