// What the games rely on of the engine: a random service the tests script,
// widgets reached by name whatever their kind, and handlers whose failure
// is reported without taking the game down.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "content/inventory.h"
#include "game/install_game.h"
#include "platform/headless/replay_runner.h"
#include "support/replay_process.h"
#include "support/test_game.h"
#include "support/text_fit.h"

using testing_support::TestGame;

// Four draws are queued and come out in order through both random() and randomSingle(); after the
// queue is used up, only the range of the next draw is checked.
TEST(Random, TestsScriptTheNextDrawsAndTheSingleDrawStaysBelowOne) {
    TestGame t;
    t.random.queued = {0.5, 0.999999, 0.99999999999, 0.0};
    EXPECT_EQ(t.game->random(), 0.5);
    EXPECT_EQ(t.game->randomSingle(), 0.999999f);
    // Rounded to single precision this double is 1.0f: the draw must not be.
    const float nearOne = t.game->randomSingle();
    EXPECT_LT(nearOne, 1.0f);
    // The truncation used to pick one of 30 slots gives 29, the last slot, and not 30.
    EXPECT_EQ(static_cast<int>(nearOne * 30), 29);
    EXPECT_EQ(t.game->randomSingle(), 0.0f);
    // The queue is empty now, so this draw comes from the game's own source.
    const double afterQueue = t.game->random();
    EXPECT_GE(afterQueue, 0.0);
    EXPECT_LT(afterQueue, 1.0);
}

// Both sources are built with 7 and reseeded with 1234, so they give the same 100 numbers; the
// source built with 8 differs at every step, and every draw lies in [0, 1).
TEST(Random, TheSameSeedAndClockDrawTheSameNumbers) {
    engine::RandomSource a(7), b(7), other(8);
    a.reseed(1234);
    b.reseed(1234);
    other.reseed(1234);
    for (int i = 0; i < 100; ++i) {
        const double x = a.next();
        EXPECT_EQ(x, b.next());
        EXPECT_NE(x, other.next());
        ASSERT_GE(x, 0.0);
        ASSERT_LT(x, 1.0);
    }
}

// One widget() handle sets the caption, visibility, picture and left edge whether the name is a
// label, a button or a picture; the typed accessors then read each change back.
TEST(WidgetsByName, OneHandleShowsMovesCaptionsAndRepicturesEveryKind) {
    TestGame t;
    engine::Screen& shop = t.screen("F2");
    shop.widget("li").setCaption("社長：やあ");
    shop.widget("Command4").setCaption("営業");
    shop.widget("Command4").setVisible(false);
    shop.widget("fa").copyPictureFrom(shop.picture("t2"));
    shop.widget("fa").setLeft(300);
    EXPECT_EQ(shop.label("li").caption(), "社長：やあ");
    EXPECT_EQ(shop.button("Command4").caption(), "営業");
    EXPECT_FALSE(shop.button("Command4").visible());
    EXPECT_EQ(shop.picture("fa").picture(), "t2");
    EXPECT_EQ(shop.picture("fa").left(), 300);
    // Setting the left edge of the label li throws, and so does giving Timer1 a caption; an
    // unknown name throws as soon as it is looked up.
    EXPECT_THROW(shop.widget("li").setLeft(5), std::logic_error);
    EXPECT_THROW(shop.widget("Timer1").setCaption("x"), std::logic_error);
    EXPECT_THROW(shop.widget("nosuch"), std::logic_error);
}

TEST(WidgetsByName, ATableOfNamesIsCheckedAgainstTheInventories) {
    using engine::WidgetKind;
    // An entry with no kind matches a widget of any kind on that screen. An entry with a kind must
    // also match that kind. Each miss is reported as "screen.name", with " (picture)" added when
    // only the kind is wrong, in the order the entries came.
    EXPECT_TRUE(content::unknownWidgets({{"F2", "li"}, {"F1", "sr", WidgetKind::Label}, {"frmMain", "Timer1"}}).empty());
    EXPECT_EQ(content::unknownWidgets({{"F2", "lii"}, {"F3", "li"}, {"F2", "li", WidgetKind::Picture}}),
              (std::vector<std::string>{"F2.lii", "F3.li", "F2.li (picture)"}));
}

TEST(HandlerFailure, IsReportedAndTheGameGoesOn) {
    TestGame t;
    std::vector<std::string> reports;
    t.game->onHandlerFailed = [&](const engine::HandlerFailure& f) { reports.push_back(f.describe()); };
    // The handler asks for a label F1 does not have. The failure goes to onHandlerFailed with the
    // screen, widget and event, and it names the label.
    t.game->onClick("F1", "C2", [](engine::Game& game) { game.screen("F1").label("no_such_label").setCaption("x"); });
    t.game->click("F1", "C2");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("screen F1, widget C2, event click"), std::string::npos) << reports[0];
    EXPECT_NE(reports[0].find("no_such_label"), std::string::npos);
    t.wait(100);  // the timers still run
    EXPECT_FALSE(t.game->ended());
    EXPECT_TRUE(t.game->exists("frmMain"));
}

TEST(TextFit, ALabelTakesWhatItsFontFitsAndRefusesMore) {
    using testing_support::fitsLabel;
    EXPECT_TRUE(fitsLabel("F2", "li", "店長：今日も一日、おつかれさまでした。"));
    // 120 spaces followed by 400 wide letters: too much for the label li.
    EXPECT_FALSE(fitsLabel("F2", "li", std::string(40 * 3, ' ') + std::string(400, 'W')));
    std::string tooLong;
    // Forty copies of a five-character phrase, 200 characters in all.
    for (int i = 0; i < 40; ++i) tooLong += "長い長い話";
    EXPECT_FALSE(fitsLabel("F2", "li", tooLong));
    // An unknown label throws invalid_argument here, not the logic_error that widget lookups
    // throw.
    EXPECT_THROW(fitsLabel("F2", "nosuch", "x"), std::invalid_argument);
}

TEST(HandlerFailure, StopsAReplayWithStatusFourNamingTheEvent) {
    const testing_support::TemporaryFolder scratch;
    std::ofstream(scratch.path + "/script") << "wait 20\nclick F1.C01\ndump\n";
    platform::ReplayOptions options;
    options.script = scratch.path + "/script";
    options.saveFolder = scratch.path + "/saves";
    options.makeGame = [](engine::Platform platform) {
        auto engine = makeGame(platform);
        // The installed game is wrapped so that the click on F1.C01 fails on a label name that
        // does not exist.
        engine->onClick("F1", "C01", [](engine::Game& game) { game.screen("F1").label("misspelt").setCaption("x"); });
        return engine;
    };
    std::ostringstream out, err;
    char name[] = "norufen_tests";
    char* argv[] = {name, nullptr};
    // The only argument is the program name; runReplay returns 4 when a handler fails.
    EXPECT_EQ(platform::runReplay(1, argv, options, out, err), 4);
    EXPECT_NE(err.str().find("screen F1, widget C01, event click"), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("misspelt"), std::string::npos);
    EXPECT_EQ(out.str().find("\"event\":\"dump\""), std::string::npos) << "nothing runs after the failure";
}
