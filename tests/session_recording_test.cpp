// A desktop session on the game clock, recorded as a replay script: the
// script's text, and a replay of it that ends in the very same state.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

#include "engine/session/state_dump.h"
#include "platform/desktop/desktop_session.h"
#include "platform/desktop/wake_plan.h"
#include "platform/files/line_file.h"
#include "support/replay_process.h"
#include "support/test_game.h"

using session::SessionRecorder;

namespace {
// The script with a `dump` after each click and close, and at the end.
std::string withDumps(const std::string& script) {
    std::istringstream lines(script);
    std::string out;
    for (std::string line; std::getline(lines, line);) {
        out += line + "\n";
        if (line.rfind("click ", 0) == 0 || line.rfind("close ", 0) == 0) out += "dump\n";
    }
    return out + "dump\n";
}

std::string dumpLinesOf(const testing_support::ReplayResult& replay) {
    std::string out;
    for (const auto& line : replay.events("dump")) out += line + "\n";
    return out;
}
}  // namespace

TEST(SessionRecorder, AnswersGoBeforeWhatOpensTheirBoxes) {
    std::ostringstream script, errors;
    SessionRecorder r(script, errors, "session.txt", 42, {{"コルメ.dat", "1,0\r\n"}, {"ヨミネ.dat", ""}});
    // A tick at 500 opens a box, answered yes at 800.
    const auto tickBox = r.boxOpened(500);
    r.boxAnswered(tickBox, engine::BoxAnswer::Yes, 800);
    // A click at 1200 opens an input box; a tick opens a box over it.
    r.clickStarts(1200, "F1", "sp");
    const auto typed = r.boxOpened(1200);
    const auto over = r.boxOpened(1250);
    r.boxAnswered(over, engine::BoxAnswer::Ok, 1260);
    r.inputAnswered(typed, " コルメ 2号", 1390);
    r.done(1400);
    r.closeStarts(1400, "F2");  // at once: no wait
    r.done(1400);
    const auto cancelled = r.boxOpened(2000);
    r.inputAnswered(cancelled, "", 2400);
    const auto atOnce = r.boxOpened(2450), cancelledAtOnce = r.boxOpened(2450);
    r.inputAnswered(atOnce, "5", 2450);
    r.inputAnswered(cancelledAtOnce, "", 2450);
    r.clickStarts(2500, "F1", "C01");
    r.done(2500);
    r.boxOpened(3000);  // still open when the session ends
    r.finish(3500);
    EXPECT_EQ(script.str(),
              "#seed 42\n"
              "#file コルメ.dat MSwwDQo=\n"
              "#file ヨミネ.dat \n"
              "answer yes after 300\n"
              "wait 1200\n"
              "input-after 190  コルメ 2号\n"
              "answer ok after 10\n"
              "click F1.sp\n"
              "close F2\n"
              "cancel after 400\n"
              "input 5\n"
              "cancel\n"
              "wait 1100\n"
              "click F1.C01\n"
              "wait 499\n");  // up to just before the box that never closed
    EXPECT_EQ(errors.str(), "");
}

TEST(SessionRecorder, AStopInsideABoxEndsTheScriptWithEndBeforeWhatOpenedIt) {
    const auto record = [](const std::function<void(SessionRecorder&)>& play) {
        std::ostringstream script, errors;
        SessionRecorder r(script, errors, "session.txt", 42);
        play(r);
        r.stopped(5000);
        return script.str().substr(script.str().find('\n') + 1);
    };
    // A click's box, opened over one that closed: the click never finished.
    EXPECT_EQ(record([](SessionRecorder& r) {
                  r.clickStarts(1000, "F2", "Command4");
                  r.boxAnswered(r.boxOpened(1000), engine::BoxAnswer::Ok, 1200);
                  r.boxOpened(1200);
                  r.done(1300);
              }),
              "wait 1000\nanswer ok after 200\nend\nclick F2.Command4\n");
    // A tick's box: the wait that reaches the tick comes after `end`.
    EXPECT_EQ(record([](SessionRecorder& r) {
                  r.boxAnswered(r.boxOpened(300), engine::BoxAnswer::Yes, 400);
                  r.boxOpened(900);
              }),
              "answer yes after 100\nend\nwait 900\n");
    // No box open: as finish().
    EXPECT_EQ(record([](SessionRecorder& r) {
                  r.clickStarts(1000, "F1", "C01");
                  r.done(1000);
              }),
              "wait 1000\nclick F1.C01\nwait 4000\n");
}

TEST(SessionRecorder, ARecordingThatCannotBeWrittenIsReportedOnceAndThePlayGoesOn) {
    std::ofstream full("/dev/full");
    std::ostringstream errors;
    SessionRecorder r(full, errors, "/dev/full", 42);
    r.clickStarts(100, "F1", "C01");
    r.done(100);
    EXPECT_EQ(errors.str(), "norufen: cannot write the recording /dev/full: No space left on device; "
                            "the game goes on unrecorded\n");
}

TEST(SessionRecorder, ADiskThatFillsMidLineLeavesTheRecordingEndingOnItsLastWholeLine) {
    auto record = [](std::ostream& out, std::ostream& errors) {
        SessionRecorder r(out, errors, "session.txt", 42, {{"コルメ.dat", "130,313,400,500,500,60,12345,420\r\n"}});
        for (std::uint64_t at = 2400; at <= 24000; at += 2400) {
            r.clickStarts(at, "F2", "Command4");
            r.done(at);
        }
        r.finish(30000);
    };
    std::ostringstream whole, quiet;
    record(whole, quiet);
    const std::string all = whole.str();
    const std::filesystem::path folder = testing_support::temporaryFolder();
    const std::string file = (folder / "session.txt").string();

    // The disk fills within the first line, within a line between waits,
    // and within the last line.
    const std::size_t second = all.find('\n') + 1, last = all.rfind('\n', all.size() - 2) + 1;
    for (const std::size_t room : {second / 2, all.find("wait", second + 100) + 3, last + 2}) {
        std::ofstream(file) << std::string(4096, 'x');  // a file there already, readable by all
        std::filesystem::permissions(file, std::filesystem::perms::owner_all | std::filesystem::perms::others_read);
        // In a child process whose files may not grow past `room` bytes.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{room, room};
            setrlimit(RLIMIT_FSIZE, &limit);
            std::ostringstream errors;
            {
                const auto out = platform::openRecordingFile(file);
                if (!out) _exit(2);
                record(*out, errors);
            }
            // Said once, and the game went on.
            const std::string said = errors.str();
            _exit(said.find("cannot write the recording") != std::string::npos && said.find('\n') == said.size() - 1
                      ? 0
                      : 1);
        }
        int raw = 0;
        waitpid(child, &raw, 0);
        EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << room;
        std::ifstream in(file, std::ios::binary);
        const std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_TRUE(kept.empty() || kept.back() == '\n') << room << ": " << kept;
        EXPECT_EQ(all.rfind(kept, 0), 0u) << room << ": " << kept;  // the recording as far as it went
        EXPECT_LE(kept.size(), room);
        EXPECT_GT(all.find('\n', kept.size()) + 1, room) << room << ": more was cut than the torn line";
        EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::all,
                  std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    }
    std::filesystem::remove_all(folder);
}

namespace {

// The desktop session of the real game on a wall clock the test moves: a
// heartbeat every 16 ms, boxes that stay open while the wall clock runs.
struct RecordedDesktop {
    std::uint64_t wall = 5000;
    platform::GameClock clock{[this] { return wall; }};
    testing_support::FakeDialogs boxes;
    platform::SessionDialogs dialogs{boxes, clock};
    testing_support::RecordingMidi midi;
    testing_support::MemorySaves saves;
    engine::RandomSource random{42};
    std::unique_ptr<engine::Engine> game = makeGame({dialogs, clock, midi, saves, random});
    platform::DesktopSession session{*game, clock, dialogs};
    std::ostringstream script, dumps, errors;
    SessionRecorder recorder{script, errors, "session.txt", 42};

    // bind: changes to the game's handlers, before it starts; the game
    // starts at startWall on the wall clock.
    explicit RecordedDesktop(const std::function<void(engine::Engine&)>& bind = nullptr,
                             std::uint64_t startWall = 5000) {
        if (bind) bind(*game);
        session.record({&recorder}, &dumps);
        game->start();
        wall = startWall;
        clock.begin();
    }
    void pass(std::uint64_t ms, std::uint64_t beat = 16) {
        if (plan) return passByPlan(ms);
        for (std::uint64_t gone = 0; gone < ms; gone += beat) {
            wall += std::min(beat, ms - gone);
            session.heartbeat();
        }
    }

    // With a plan, the desktop wakes only when the plan says.
    platform::WakePlan* plan = nullptr;
    std::vector<std::uint64_t> wakes;  // on the wall clock
    std::uint64_t plannedWake = 0;
    void planWake() { plannedWake = plan->next(clock.milliseconds(), game->dueTimers()); }
    void passByPlan(std::uint64_t ms) {
        const std::uint64_t end = wall + ms;
        while (wall + clock.wallDelayUntil(plannedWake) <= end) {
            wall += clock.wallDelayUntil(plannedWake);
            session.heartbeat();
            wakes.push_back(wall);
            planWake();
        }
        wall = end;
    }
    void click(const char* screen, const char* widget) {
        session.click(screen, widget);
        if (!plan) return;
        plan->inputHandled(game->dueTimers());
        planWake();
    }
};

}  // namespace

TEST(DesktopSession, ARecordedSessionReplaysToTheSameState) {
    RecordedDesktop desktop;
    desktop.pass(12087);
    desktop.wall += 5;  // a click comes between two beats
    desktop.boxes.whileOpen = [&] { desktop.pass(3607, 13); };
    desktop.session.click("F1", "sp");
    desktop.boxes.whileOpen = nullptr;
    desktop.pass(902);
    desktop.session.click("F1", "C01");
    desktop.pass(700);
    desktop.session.finish();
    const std::string expected = session::dumpLine(*desktop.game, desktop.clock.milliseconds());

    const std::string script = desktop.script.str();
    EXPECT_EQ(script.substr(0, script.find("click")), "#seed 42\nwait 12092\nanswer ok after 3607\n") << script;
    auto replay = testing_support::runReplay(withDumps(script));
    ASSERT_EQ(replay.status, 0) << replay.errors;
    EXPECT_EQ(replay.lastDump(), expected);
    EXPECT_EQ(dumpLinesOf(replay), desktop.dumps.str());  // after each action, and at the end
    // The music's status text, written every millisecond, came out the same.
    EXPECT_NE(testing_support::widgetJson(expected, "F2", "ot").find("演奏中"), std::string::npos);
}

TEST(DesktopSession, AnInputBoxHeldOpenReplaysToTheSameDays) {
    // Free mode: 薬草仕入れ with its box left open for 3 s, then 10; then
    // five business days, whose travel ticks draw from the game clock.
    RecordedDesktop desktop;
    desktop.pass(300);
    desktop.session.click("F1", "Command5");
    desktop.pass(250);
    desktop.boxes.typed = {"10"};
    desktop.boxes.whileInputOpen = [&] { desktop.pass(3000); };
    desktop.session.click("F2", "Command3");
    desktop.boxes.whileOpen = [&] { desktop.pass(400); };
    for (int day = 0; day < 5; ++day) {
        desktop.pass(130);
        desktop.session.click("F2", "Command4");
    }
    desktop.session.finish();
    const std::string script = withDumps(desktop.script.str());
    ASSERT_NE(script.find("input-after 3000 10\nclick F2.Command3"), std::string::npos) << script;

    auto replay = testing_support::runReplay(script);
    ASSERT_EQ(replay.status, 0) << replay.errors << script;
    EXPECT_EQ(dumpLinesOf(replay), desktop.dumps.str());
}

TEST(DesktopSession, BusinessDaysWithTheirBoxesReplayWithTheRecordedSeed) {
    RecordedDesktop desktop;
    desktop.pass(300);
    desktop.session.click("F1", "Command5");  // START２: free mode
    desktop.pass(250);
    desktop.boxes.whileOpen = [&] { desktop.pass(700); };
    for (int day = 0; day < 3; ++day) {
        desktop.session.click("F2", "Command4");
        desktop.pass(90);
    }
    desktop.session.finish();
    const std::string expected = session::dumpLine(*desktop.game, desktop.clock.milliseconds());
    const std::string script = withDumps(desktop.script.str());
    ASSERT_NE(script.find("answer ok after 700\nclick F2.Command4"), std::string::npos) << script;

    auto replay = testing_support::runReplay(script);
    ASSERT_EQ(replay.status, 0) << replay.errors << script;
    EXPECT_EQ(replay.lastDump(), expected);
    EXPECT_EQ(dumpLinesOf(replay), desktop.dumps.str());
    // The draws came from the recorded seed: another seed gives another day.
    auto otherSeed = testing_support::runReplay(script, "--seed 43");
    EXPECT_FALSE(otherSeed.status == 0 && otherSeed.lastDump() == expected);
}

namespace {

// Plays a recorded script on the virtual clock in this process, by the
// replay's rules for wait, answer ... after and click.
struct VirtualReplay {
    engine::VirtualClock clock;
    testing_support::FakeDialogs boxes;
    testing_support::RecordingMidi midi;
    testing_support::MemorySaves saves;
    engine::RandomSource random{42};
    std::unique_ptr<engine::Engine> game = makeGame({boxes, clock, midi, saves, random});
    std::deque<std::uint64_t> keepOpen;

    VirtualReplay(const std::function<void(engine::Engine&)>& bind, const std::string& script) {
        bind(*game);
        boxes.whileOpen = [this] {
            if (keepOpen.empty()) {
                ADD_FAILURE() << "a box opened with no answer queued at " << clock.now;
                return;
            }
            const std::uint64_t ms = keepOpen.front();
            keepOpen.pop_front();
            clock.advance(*game, ms);
        };
        game->start();
        std::istringstream lines(script);
        for (std::string verb, rest; lines >> verb && std::getline(lines, rest);) {
            if (verb == "wait") clock.advance(*game, std::stoull(rest));
            if (verb == "answer") {
                const auto after = rest.find(" after ");
                keepOpen.push_back(after == std::string::npos ? 0 : std::stoull(rest.substr(after + 7)));
            }
            if (verb == "click") game->click(rest.substr(1, rest.find('.') - 1), rest.substr(rest.find('.') + 1));
        }
    }
};

}  // namespace

TEST(DesktopSession, ABoxThatATickOpensIsAnsweredBeforeTheWaitThatReachesIt) {
    // The shop's tick opens a box at 30 and at 2000 ms.
    auto bind = [](engine::Engine& game) {
        game.onTick("F2", "Timer1", [](engine::Game& g) {
            if (g.now() == 30 || g.now() == 2000) g.messageBox("時計の箱");
        });
    };
    RecordedDesktop desktop(bind);
    desktop.boxes.whileOpen = [&] { desktop.pass(500); };  // the heartbeat goes on under the box
    desktop.pass(1000);
    desktop.session.click("F1", "C01");  // START１
    desktop.boxes.whileOpen = [&] { desktop.pass(300); };
    desktop.pass(2000);
    desktop.session.finish();
    const std::string script = desktop.script.str();
    // The first box opened at 30 and closed with the beat at 532; the one at
    // 2000 opened in the beat at 2012 and closed 300 ms of beats later.
    EXPECT_EQ(script.substr(script.find('\n') + 1),
              "answer ok after 502\nwait 1500\nclick F1.C01\nanswer ok after 312\nwait 2300\n");

    VirtualReplay replay(bind, script);
    EXPECT_EQ(replay.clock.now, desktop.clock.milliseconds());
    EXPECT_EQ(session::dumpLine(*replay.game, replay.clock.now),
              session::dumpLine(*desktop.game, desktop.clock.milliseconds()));
}

TEST(DesktopSession, ASessionStoppedInsideABoxReplaysUpToThatBoxAndEndsThere) {
    RecordedDesktop desktop;
    desktop.pass(300);
    desktop.session.click("F1", "Command5");  // START２: free mode
    desktop.pass(250);
    // A business day's first box stays open a while; the game is stopped inside it.
    desktop.boxes.whileOpen = [&] {
        desktop.pass(700);
        throw engine::ProgramEnded{};
    };
    desktop.session.click("F2", "Command4");
    desktop.session.finish(true);
    const std::string script = desktop.script.str();
    ASSERT_NE(script.find("end\nclick F2.Command4\n"), std::string::npos) << script;

    auto replay = testing_support::runReplay(withDumps(script));
    EXPECT_EQ(replay.status, 0) << replay.errors << script;
    ASSERT_FALSE(replay.lines.empty());
    EXPECT_NE(replay.lines.back().find("\"event\":\"end\""), std::string::npos) << replay.lines.back();
    EXPECT_EQ(dumpLinesOf(replay), desktop.dumps.str()) << script;
}

TEST(DesktopSession, ABoxIsRecordedWithTheTimeItStayedOpenThoughNoBeatCameMeanwhile) {
    // Boxes opened by a tick (at 30, in the beat at 32) and by a click, each
    // closed between two beats: the clock catches up as it closes.
    auto bind = [](engine::Engine& game) {
        game.onTick("F2", "Timer1", [](engine::Game& g) {
            if (g.now() == 30) g.messageBox("時計の箱");
        });
    };
    RecordedDesktop desktop(bind);
    desktop.boxes.whileOpen = [&] { desktop.wall += 700; };
    desktop.pass(1000);
    desktop.session.click("F1", "sp");
    desktop.pass(100);
    desktop.session.finish();
    const std::string script = desktop.script.str();
    EXPECT_NE(script.find("answer ok after 702\nwait "), std::string::npos) << script;
    EXPECT_NE(script.find("answer ok after 700\nclick F1.sp"), std::string::npos) << script;

    VirtualReplay replay(bind, script);
    EXPECT_EQ(session::dumpLine(*replay.game, replay.clock.now),
              session::dumpLine(*desktop.game, desktop.clock.milliseconds()));
}

TEST(GameClock, RunsEveryTickAtItsTimeButCatchesUpAtMostASecondAtOnce) {
    RecordedDesktop desktop;
    desktop.wall += 40;
    desktop.session.heartbeat();
    // Every tick ran at its own time, as on the virtual clock.
    testing_support::TestGame virtualGame;
    virtualGame.wait(40);
    EXPECT_EQ(session::dumpLine(*desktop.game, 40), session::dumpLine(*virtualGame.game, 40));
    desktop.wall += 60000;  // the machine stalled for a minute
    desktop.session.heartbeat();
    EXPECT_EQ(desktop.clock.milliseconds(), 1040u);
    desktop.wall += 16;
    desktop.session.heartbeat();
    EXPECT_EQ(desktop.clock.milliseconds(), 1056u);
}

// Game time keeps to whole tenths of a second of the wall clock, where the
// desktop's other programs wake: from the start, off the tenths as it may
// be, and after a stall too.
TEST(GameClock, KeepsToTheWallClocksTenthsFromTheStartAndAfterAStall) {
    RecordedDesktop desktop(nullptr, 5037);
    desktop.session.heartbeat();
    EXPECT_EQ(desktop.clock.milliseconds(), 37u);  // its 0 was at 5000
    EXPECT_EQ(desktop.clock.wallDelayUntil(100), 63u);
    desktop.wall += 60013;  // the machine stalled for a minute
    desktop.session.heartbeat();
    const std::uint64_t now = desktop.clock.milliseconds();
    EXPECT_GT(now, 37u + platform::GameClock::kLongestStepMs - 100);
    EXPECT_LE(now, 37u + platform::GameClock::kLongestStepMs);
    EXPECT_EQ(now % 100, (desktop.wall - 5000) % 100);
}

TEST(DesktopSession, NoClickOrCloseWhileABoxIsOpen) {
    RecordedDesktop desktop;
    desktop.pass(100);
    bool closed = true;
    desktop.boxes.whileOpen = [&] {
        desktop.session.click("F1", "C01");
        closed = desktop.session.close("F1");
    };
    desktop.session.click("F1", "sp");
    EXPECT_FALSE(closed);  // the window stays
    EXPECT_TRUE(desktop.game->isShown("F1"));  // START１ did not run
    EXPECT_EQ(desktop.script.str().find("C01"), std::string::npos);
    EXPECT_EQ(desktop.script.str().find("close"), std::string::npos);
}

TEST(WakePlan, WakesForThePicturesPaceAndBatchesTheFasterTicks) {
    using Due = engine::TimerDue;
    constexpr std::uint64_t quiet = platform::WakePlan::kLongestQuietMs;
    struct Case {
        const char* what;
        std::vector<Due> timers;
        std::uint64_t wake;  // after a wake at 1000
    };
    const Case cases[] = {
        {"the title: music 1 ms, shop 10 ms, parade 100 ms", {{1001, 1}, {1007, 10}, {1030, 100}}, 1030},
        {"the parade further off than the longest quiet", {{1001, 1}, {1000 + quiet + 70, quiet}}, 1000 + quiet},
        {"the still shop: nothing but fast ticks", {{1001, 1}, {1004, 10}}, 1000 + quiet},
        {"a parade tick at the end of the longest quiet", {{1001, 1}, {1000 + quiet, quiet}}, 1000 + quiet},
        {"no timer at all", {}, 1000 + quiet},
        {"a slow timer alone", {{1000 + 5 * quiet, 5 * quiet}}, 1000 + quiet},
    };
    for (const Case& c : cases) {
        platform::WakePlan plan;
        EXPECT_EQ(plan.next(1000, c.timers), c.wake) << c.what;
    }
    // After a click, once at the next tick of each timer.
    platform::WakePlan plan;
    const std::vector<Due> title = {{1001, 1}, {1007, 10}, {1030, 100}};
    plan.inputHandled(title);
    EXPECT_EQ(plan.next(1000, title), 1001u);
    EXPECT_EQ(plan.next(1001, {{1002, 1}, {1007, 10}, {1030, 100}}), 1007u);
    EXPECT_EQ(plan.next(1007, {{1008, 1}, {1017, 10}, {1030, 100}}), 1030u);
    // Woken off the tenths (by a click), the next batch is on them again.
    EXPECT_EQ(plan.next(1037, {{1038, 1}, {1047, 10}}), 1000 + quiet);
    EXPECT_EQ(plan.next(1037, {{1000 + quiet + 7, 10}}), 1000 + quiet + 7);  // no tick before it
    // When play begins (game time 0 is the last tenth, so ticks are
    // overdue), once at the first tick: the first window shows then.
    platform::WakePlan begun;
    begun.begun();
    EXPECT_EQ(begun.next(57, {{1, 1}, {10, 10}, {100, 100}}), 58u);
    EXPECT_EQ(begun.next(58, {{59, 1}, {60, 10}, {100, 100}}), 100u);
}

TEST(WakePlan, TheDesktopWokenByThePlanEndsAsOneWokenEveryBeat) {
    // The same session, clicks at the same wall times: once with a wake
    // every 16 ms, once with the plan's wakes.
    auto play = [](platform::WakePlan* plan) {
        auto desktop = std::make_unique<RecordedDesktop>();
        desktop->plan = plan;
        if (plan) desktop->planWake();
        desktop->pass(2503);
        desktop->click("F1", "Command5");  // START２: a tune and the shop
        desktop->pass(251);
        for (int day = 0; day < 3; ++day) {
            desktop->click("F2", "Command4");
            desktop->pass(97);
        }
        desktop->pass(1500);
        desktop->session.heartbeat();
        return desktop;
    };
    auto beats = play(nullptr);
    platform::WakePlan plan;
    auto planned = play(&plan);
    ASSERT_FALSE(planned->game->ended());
    EXPECT_TRUE(planned->game->isShown("F2"));
    EXPECT_GE(planned->midi.commands.size(), 6u);  // the title's tune and the shop's
    EXPECT_EQ(session::dumpLine(*planned->game, planned->clock.milliseconds()),
              session::dumpLine(*beats->game, beats->clock.milliseconds()));
    EXPECT_EQ(planned->midi.commands, beats->midi.commands);
    EXPECT_EQ(planned->script.str(), beats->script.str());
    EXPECT_EQ(planned->dumps.str(), beats->dumps.str());

    // Never quiet for longer than the plan allows; on the idle title ten
    // wakes a second, the parade's, with the music's batches riding along.
    const auto& wakes = planned->wakes;
    ASSERT_FALSE(wakes.empty());
    for (std::size_t i = 1; i < wakes.size(); ++i)
        EXPECT_LE(wakes[i] - wakes[i - 1], platform::WakePlan::kLongestQuietMs) << "after the wake at " << wakes[i - 1];
    const auto titleWakes = std::count_if(wakes.begin(), wakes.end(), [&](std::uint64_t w) { return w <= 5000 + 2503; });
    EXPECT_LE(titleWakes, 2503 / 100 + 1);
}

TEST(WakePlan, ATuneAClickAsksForStartsAtTheNextWake) {
    RecordedDesktop desktop;
    platform::WakePlan plan;
    desktop.plan = &plan;
    desktop.planWake();
    desktop.pass(1000);
    const std::size_t sent = desktop.midi.commands.size();
    desktop.click("F1", "Command5");  // START２ asks for the shop's tune
    const std::uint64_t clicked = desktop.wall;
    desktop.pass(1);
    ASSERT_GT(desktop.midi.commands.size(), sent);
    EXPECT_EQ(desktop.wakes.back(), clicked + 1);
}

TEST(ReplaySeedLine, ASeedLineWithoutANumberIsABadLine) {
    EXPECT_EQ(testing_support::runReplay("#seed 7\nwait 10\n").status, 0);
    EXPECT_EQ(testing_support::runReplay("#seed 18446744073709551615\nwait 10\n").status, 0);  // any 64-bit seed
    auto bad = testing_support::runReplay("#seed seven\nwait 10\n");
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.errors.find("line 1"), std::string::npos) << bad.errors;
    // --seed wins over the line, but the line is still bad.
    EXPECT_EQ(testing_support::runReplay("#seed seven\nwait 10\n", "--seed 3").status, 2);
}

TEST(CommandLine, RecordingOptionsAreCheckedBeforeAnythingStarts) {
    for (const char* arguments : {"--record", "--seed -1", "--seed", "--record-dumps /tmp/x",
                                  "--replay - --record /tmp/x", "--watch", "--speed 5", "--watch /tmp/x --speed 0",
                                  "--watch /tmp/x --speed 101", "--watch /tmp/x --speed 2x",
                                  "--watch /tmp/x --replay -", "--watch /tmp/x --save-dir /tmp",
                                  "--watch /nonexistent/recording.txt"}) {
        const std::string command = std::string("'") + NORUFEN_BINARY + "' " + arguments + " </dev/null 2>/dev/null";
        EXPECT_EQ(WEXITSTATUS(std::system(command.c_str())), 2) << arguments;
    }
}
