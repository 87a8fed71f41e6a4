// Whole story-mode games, from START１ through every business day and
// scene to the ending: played in-process by a simple player, then the
// same clicks replayed headless through the real program.
#include <gtest/gtest.h>

#include "support/replay_process.h"
#include "support/story_player.h"

using testing_support::endingFor;
using testing_support::PlayStyle;
using testing_support::StoryPlayer;
using testing_support::TestGame;

namespace {

// Reads a widget's caption out of the replay's dump of screen F2.
std::string captionIn(const std::string& dump, const char* widget) {
    return testing_support::captionIn(dump, "F2", widget);
}

// Reads a widget's dumped "visible" field on F2. boolean() throws std::logic_error if that field
// is not a JSON boolean, so a malformed dump fails loudly instead of reading as hidden.
bool shownIn(const std::string& dump, const char* widget) {
    return testing_support::dumpedWidget(dump, "F2", widget)["visible"].boolean();
}

}  // namespace

// Four play styles, each paired with the ending its final money and popularity should produce.
// Every style is played twice, once in-process and once as a headless replay of the same clicks,
// and both results are checked.
TEST(WholeStory, EndsWithThePictureThatTheFinalMoneyAndPopularityCallFor) {
    const struct {
        const char* name;
        PlayStyle style;
        const char* ending;
    } players[] = {
        {"a manager who never restocks", {nullptr, false, 0}, "ed3"},
        {"a crowd he cannot serve", {"kane", false, 0}, "ed2"},
        {"a crowd he serves", {"kane", true, 0}, "ed1"},
        {"the clock running between clicks", {nullptr, true, 30}, "ed3"},
    };
    for (const auto& player : players) {
        // Names the player in any failure, since all four games share these assertions.
        SCOPED_TRACE(player.name);
        TestGame t;
        StoryPlayer p(t, player.style);
        const int days = p.playToTheEnd();
        ASSERT_TRUE(p.theEnd());
        EXPECT_EQ(days, 180);  // the settlement opens on the day that reaches 181
        engine::Screen& shop = t.screen("F2");
        const double money = shop.label("kane").number(), popularity = shop.label("nink").number();
        // The money and popularity are streamed into the message so a wrong ending shows the
        // numbers that chose it.
        EXPECT_EQ(endingFor(money, popularity), player.ending) << money << " G, popularity " << popularity;
        for (const char* picture : {"ed1", "ed2", "ed3"})
            EXPECT_EQ(shop.picture(picture).visible(), picture == endingFor(money, popularity)) << picture;
        EXPECT_FALSE(shop.label("tks").visible());
        EXPECT_TRUE(shop.button("kahok").visible());
        EXPECT_FALSE(shop.button("Command4").visible());

        // The same game through the real program, headless.
        auto r = testing_support::runReplay(p.script() + "dump F2\n");
        // A nonzero exit means the replay failed, and its error text is printed.
        ASSERT_EQ(r.status, 0) << r.errors;
        const std::string dump = r.lastDump();
        const std::string replayedMoney = captionIn(dump, "kane");
        const std::string replayedPopularity = captionIn(dump, "nink");
        // The replayed captions must match the in-process text exactly, so both runs end on the
        // same money and popularity.
        EXPECT_EQ(replayedMoney, shop.label("kane").caption());
        EXPECT_EQ(replayedPopularity, shop.label("nink").caption());
        // This caption is expected to read the same for every play style.
        EXPECT_EQ(captionIn(dump, "itks"), "549");
        EXPECT_EQ(captionIn(dump, "li"),
                  "最後までプレイしてくれてありがとうございました。");
        // The ending is worked out again from the replayed numbers, so the dump's pictures are
        // checked on their own and not against the in-process game.
        const std::string ending = endingFor(std::stod(replayedMoney), std::stod(replayedPopularity));
        for (const char* picture : {"ed1", "ed2", "ed3"}) EXPECT_EQ(shownIn(dump, picture), picture == ending) << picture;
    }
}
