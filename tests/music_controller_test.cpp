// The music controller: start-up, requests, the loop rule, stopping.
#include <gtest/gtest.h>

#include "game/music/mailbox.h"
#include "support/replay_process.h"
#include "support/test_game.h"

using testing_support::TestGame;

namespace {
// Reads frmMain's lblTime caption, where the controller writes the elapsed milliseconds of the
// current track and how many times the start-up track has begun.
std::string status(TestGame& t) { return t.caption("frmMain", "lblTime"); }
}  // namespace

TEST(MusicController, StartUpTrackIsReplacedByTheTitleMusicWithinOneTick) {
    TestGame t;
    t.wait(10);
    // Ten ticks in, the start-up track has been opened and played, each open preceded by a close
    // of the previous track.
    EXPECT_EQ(t.midi.commands, (std::vector<std::string>{"close MIDI notify", "open 01NATSUNOKOMACHI.mid alias MIDI",
                                                         "play MIDI notify"}));
    t.wait(1);
    EXPECT_EQ(t.midi.lastOpened(), "gr5.mid");
    // F1's oh caption back at "0" shows the request that opened gr5 was taken from its mailbox.
    EXPECT_EQ(t.caption("F1", "oh"), "0");
    // The count stays at 1 and the time at 1 ms because the status was written before the switch
    // to gr5.
    EXPECT_EQ(status(t), "ただいま1(ms)演奏中！(1回目)");  // written before gr5 started
    t.wait(1500);
    EXPECT_EQ(status(t), "ただいま1500(ms)演奏中！(1回目)");
}

TEST(MusicController, LoopRuleRestartsTheStartUpTrackAndCountsButRequestsDoNotCount) {
    TestGame t;
    t.wait(11);  // gr5 started at 11
    t.wait(273934);
    EXPECT_EQ(t.midi.lastOpened(), "gr5.mid");
    // gr5 began at tick 11, so by tick 273946 the elapsed time read is 273934, which triggers the
    // loop restart.
    t.wait(1);  // at 273946 the elapsed time read is 273934
    EXPECT_EQ(t.midi.lastOpened(), "01NATSUNOKOMACHI.mid");
    t.wait(1);
    EXPECT_EQ(status(t), "ただいま1(ms)演奏中！(2回目)");

    // A request opens another track, but, as the next check shows, the count stays at 2.
    music::postRequest(*t.game, music::Mailbox::Shop, 1);
    t.wait(1);
    EXPECT_EQ(t.midi.lastOpened(), "01newgeneration.mid");
    EXPECT_FALSE(t.screen("frmMain").visible());
    t.wait(1);
    EXPECT_EQ(status(t), "ただいま1(ms)演奏中！(2回目)");
    // 273936 more ticks run past the loop length measured from the request, so the loop rule fires
    // again and the count reaches 3.
    t.wait(273934 + 2);
    EXPECT_EQ(t.midi.lastOpened(), "01NATSUNOKOMACHI.mid");
    EXPECT_NE(status(t).find("(3回目)"), std::string::npos);
}

TEST(MusicController, StopSilencesAndResetsUntilTheNextRequest) {
    for (auto mailbox : {music::Mailbox::Shop, music::Mailbox::Bonus}) {
        TestGame t;
        // By tick 300000 one loop restart has happened, so the reset to count 1 below is visible.
        t.wait(300000);  // one loop restart: the count is 2
        // Code 6 stops the music in either mailbox.
        music::postRequest(*t.game, mailbox, 6);
        t.wait(1);
        EXPECT_EQ(t.midi.commands.back(), "close MIDI notify");
        t.wait(300000);  // no loop while stopped
        EXPECT_EQ(status(t), "ただいま0(ms)演奏中！(1回目)");
        EXPECT_EQ(t.midi.commands.back(), "close MIDI notify");
        music::postRequest(*t.game, music::Mailbox::Bonus, 5);
        t.wait(2);
        EXPECT_EQ(t.midi.lastOpened(), "yasuragi.mid");
        EXPECT_EQ(status(t), "ただいま1(ms)演奏中！(1回目)");
    }
}

// Both requests are posted from one click, so the next tick must serve them together.
TEST(MusicController, BothMailboxesAreServedInOneTickTheBonusLast) {
    TestGame t;
    t.wait(20);
    t.game->onClick("F1", "c3", [](engine::Game& g) {
        music::postRequest(g, music::Mailbox::Shop, 1);
        music::postRequest(g, music::Mailbox::Bonus, 2);
    });
    t.game->click("F1", "c3");
    const auto before = t.midi.commands.size();
    t.wait(1);
    // Six commands, a close, an open and a play for each request; the Shop request's open comes
    // second and the Bonus track is opened last.
    ASSERT_EQ(t.midi.commands.size(), before + 6);
    EXPECT_EQ(t.midi.commands[before + 1], "open 01newgeneration.mid alias MIDI");
    EXPECT_EQ(t.midi.lastOpened(), "01battle.mid");
    EXPECT_EQ(t.caption("F2", "oh"), "0");
    EXPECT_EQ(t.caption("F1", "oh"), "0");
}

TEST(MusicController, EveryCodeOfBothTablesPlaysItsTrackAndOthersWait) {
    const struct {
        music::Mailbox mailbox;
        int code;
        const char* track;
    } requests[] = {
        {music::Mailbox::Shop, 1, "01newgeneration.mid"}, {music::Mailbox::Shop, 2, "MEIKYUU2.mid"},
        {music::Mailbox::Shop, 3, "TSUKINOS.mid"},        {music::Mailbox::Shop, 4, "01kessen.mid"},
        {music::Mailbox::Shop, 5, "01WILLGO.mid"},        {music::Mailbox::Bonus, 1, "gr5.mid"},
        {music::Mailbox::Bonus, 2, "01battle.mid"},       {music::Mailbox::Bonus, 3, "Stories.mid"},
        {music::Mailbox::Bonus, 4, "TSUKINOS.mid"},       {music::Mailbox::Bonus, 5, "yasuragi.mid"},
        {music::Mailbox::Bonus, 7, "01kessen.mid"},
    };
    TestGame t;
    t.wait(20);
    for (const auto& r : requests) {
        music::postRequest(*t.game, r.mailbox, r.code);
        t.wait(1);
        EXPECT_EQ(t.midi.lastOpened(), r.track) << r.code;
    }
    // A value that is no code stays in the mailbox, unserved.
    t.screen("F2").label("oh").setCaption("7");
    t.wait(5);
    EXPECT_EQ(t.caption("F2", "oh"), "7");
}

TEST(MusicController, ClosedControllerStartsAfreshWithCountOne) {
    TestGame t;
    t.wait(300000);
    // Closing frmMain ends the track at once.
    t.game->closeByPlayer("frmMain");
    EXPECT_EQ(t.midi.commands.back(), "close MIDI notify");
    t.wait(10);  // the shop's next tick touches it again
    EXPECT_EQ(t.midi.lastOpened(), "01NATSUNOKOMACHI.mid");
    EXPECT_NE(status(t).find("(1回目)"), std::string::npos);
}

TEST(MusicControllerReplay, LoopsAreSeenInTheStatusText) {
    // The two dumps land at ticks 273950 and 547884, each just past a loop restart, so they show
    // counts 2 and 3.
    auto r = testing_support::runReplay("wait 273950\ndump frmMain\nwait 273934\ndump frmMain\n");
    ASSERT_EQ(r.status, 0) << r.errors;
    const auto dumps = r.events("dump");
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_NE(dumps[0].find("(2回目)"), std::string::npos);
    EXPECT_NE(dumps[1].find("(3回目)"), std::string::npos);
    // The restart logged at 273946 matches the timing traced in the loop-rule test.
    EXPECT_TRUE(r.has({"\"t\":273946,\"event\":\"mci\",\"command\":\"open 01NATSUNOKOMACHI.mid alias MIDI\""}));
}
