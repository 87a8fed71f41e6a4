// The whole bonus game played by a bot that looks at the screen every tick:
// it jumps rocks and houses, cuts trees, eats cows, reads the story on and
// saves at every chapter start. And one that never acts, and loses.
#include <gtest/gtest.h>

#include "bonus_fixture.h"

using testing_support::BonusGame;

namespace {

// One look at the screen and at most one press, as a player would.
void actLikeAPlayer(BonusGame& t) {
    const double step = std::stod(t.at("tks"));
    const bool onTheGround = t.top("syup") == 5400;
    if (t.interval() == 0) {  // a chapter start waits for the player
        t.click("Command4");
    } else if (t.at("uik") == "2") {  // a scene: read on
        t.dialogs.answers = {engine::BoxAnswer::Yes};
        t.click("Command1");
    } else if (t.at("mn") == "1" && step < 95 && t.left("iwa") <= 3500 && onTheGround && !t.shown("ksup")) {
        t.click("Command2");
    } else if (t.at("mn") == "1" && step > 95 && t.left("hap") <= 1500) {
        t.click("Command2");
    } else if (t.at("mn") == "2" && t.left("kip") <= 3500 && onTheGround) {
        t.click("Command4");
    } else if (t.left("sp") < 500 && t.left("gsp") >= 500) {
        t.click("Command3");
    }
}

}  // namespace

TEST(Playthrough, ABotTravelsFromStartToTheInnAndTheStorysEnd) {
    BonusGame t;
    t.tick(5);
    t.click("C1");
    std::vector<std::string> saved;
    int ticks = 0;
    int lowestPower = 10000;
    for (; ticks < 20000 && !t.game->ended() && t.at("tks") != "288"; ++ticks) {
        if (t.at("tks") == "5" || std::stod(t.at("tks")) < 5) {
            t.click("Command1");  // the prologue
        } else {
            actLikeAPlayer(t);
        }
        if (t.saves.files.count("ヨミネ.dat") && (saved.empty() || saved.back() != t.saves.files["ヨミネ.dat"]))
            saved.push_back(t.saves.files["ヨミネ.dat"]);
        lowestPower = std::min(lowestPower, t.power());
        t.tick();
    }
    ASSERT_FALSE(t.game->ended());
    EXPECT_EQ(t.at("tks"), "288");
    EXPECT_EQ(t.at("sr"), "");
    EXPECT_EQ(t.at("uik"), "2");
    EXPECT_TRUE(t.shown("yad"));
    EXPECT_EQ(t.f1().picture("yad").picture(), "tt5");
    EXPECT_EQ(lowestPower, 10000);  // no crash, no demon cow
    // Five arrivals paid in full, at least once each.
    EXPECT_GE(std::stod(t.at("kane")), 50000);
    ASSERT_EQ(saved.size(), 5u);
    const char* steps[] = {"30", "60", "100", "155", "217"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(saved[i].substr(0, saved[i].find(',')), std::string("\"") + steps[i] + "\"");
    // The story's end stays: nothing moves and ▼ has no step left.
    t.click("Command1");
    t.tick(20);
    EXPECT_EQ(t.at("tks"), "288");
    EXPECT_FALSE(t.game->ended());
}

TEST(Playthrough, ATravellerWhoNeverActsRunsOutOfPowerOnTheFirstLeg) {
    BonusGame t;
    t.click("C1");
    for (int i = 0; i < 4; ++i) t.click("Command1");
    std::string lastStep;
    for (int i = 0; i < 500 && !t.game->ended(); ++i) {
        lastStep = t.at("tks");
        t.tick();
    }
    ASSERT_TRUE(t.game->ended());
    EXPECT_EQ(t.dialogs.shown, std::vector<std::string>{""});
    EXPECT_EQ(lastStep, "12");  // six crashes from step 6
}
