// The title screen from C++: the tricks' guard and what quitting does.
#include <gtest/gtest.h>

#include "support/test_game.h"

using testing_support::TestGame;

TEST(Tricks, WorkOnlyWhileTheBonusStartButtonIsShown) {
    TestGame t;
    t.screen("F1").button("C1").setVisible(false);
    t.game->click("F1", "sp");
    t.game->click("F1", "kane");
    t.game->click("F1", "c3");
    EXPECT_TRUE(t.dialogs.shown.empty());
    EXPECT_EQ(t.caption("F2", "nink"), "300");
}

TEST(Tricks, TheLastTrickClickedWins) {
    TestGame t;
    t.game->click("F1", "kane");
    t.game->click("F1", "sp");
    EXPECT_EQ(t.caption("F2", "nink"), "1000");
    t.game->click("F1", "C01");  // START１ keeps it
    EXPECT_EQ(t.caption("F2", "nink"), "1000");
}

TEST(Quitting, PostsTheStopRequestAndEndsAtOnce) {
    for (const auto& [screen, button] : {std::pair{"F1", "Command6"}, std::pair{"F2", "Command7"}}) {
        TestGame t;
        t.wait(20);
        if (std::string(screen) == "F2") t.game->click("F1", "C01");
        const auto commandsBefore = t.midi.commands.size();
        t.game->click(screen, button);
        EXPECT_TRUE(t.game->ended()) << button;
        EXPECT_EQ(t.game->existing("F2")->label("oh").caption(), "6");
        t.wait(100);  // nothing runs after the end: the request is never served
        EXPECT_EQ(t.midi.commands.size(), commandsBefore) << button;
    }
}
