// The screen model: screens created on first touch, closed screens coming
// back from their inventory, picture copies, timers and modal boxes.
#include <gtest/gtest.h>

#include "support/test_game.h"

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
    EXPECT_EQ(shop.picture("tt2").widget().rect, (app::Rect{480, 1200, 1125, 780}));
    shop.picture("tt3").copyPictureFrom(t.screen("F1").picture("tsa"));
    EXPECT_EQ(shop.picture("tt3").widget().rect, (app::Rect{840, 3960, 975, 975}));
    EXPECT_EQ(t.screen("F1").picture("hap").picture(), "hap");  // the source keeps its picture
}

TEST(Widgets, OnlyVisibleChangesAskForARepaint) {
    TestGame t;
    auto& shop = t.screen("F2");
    shop.takeDirty();
    shop.label("kane").setCaption("1999");  // the shop is hidden: nothing to repaint
    EXPECT_FALSE(shop.hasDirty());
    t.game->show("F2");
    shop.takeDirty();
    shop.label("ot").setCaption("anything");  // hidden state label
    shop.label("kane").setCaption("1999");    // unchanged
    EXPECT_FALSE(shop.hasDirty());
    shop.label("kane").setCaption("2001");
    EXPECT_TRUE(shop.hasDirty());
    // However long nobody takes them, the areas to repaint stay few.
    for (int i = 0; i < 100000; ++i) shop.label("kane").setNumber(i);
    EXPECT_LE(shop.takeDirty().size(), 64u);
}

TEST(Timers, TickInCreationOrderAndRestartWhenTheirIntervalIsSet) {
    TestGame t;
    std::vector<std::string> order;
    t.game->onTick("F1", "Timer1", [&](app::Game&) { order.push_back("F1"); });
    t.wait(100);
    // F2's 10 ms timer ticked ten times before; at t=100 both are due and
    // F2 (created first) goes first.
    ASSERT_EQ(order.size(), 1u);
    t.screen("F1").timer("Timer1").setInterval(0);
    t.wait(500);
    EXPECT_EQ(order.size(), 1u);
    t.wait(50);
    t.screen("F1").timer("Timer1").setInterval(100);  // restarted at 650
    t.wait(99);
    EXPECT_EQ(order.size(), 1u);
    t.wait(1);
    EXPECT_EQ(order.size(), 2u);
}

TEST(ModalBoxes, OtherTimersKeepTickingWhileABoxIsOpen) {
    TestGame t;
    t.wait(20);
    t.dialogs.whileOpen = [&] { t.wait(1000); };
    int shopTicksBefore = 0;
    t.game->onTick("F2", "Timer1", [&](app::Game&) { ++shopTicksBefore; });
    t.game->click("F1", "sp");  // the cow trick opens an OK box
    EXPECT_EQ(t.dialogs.shown.size(), 1u);
    EXPECT_GE(shopTicksBefore, 99);
}

TEST(ModalBoxes, AProgramEndedDuringABoxRunsNothingMoreOfTheHandler) {
    TestGame t;
    t.wait(20);
    bool continued = false;
    t.game->onClick("F1", "c3", [&](app::Game& g) {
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
