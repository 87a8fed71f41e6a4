// The screen model: screens created on first touch, closed screens coming
// back from their inventory, picture copies, timers, modal boxes, handles
// that outlive any number of other screens, and an engine read as const.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/inventory.h"
#include "engine/session/state_dump.h"
#include "engine/widget_id.h"
#include "support/test_game.h"
#include "ui/music.h"
#include "ui/shop.h"
#include "ui/title.h"

using testing_support::TestGame;

TEST(Screens, StartUpCreatesTheHiddenShopThenShowsTheTitle) {
    TestGame t;
    ASSERT_TRUE(t.game->exists("F2"));
    ASSERT_TRUE(t.game->exists("F1"));
    EXPECT_FALSE(t.game->exists("frmMain"));  // created by the shop's first tick
    EXPECT_FALSE(t.screen("F2").visible());
    EXPECT_TRUE(t.screen("F1").visible());
    EXPECT_LT(t.screen("F2").creationOrder(), t.screen("F1").creationOrder());
    EXPECT_EQ(t.screen("F2").picture("fa").picture(), "t1");
    t.wait(10);
    EXPECT_TRUE(t.game->exists("frmMain"));
    EXPECT_FALSE(t.screen("frmMain").visible());
}

TEST(Screens, AClosedScreenComesBackWithItsInitialValuesWhenTouched) {
    TestGame t;
    t.screen("F2").label("kane").setCaption("123");
    t.screen("F2").label("tks").setNumber(5);
    t.game->closeByPlayer("F2");
    EXPECT_FALSE(t.game->exists("F2"));
    // Touching it again runs its load, which shows the title once more.
    t.game->hide("F1");
    EXPECT_EQ(t.caption("F2", "kane"), "2000");
    EXPECT_EQ(t.caption("F2", "tks"), "1");
    EXPECT_FALSE(t.screen("F2").visible());
    EXPECT_TRUE(t.screen("F1").visible());
}

TEST(Widgets, HiddenWidgetsKeepTheirValues) {
    TestGame t;
    auto label = t.screen("F2").label("kane");
    label.setCaption("77");
    label.setVisible(false);
    label.setVisible(true);
    EXPECT_EQ(label.caption(), "77");
    auto cow = t.screen("F1").picture("sp");
    cow.setLeft(40000);
    EXPECT_EQ(t.screen("F1").picture("sp").left(), 40000);
}

TEST(Widgets, CopyingAPictureResizesOnlyWidgetsWithoutStretch) {
    TestGame t;
    auto& shop = t.screen("F2");
    auto house = t.screen("F1").picture("hap");
    shop.picture("tt2").copyPictureFrom(house);
    EXPECT_EQ(shop.picture("tt2").picture(), "hap");
    EXPECT_EQ(shop.picture("tt2").widget().rect, (engine::Rect{480, 1200, 1125, 780}));
    shop.picture("tt3").copyPictureFrom(t.screen("F1").picture("tsa"));
    EXPECT_EQ(shop.picture("tt3").widget().rect, (engine::Rect{840, 3960, 975, 975}));
    EXPECT_EQ(t.screen("F1").picture("hap").picture(), "hap");  // the source keeps its picture
}

TEST(Widgets, OnlyVisibleChangesAskForARepaint) {
    TestGame t;
    auto& shop = t.screen("F2");
    shop.takeRepaintAreas();
    shop.label("kane").setCaption("1999");  // the shop is hidden: nothing to repaint
    EXPECT_FALSE(shop.hasDirty());
    t.game->show("F2");
    shop.takeRepaintAreas();
    shop.label("ot").setCaption("anything");  // hidden state label
    shop.label("kane").setCaption("1999");    // unchanged
    EXPECT_FALSE(shop.hasDirty());
    shop.label("kane").setCaption("2001");
    EXPECT_TRUE(shop.hasDirty());
    // However long nobody takes them, the areas to repaint stay few.
    for (int i = 0; i < 100000; ++i) shop.label("kane").setNumber(i);
    EXPECT_LE(shop.takeRepaintAreas().size(), 64u);
}

TEST(Timers, TickInCreationOrderAndRestartWhenTheirIntervalIsSet) {
    TestGame t;
    std::vector<std::string> order;
    t.game->onTick("F1", "Timer1", [&](engine::Game&) { order.push_back("F1@" + std::to_string(t.clock.now)); });
    t.game->onTick("F2", "Timer1", [&](engine::Game&) { order.push_back("F2@" + std::to_string(t.clock.now)); });
    t.wait(100);
    // At t=100 both are due and F2 (created first) goes first.
    ASSERT_EQ(order.size(), 11u);
    EXPECT_EQ(order[9], "F2@100");
    EXPECT_EQ(order[10], "F1@100");
    order.clear();
    t.screen("F2").timer("Timer1").setInterval(0);
    t.screen("F1").timer("Timer1").setInterval(0);
    t.wait(500);
    EXPECT_TRUE(order.empty());
    t.wait(50);
    t.screen("F1").timer("Timer1").setInterval(100);  // restarted at 650
    t.wait(99);
    EXPECT_TRUE(order.empty());
    t.wait(1);
    EXPECT_EQ(order, std::vector<std::string>{"F1@750"});
}

TEST(Timers, ATickLongerThanItsIntervalIsNotReentered) {
    TestGame t;
    int depth = 0, deepest = 0, ticks = 0;
    t.game->onTick("F1", "Timer1", [&](engine::Game& g) {
        ++ticks;
        deepest = std::max(deepest, ++depth);
        if (ticks == 1) {
            t.dialogs.whileOpen = [&] { t.wait(450); };  // the box stays open 4.5 intervals
            g.messageBox("long");
            t.dialogs.whileOpen = nullptr;
        }
        --depth;
    });
    t.wait(100);  // the first tick, open until 550
    EXPECT_EQ(t.clock.now, 550u);
    EXPECT_EQ(ticks, 1);
    t.wait(50);  // the ticks missed meanwhile are not stored up: the next is at 600
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(deepest, 1);
}

TEST(Timers, ATickHandlerReplacedWhileItRunsRunsToItsEndAndTheNewOneTicksNext) {
    TestGame t;
    std::vector<std::string> said;
    // The handler's own words live in it (longer than any small-string
    // buffer): were it destroyed while it ran, the second line would read
    // freed memory, which the sanitized build reports.
    const std::string first(64, 'a');
    t.game->onTick("F1", "Timer1", [&, first](engine::Game& g) {
        said.push_back(first);
        g.onTick("F1", "Timer1", [&](engine::Game&) { said.push_back("second"); });
        said.push_back(first);
    });
    t.wait(200);
    EXPECT_EQ(said, (std::vector<std::string>{first, first, "second"}));
}

TEST(Binding, AHandlerForAScreenOrTimerNotInTheInventoriesIsRefused) {
    TestGame t;
    const engine::Handler nothing = [](engine::Game&) {};
    EXPECT_THROW(t.game->onTick("F9", "Timer1", nothing), std::logic_error);
    EXPECT_THROW(t.game->onTick("F1", "Timer9", nothing), std::logic_error);
    EXPECT_THROW(t.game->onTick("F1", "kane", nothing), std::logic_error);  // a label, not a timer
    EXPECT_THROW(t.game->onClick("F9", "kane", nothing), std::logic_error);
}

TEST(Clicks, ReachOnlyShownWidgetsWithAHandlerAndWaitForAnOpenBox) {
    TestGame t;
    t.wait(20);
    std::vector<std::string> clicks;
    t.game->onClick("F1", "c3", [&](engine::Game&) { clicks.push_back("c3"); });
    t.game->onClick("F2", "Command4", [&](engine::Game&) { clicks.push_back("Command4"); });
    t.game->onClick("F1", "Command6", [&](engine::Game& g) {
        clicks.push_back("Command6");
        t.dialogs.whileOpen = [&] {
            EXPECT_FALSE(t.game->takesInput());
            t.game->click("F1", "c3");  // the player clicks while the box is open
            t.game->closeByPlayer("F1");  // and closes the window under it
            t.wait(10);
        };
        g.messageBox("open");
        t.dialogs.whileOpen = nullptr;
    });
    t.screen("F1").label("c3").setVisible(false);
    t.game->click("F1", "c3");        // a hidden widget
    t.game->click("F2", "Command4");  // a widget on a screen not shown
    t.game->click("F1", "c03");       // no handler
    t.game->click("F1", "nosuch");    // no such widget
    EXPECT_TRUE(clicks.empty());
    t.screen("F1").label("c3").setVisible(true);
    t.game->click("F1", "Command6");
    EXPECT_EQ(clicks, std::vector<std::string>{"Command6"});
    EXPECT_TRUE(t.game->isShown("F1"));
    EXPECT_TRUE(t.game->takesInput());
    t.game->click("F1", "c3");
    EXPECT_EQ(clicks, (std::vector<std::string>{"Command6", "c3"}));
}

TEST(VirtualTime, NeverRunsBackwards) {
    TestGame t;
    bool opened = false;
    t.game->onTick("F1", "Timer1", [&](engine::Game& g) {
        if (opened) return;
        opened = true;
        t.dialogs.whileOpen = [&] { t.wait(500); };
        g.messageBox("open");
        t.dialogs.whileOpen = nullptr;
    });
    t.wait(100);  // the box carries the clock to 600, past the target of 100
    EXPECT_EQ(t.clock.now, 600u);
    t.wait(0);
    EXPECT_EQ(t.clock.now, 600u);
}

TEST(ModalBoxes, OtherTimersKeepTickingWhileABoxIsOpen) {
    TestGame t;
    t.wait(20);
    t.dialogs.whileOpen = [&] { t.wait(1000); };
    int shopTicksBefore = 0;
    t.game->onTick("F2", "Timer1", [&](engine::Game&) { ++shopTicksBefore; });
    t.game->click("F1", "sp");  // the cow trick opens an OK box
    EXPECT_EQ(t.dialogs.shown.size(), 1u);
    EXPECT_GE(shopTicksBefore, 99);
}

TEST(ModalBoxes, AProgramEndedDuringABoxRunsNothingMoreOfTheHandler) {
    TestGame t;
    t.wait(20);
    bool continued = false;
    t.game->onClick("F1", "c3", [&](engine::Game& g) {
        g.messageBox("waiting");
        continued = true;
    });
    t.dialogs.whileOpen = [&] {
        t.game->hide("F1");  // the music controller's next tick ends the program
        t.wait(5);
    };
    t.game->click("F1", "c3");
    EXPECT_TRUE(t.game->ended());
    EXPECT_FALSE(continued);
}

TEST(Handles, TakenEarlyStillReachTheirWidgetWhileManyScreensAndTimersComeAndGo) {
    testing_support::FakePlatform fakes;
    engine::VirtualClock& clock = fakes.clock;
    std::vector<engine::ScreenDefinition> screens;
    for (int i = 0; i < 40; ++i)
        screens.push_back({"S" + std::to_string(i), "", {0, 0, 1500, 1500}, engine::Colour::rgb(0), true,
                           {engine::label("Label1", "", {0, 0, 300, 300}), engine::timer("Timer1", 10),
                            engine::timer("Timer2", 0)}});
    engine::Engine game(fakes.platform(), screens);
    std::vector<std::uint64_t> ticks;
    game.onTick("S0", "Timer2", [&](engine::Game&) { ticks.push_back(clock.now); });
    engine::Label label = game.screen("S0").label("Label1");
    engine::Timer timer = game.screen("S0").timer("Timer2");
    for (int i = 1; i < 40; ++i) game.screen("S" + std::to_string(i));  // 78 more timers
    clock.advance(game, 5);
    timer.setInterval(30);  // restarted at 5
    label.setCaption("early");
    EXPECT_EQ(game.existing("S0")->label("Label1").caption(), "early");
    clock.advance(game, 30);
    EXPECT_EQ(ticks, std::vector<std::uint64_t>{35});
    for (int i = 1; i < 40; i += 2) game.closeByPlayer("S" + std::to_string(i));
    game.screen("S1");  // back, after every other screen
    clock.advance(game, 30);
    EXPECT_EQ(ticks, (std::vector<std::uint64_t>{35, 65}));
    EXPECT_EQ(timer.interval(), 30);
    EXPECT_EQ(label.caption(), "early");
}

TEST(Engine, AConstEngineIsReadAndDumpedUnchanged) {
    TestGame t;
    t.wait(250);
    const engine::Engine& game = *t.game;
    EXPECT_TRUE(game.exists("F1"));
    EXPECT_FALSE(game.dueTimers().empty());
    const std::string dump = session::dumpLine(game, 250);
    EXPECT_NE(dump.find("\"F1\":{\"visible\":true"), std::string::npos) << dump;
    EXPECT_EQ(session::dumpLine(game, 250), dump);
}

// A typed id tries its widget's place first: on an engine whose screens
// stand in another order, or whose inventory has moved a widget, it still
// finds its own by name.
TEST(Handles, TypedIdsFindTheirOwnWidgetsWhereverTheirPlacesMoved) {
    testing_support::FakePlatform fakes;
    std::vector<engine::ScreenDefinition> screens = content::allScreens();
    std::reverse(screens.begin(), screens.end());
    for (engine::ScreenDefinition& screen : screens) std::reverse(screen.widgets.begin(), screen.widgets.end());
    engine::Engine game(fakes.platform(), screens);
    ui::shop::kane(game).setCaption("12");
    ui::music::lblTime(game).setCaption("now");
    EXPECT_EQ(game.screen("F2").label("kane").caption(), "12");
    EXPECT_EQ(game.screen("frmMain").label("lblTime").caption(), "now");
    EXPECT_EQ(&*ui::title::screen(game), &game.screen("F1"));
}
