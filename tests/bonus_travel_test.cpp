// The travel tick: the title parade, obstacles cleared or crashed into at
// the edges of their timing, animals, chapter moods, arrivals and defeat.
#include <gtest/gtest.h>

#include <algorithm>

#include "bonus_fixture.h"
#include "engine/caption_value.h"
#include "game/bonus/travel_tables.h"

using testing_support::BonusGame;

// 15000 at tick 25 and 0 at tick 75 make 300 per tick, 50 ticks across; the 51st tick wraps the
// cow back to 15000, so the parade repeats every 51 ticks.
TEST(TitleParade, TheCowCrossesEvery51TicksAndTheTravellerWalksInPlace) {
    BonusGame t;
    t.tick(24);
    EXPECT_EQ(t.left("sp"), 0);
    t.tick();
    EXPECT_EQ(t.left("sp"), 15000);  // past the left edge: back beyond the right one
    t.tick(50);
    EXPECT_EQ(t.left("sp"), 0);
    t.tick();
    EXPECT_EQ(t.left("sp"), 15000);

    BonusGame walk;
    std::vector<bool> front;
    for (int i = 0; i < 8; ++i) {
        walk.tick();
        front.push_back(walk.shown("syup"));
    }
    // syup's visibility repeats every four ticks: shown, hidden, hidden, shown.
    EXPECT_EQ(front, (std::vector<bool>{true, false, false, true, true, false, false, true}));
    EXPECT_TRUE(walk.shown("syonp"));
    // On the title the obstacles and gsp stay at 10000 or beyond, off the screen.
    for (const char* still : {"iwa", "kip", "hap", "gsp"}) EXPECT_FALSE(walk.left(still) < 10000) << still;
    EXPECT_EQ(walk.at("tks"), "1");
}

// An obstacle reaches the traveller at Left 0; a press with it at the given
// Left clears it or not.
TEST(ObstacleTiming, JumpAndSlashClearOnlyWhenPressedCloseEnough) {
    // A rock clears at 4000 but not at 4500, a house at 1500 but not at 2000, and a tree cut at
    // 4000 but not at 4500. The wrong button always crashes. Roll 0.5 draws a rock before 95 and a
    // house after it; 0.2 draws a tree.
    const struct {
        const char* step;
        double roll;
        const char* obstacle;
        const char* button;
        int pressedAt;
        const char* line;  // "" for a clear
    } cases[] = {
        {"30", 0.5, "iwa", "Command2", 4000, ""},
        {"30", 0.5, "iwa", "Command2", 4500, "岩に激突した"},
        {"100", 0.5, "hap", "Command2", 1500, ""},
        {"100", 0.5, "hap", "Command2", 2000, "家に激突した"},
        {"30", 0.2, "kip", "Command4", 4000, ""},
        {"30", 0.2, "kip", "Command4", 4500, "木に激突した"},
        {"30", 0.2, "kip", "Command2", 4000, "木に激突した"},   // a tree is no jump
        {"100", 0.5, "hap", "Command4", 1500, "家に激突した"},  // nor is a house a slash
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.obstacle) + " " + c.button + " at " + std::to_string(c.pressedAt));
        BonusGame t;
        // The queued roll is used by the next obstacle draw in place of a random one.
        t.random.queued = {c.roll};
        t.loadAt(c.step);
        t.set("tdz", "0");  // no earlier action left its count behind
        // Ticks until the obstacle's Left has come down to pressedAt; the assertion fails if that
        // never happens.
        ASSERT_TRUE(t.tickUntilLeft(c.obstacle, c.pressedAt));
        const double stepBefore = std::stod(t.at("tks"));
        t.click(c.button);
        // A clear and a crash both advance exactly one step, so up to 25 ticks are run until tks
        // moves once.
        for (int i = 0; i < 25 && std::stod(t.at("tks")) == stepBefore; ++i) t.tick();
        EXPECT_EQ(std::stod(t.at("tks")), stepBefore + 1);
        EXPECT_EQ(t.at("sr"), c.line);
        // A crash costs 1000 power and a clear costs nothing.
        EXPECT_EQ(t.power(), std::string(c.line).empty() ? 10000 : 9000);
        if (std::string(c.line).empty()) {
            EXPECT_GE(t.left(c.obstacle), 10000);  // parked at once, or drawn anew
        }
    }
}

// syup at Top 3400 counts as in the air and 5400 as on the ground, so each run counts the airborne
// ticks out of twelve.
TEST(ObstacleTiming, TheFirstJumpOfARunLastsEightTicksLaterOnesNine) {
    BonusGame t;
    t.loadAt("30");
    auto ticksInTheAir = [&](bool pressAgainInTheAir) {
        t.click("Command2");
        int airborne = 0;
        for (int i = 0; i < 12; ++i) {
            // A second press three ticks into a jump sets suz to 5 again, but the landing still
            // comes after nine ticks.
            if (pressAgainInTheAir && i == 3) {
                t.click("Command2");
                EXPECT_EQ(t.at("suz"), "5");  // the house window opens again...
            }
            t.tick();
            if (t.top("syup") == 3400) ++airborne;
        }
        EXPECT_EQ(t.top("syup"), 5400);
        EXPECT_TRUE(t.shown("syonp"));
        return airborne;
    };
    EXPECT_EQ(ticksInTheAir(false), 8);  // the action counter starts at its created 1
    EXPECT_EQ(ticksInTheAir(false), 9);
    EXPECT_EQ(ticksInTheAir(true), 9);  // ...but the landing comes no later
}

// During a slash (ksup shown) a jump leaves syup on the ground. In the air a slash shows no ksup.
// Either press only brings the interval from 0 back to 100.
TEST(Actions, JumpDuringASlashAndSlashInTheAirOnlyRestartTheTick) {
    BonusGame t;
    t.loadAt("30");
    t.click("Command4");
    ASSERT_TRUE(t.shown("ksup"));
    t.f1().timer("Timer1").setInterval(0);
    t.click("Command2");
    EXPECT_EQ(t.top("syup"), 5400);
    EXPECT_EQ(t.interval(), 100);

    // Ten ticks let the slash end before the jump.
    t.tick(10);
    ASSERT_FALSE(t.shown("ksup"));
    t.click("Command2");
    ASSERT_EQ(t.top("syup"), 3400);
    EXPECT_FALSE(t.shown("syonp"));
    t.f1().timer("Timer1").setInterval(0);
    t.click("Command4");
    EXPECT_FALSE(t.shown("ksup"));
    EXPECT_EQ(t.interval(), 100);
}

// The cow is in reach while sp is under 500. At 300 per tick it is seen at 400 and 100, then it
// wraps to 15000. Eating at 400 adds 1000 power and leaves the single sighting.
TEST(Animals, ACalledCowIsInReachForExactlyTwoTicksAndEatingItRestoresPower) {
    for (bool eatIt : {false, true}) {
        BonusGame t;
        t.loadAt("35");  // step 35 calls the cow
        std::vector<int> inReach;
        for (int i = 0; i < 60; ++i) {
            t.tick();
            if (t.left("sp") >= 500) continue;
            inReach.push_back(t.left("sp"));
            if (!eatIt) continue;
            const int before = t.power();
            t.click("Command3");
            EXPECT_EQ(t.power(), before + 1000);
            EXPECT_EQ(t.at("sr"), "回復");
        }
        EXPECT_EQ(inReach, (eatIt ? std::vector<int>{400} : std::vector<int>{400, 100}));
        EXPECT_EQ(t.left("sp"), 15000);
        EXPECT_EQ(t.at("sak"), "0");
    }
}

// At 64 the demon cow walks: sak reads 2 and gsp is on screen. Calling the cow at 66 sets sak to
// 1. gsp moves one last 300 and then stops, while sp has come three 300-steps in from 10000.
TEST(Animals, ACowCalledWhileTheDemonCowWalksStopsItWhereItStands) {
    BonusGame t;
    t.loadAt("64");  // the demon cow
    t.tick(5);
    EXPECT_EQ(t.at("sak"), "2");
    const int stoppedAt = t.left("gsp");
    EXPECT_LT(stoppedAt, 10000);
    t.set("tks", "66");  // the cow
    t.tick(5);
    EXPECT_EQ(t.at("sak"), "1");
    EXPECT_EQ(t.left("gsp"), stoppedAt - 300);  // the tick that called the cow still moved it
    EXPECT_EQ(t.left("sp"), 10000 - 3 * 300);
}

// Eat acts on whatever is under 500. The cow gives +1000 with "回復", and the demon cow takes 1000
// with its own line. With both in reach the power is 10000+1000−1000 and the demon's line is shown
// last. At exactly 500 nothing is in reach and sak stays 2.
TEST(Actions, EatSettlesWhateverIsInReachAndLeavesTheTickAlone) {
    const struct {
        int cow, demonCow, power;
        const char* line;
        const char* animalState;
    } cases[] = {
        {400, 15000, 11000, "回復", "0"},
        {15000, 100, 9000, "逆に食されそうになってしまった", "0"},
        {400, 100, 10000, "逆に食されそうになってしまった", "0"},  // both, in that order
        {500, 500, 10000, "", "2"},                                 // nothing in reach: nothing at all
    };
    for (const auto& c : cases) {
        BonusGame t;
        t.loadAt("30");
        t.f1().timer("Timer1").setInterval(0);
        t.f1().picture("sp").setLeft(c.cow);
        t.f1().picture("gsp").setLeft(c.demonCow);
        t.set("sak", "2");
        t.click("Command3");
        EXPECT_EQ(t.power(), c.power) << c.cow << " " << c.demonCow;
        EXPECT_EQ(t.at("sr"), c.line);
        EXPECT_EQ(t.at("sak"), c.animalState);
        // The interval stays 0: eating never restarts the tick.
        EXPECT_EQ(t.interval(), 0);
        EXPECT_EQ(t.left("sp"), c.cow < 500 ? 15000 : c.cow);
        EXPECT_EQ(t.left("gsp"), c.demonCow < 500 ? 15000 : c.demonCow);
    }
}

// kbk keeps the roll as a whole percent, cut down: 0.9999999999 gives "99". Below 50 draws a tree
// (mn 2). At 50 and above a rock is drawn before step 95 and a house after it (mn 1). At 95 only a
// tree can come, so 0.5 and 0.75 draw nothing (mn 0).
TEST(ObstacleDraw, RocksBefore95HousesAfterAndAt95NothingButTrees) {
    const struct {
        const char* step;
        double roll;
        const char* kept;    // the roll as stored
        const char* placed;  // nullptr: nothing
        const char* state;
    } cases[] = {
        {"94", 0.5, "50", "iwa", "1"},   {"96", 0.5, "50", "hap", "1"},  {"95", 0.5, "50", nullptr, "0"},
        {"95", 0.75, "75", nullptr, "0"}, {"95", 0.49, "49", "kip", "2"}, {"30", 0.0, "0", "kip", "2"},
        {"30", 0.9999999999, "99", "iwa", "1"},
    };
    for (const auto& c : cases) {
        BonusGame t;
        t.random.queued = {c.roll};
        t.loadAt(c.step);
        t.tick();
        EXPECT_EQ(t.at("kbk"), c.kept) << c.step << " " << c.roll;
        EXPECT_EQ(t.at("mn"), c.state);
        for (const char* o : {"iwa", "kip", "hap"})
            EXPECT_EQ(t.left(o), c.placed && std::string(c.placed) == o ? 10000 : 40000) << o;
    }
    // At 95 the rock and the house stand still, and the next tick draws again.
    BonusGame t;
    // At 95 the rolls 0.5 and 0.7 draw nothing for two ticks; the third, 0.2, places a tree and
    // stores "20".
    t.random.queued = {0.5, 0.7, 0.2};
    t.loadAt("95");
    t.tick(2);
    EXPECT_EQ(t.at("mn"), "0");
    EXPECT_EQ(t.left("iwa"), 40000);
    EXPECT_EQ(t.left("hap"), 40000);
    t.tick();
    EXPECT_EQ(t.at("kbk"), "20");
    EXPECT_EQ(t.left("kip"), 10000);
}

// With only rocks drawn, each crash takes 1000. After five the power is 5000 and play goes on. The
// tick after the sixth, at 4000, ends the game with one empty box.
TEST(Defeat, FiveCrashesLeaveHalfPowerTheSixthEndsTheGame) {
    BonusGame t;
    t.random.queued.assign(20, 0.5);  // nothing but rocks
    t.loadAt("30");
    for (int crash = 1; crash <= 6; ++crash) {
        for (int i = 0; i < 25 && t.at("sr").empty(); ++i) t.tick();
        ASSERT_EQ(t.at("sr"), "岩に激突した");
        EXPECT_EQ(t.power(), 10000 - 1000 * crash);
        // sr is emptied so that the next crash's line can be waited for.
        t.set("sr", "");
        EXPECT_FALSE(t.game->ended());
        t.tick();
        EXPECT_EQ(t.game->ended(), crash == 6) << crash;
    }
    EXPECT_EQ(t.dialogs.shown, (std::vector<std::string>{""}));
}

// Before the step is set, hai gets an unlikely colour, so a sky left unset would fail. Only "open"
// commands are counted, so exactly one over five ticks shows the tune is asked for once; 31 asks
// for none.
TEST(ChapterMoods, EachChapterStepSetsTheSkyAndAsksForItsTuneOnce) {
    const struct {
        const char* step;
        std::uint32_t sky;
        const char* tune;  // nullptr: no request
        const char* stepAfter;
    } cases[] = {
        {"31", 0xC0FFFF, nullptr, "31"},          {"60", 0x00C0C0, "01battle.mid", "61"},
        {"100", 0x0000FF, "gr5.mid", "101"},      {"155", 0xFF0000, "Stories.mid", "156"},
        {"217", 0x404040, "TSUKINOS.mid", "217"}, {"240", 0xC0FFFF, "yasuragi.mid", "240"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        BonusGame t;
        t.loadAt("30");
        t.f1().label("hai").setBackground(engine::Colour::rgb(0x123456));
        t.tick();
        t.set("tks", c.step);
        const auto before = t.midi.commands.size();
        // 60, 100 and 155 move on one step, to 61, 101 and 156, because they do not hold the step.
        t.tick(5);  // the step stays at 31, 217 and 240 for all of these
        EXPECT_EQ(engine::toHex(*t.f1().find("hai")->back), engine::toHex(engine::Colour::rgb(c.sky)));
        EXPECT_EQ(t.at("tks"), c.stepAfter);
        std::vector<std::string> opened;
        for (auto i = before; i < t.midi.commands.size(); ++i)
            if (t.midi.commands[i].rfind("open ", 0) == 0) opened.push_back(t.midi.commands[i]);
        if (c.tune)
            EXPECT_EQ(opened, (std::vector<std::string>{"open " + std::string(c.tune) + " alias MIDI"}));
        else
            EXPECT_TRUE(opened.empty());
    }
}

TEST(Arrivals, EachHaltsTravelOpensItsSceneAndPaysThePowerGauge) {
    const struct {
        double step;
        std::vector<const char*> shown;
        const char* scenery;  // what ham or yad shows, nullptr: neither shown
        bool paid, actionsHidden;
        const char* stepAfter;
    } cases[] = {
        {20, {"ham", "syup", "tsa"}, "ham", true, true, "21"},
        {50, {"ham", "syup"}, "s2e", true, true, "50"},
        {90, {"ham", "syup", "murabitoa"}, "s3e", true, true, "90"},
        {140, {"syup", "tsaa"}, nullptr, true, true, "150"},
        {210, {"syup", "tsb"}, nullptr, true, true, "210"},
        {240, {"syup", "yad", "yah"}, "tt5", false, false, "240"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        BonusGame t;
        // Power is full and kane is 500; the rock crash at Left 0, with mn 1, costs 1000 and
        // leaves 9000, which the arrival adds to kane.
        t.loadAt("30", "500");
        t.tick(3);
        // tks is set one below the arrival, so the crash's one-step advance lands on it.
        t.set("tks", engine::numberToText(c.step - 1));
        t.random.queued = {0.5};
        t.f1().picture("iwa").setLeft(0);  // the obstacle that takes him there
        t.f1().picture("iwa").setVisible(true);
        t.set("mn", "1");
        t.tick();
        EXPECT_EQ(t.at("uik"), "2");
        const auto scene = std::find_if(bonus::arrivals().begin(), bonus::arrivals().end(),
                                        [&](const bonus::Arrival& a) { return a.step == c.step; });
        // The line shown must equal the arrival table's line for that step.
        EXPECT_EQ(t.at("sr"), scene->line);
        for (const char* w : c.shown) EXPECT_TRUE(t.shown(w)) << w;
        EXPECT_FALSE(t.shown("syonp"));
        if (c.scenery && std::string(c.scenery) == "tt5")
            EXPECT_EQ(t.f1().picture("yad").picture(), "tt5");
        else if (c.scenery)
            EXPECT_EQ(t.f1().picture("ham").picture(), c.scenery);
        else
            EXPECT_FALSE(t.shown("ham"));
        EXPECT_EQ(t.at("kane"), c.paid ? "9500" : "500");  // the crash left 9000 in the gauge
        for (const char* b : {"Command2", "Command3", "Command4"}) EXPECT_EQ(t.shown(b), !c.actionsHidden) << b;
        EXPECT_EQ(t.at("tks"), c.stepAfter);
        // Scenes that keep their step open again on every tick, and pay again.
        t.tick(2);
        const bool repeats = std::string(c.stepAfter) == engine::numberToText(c.step);
        EXPECT_EQ(t.at("kane"), !c.paid ? "500" : repeats ? "27500" : "9500");
    }
}

// Every widget name the travel tables use exists on a screen.
TEST(TravelTables, NameOnlyWidgetsOfTheTitleScreen) {
    EXPECT_EQ(content::unknownWidgets(bonus::travelWidgetNames()), std::vector<std::string>{});
}
