// Start-up, the title choices, the tricks and quitting, played headless
// through the real program.
#include <QImage>
#include <QSet>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "support/replay_process.h"

using testing_support::runReplay;
using testing_support::widgetJson;

namespace {
// Checks in the replay tests look for a piece of the dumped JSON as plain text, so a piece must
// match its keys, quotes and order exactly.
bool contains(const std::string& text, const std::string& piece) { return text.find(piece) != std::string::npos; }

// How much of a region of a shot is drawn in the colours of a picture file:
// near 1 where the shot shows that picture there.
double shareOfPictureColours(const QImage& shot, const QRect& region, const std::string& pictureFile) {
    // A picture file that does not load gives a null image with no pixels, so the palette stays
    // empty and the share comes out 0, which fails the tests' 0.95 threshold.
    const QImage picture(QString::fromStdString(std::string(NORUFEN_DATA_DIR) + "/pictures/" + pictureFile));
    QSet<QRgb> palette;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) palette.insert(picture.pixel(x, y) | 0xFF000000u);
    int inside = 0, matching = 0;
    // The region's bottom and right are inclusive: QRect(480, 296, 75, 38) ends at x 554 and y
    // 333, so 75 × 38 = 2850 pixels are counted, each once by the inner loop's increment of
    // inside.
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x, ++inside)
            if (palette.contains(shot.pixel(x, y) | 0xFF000000u)) ++matching;
    // A region with no pixels gives 0 rather than a division by zero.
    return inside ? static_cast<double>(matching) / inside : 0;
}
}  // namespace

// The dump runs at t 0 before any tick, so it shows the screens as created, with the music screen
// frmMain not yet there.
TEST(StartUp, CreatesTheHiddenShopThenTheTitleWithTheirInitialCaptions) {
    auto r = runReplay("dump\n");
    ASSERT_EQ(r.status, 0) << r.errors;
    const std::string dump = r.lastDump();
    EXPECT_TRUE(contains(dump, "\"t\":0,"));
    EXPECT_TRUE(contains(dump, "\"F2\":{\"visible\":false,\"back\":\"#71CAA4\""));
    EXPECT_TRUE(contains(dump, "\"F1\":{\"visible\":true,\"back\":\"#22FB99\""));
    EXPECT_FALSE(contains(dump, "\"frmMain\""));
    EXPECT_TRUE(contains(widgetJson(dump, "F2", "kane"), "\"caption\":\"2000\""));
    EXPECT_TRUE(contains(widgetJson(dump, "F2", "fa"), "\"picture\":\"t1\""));
    EXPECT_TRUE(contains(widgetJson(dump, "F1", "C01"), "\"caption\":\"START１\",\"visible\":true"));
    // The whole widget JSON is compared, so key order and every field must stay as shown; at 15
    // twips a pixel the gauge's top 7080 and height 375 put it at rows 472 to 497.
    EXPECT_EQ(widgetJson(dump, "F1", "paw"),
              "{\"kind\":\"label\",\"caption\":\"パワー\",\"visible\":true,\"left\":-5000,\"top\":7080,"
              "\"width\":10000,\"height\":375,\"back\":\"#FF0000\"}");
    EXPECT_EQ(widgetJson(dump, "F1", "Timer1"), "{\"kind\":\"timer\",\"interval\":100}");
}

// Each trick's box is answered in advance with "answer ok", since an unanswered box stops the
// replay with status 3.
TEST(Tricks, EachWritesThePopularityAndShowsItsMessage) {
    const struct {
        const char* widget;
        const char* popularity;
        const char* message;
    } tricks[] = {
        {"sp", "1000", "裏技；コルメの初期人気度が１０００になりました"},
        {"kane", "999999", "裏技；コルメの初期人気度が９９９９９９になりました"},
        {"c3", "50", "裏技；コルメの初期人気度が５０になりました"},
    };
    for (const auto& trick : tricks) {
        auto r = runReplay(std::string("answer ok\nclick F1.") + trick.widget + "\ndump F2\n");
        ASSERT_EQ(r.status, 0) << r.errors;
        EXPECT_TRUE(r.has({"\"event\":\"box\",\"kind\":\"ok\",\"title\":null,\"text\":\"" + std::string(trick.message) +
                           "\",\"answer\":\"ok\""}))
            << trick.widget;
        // No closing quote follows the number, so only the start of the caption must equal the
        // popularity.
        EXPECT_TRUE(contains(widgetJson(r.lastDump(), "F2", "nink"), std::string("\"caption\":\"") + trick.popularity))
            << trick.widget;
    }
}

TEST(TitleChoices, StartOneShowsTheShopWithItsOpening) {
    // The first dump is taken in the same tick as the click and the second after one more wait, to
    // see the request both pending and served.
    auto r = runReplay("wait 20\nclick F1.C01\ndump\nwait 1\ndump\n");
    ASSERT_EQ(r.status, 0) << r.errors;
    const auto dumps = r.events("dump");
    ASSERT_EQ(dumps.size(), 2u);
    const std::string& after = dumps[0];
    EXPECT_TRUE(contains(after, "\"F1\":{\"visible\":false"));
    EXPECT_TRUE(contains(after, "\"F2\":{\"visible\":true,\"back\":\"#71CAA4\""));
    EXPECT_TRUE(contains(after, "\"frmMain\":{\"visible\":true"));  // until the request is served
    for (const char* hidden : {"C1", "C2", "C01", "c02"})
        EXPECT_TRUE(contains(widgetJson(after, "F1", hidden), "\"visible\":false")) << hidden;
    EXPECT_TRUE(contains(widgetJson(after, "F1", "Command5"), "\"visible\":true"));
    EXPECT_TRUE(contains(widgetJson(after, "F1", "sp"), "\"left\":40000"));
    EXPECT_TRUE(contains(widgetJson(after, "F2", "oh"), "\"caption\":\"1\""));
    EXPECT_TRUE(contains(widgetJson(after, "F2", "Command8"), "\"visible\":true"));
    // One tick after the click, the request has been served: frmMain is hidden again and oh has
    // gone from 1 to 0.
    EXPECT_TRUE(contains(dumps[1], "\"frmMain\":{\"visible\":false"));
    EXPECT_TRUE(contains(widgetJson(dumps[1], "F2", "oh"), "\"caption\":\"0\""));
    // The track is opened under the alias MIDI before it is played, so these must be the last two
    // commands and in this order.
    EXPECT_EQ(r.mciCommands().back(), "play MIDI notify");
    EXPECT_EQ(r.mciCommands()[r.mciCommands().size() - 2], "open 01newgeneration.mid alias MIDI");
}

TEST(TitleChoices, StartTwoSkipsTheStoryInTheOtherColour) {
    auto r = runReplay("click F1.Command5\ndump F2\nwait 10\ndump F2\n");
    ASSERT_EQ(r.status, 0) << r.errors;
    const auto dumps = r.events("dump");
    ASSERT_EQ(dumps.size(), 2u);
    // Right after the click, the shop already takes the title screen's ground colour and its own
    // counts.
    EXPECT_TRUE(contains(dumps[0], "\"F2\":{\"visible\":true,\"back\":\"#22FB99\""));
    EXPECT_TRUE(contains(widgetJson(dumps[0], "F2", "itks"), "\"caption\":\"9999\""));
    // The next tick turns the shop into its business-only view.
    EXPECT_TRUE(contains(widgetJson(dumps[1], "F2", "fa"), "\"visible\":false"));
    EXPECT_TRUE(contains(widgetJson(dumps[1], "F2", "li"), "\"visible\":false"));
    EXPECT_TRUE(contains(widgetJson(dumps[1], "F2", "Command8"), "\"visible\":false"));
    EXPECT_TRUE(contains(widgetJson(dumps[1], "F2", "Command4"), "\"visible\":true"));
}

TEST(Quitting, BothQuitButtonsEndTheProgramAtOnce) {
    // Exit at t 20 means the click ended the program in the tick it came, so the dump after it
    // never ran and exit is the last line.
    for (const char* script : {"wait 20\nclick F1.Command6\ndump\n", "wait 20\nclick F1.C01\nclick F2.Command7\ndump\n"}) {
        auto r = runReplay(script);
        ASSERT_EQ(r.status, 0) << r.errors;
        ASSERT_FALSE(r.lines.empty());
        EXPECT_EQ(r.lines.back(), "{\"t\":20,\"event\":\"exit\"}") << script;
    }
}

TEST(Closing, TheWindowInViewEndsTheProgramOnTheControllersNextTick) {
    auto r = runReplay("wait 20\nclose F1\nwait 5\n");
    ASSERT_EQ(r.status, 0) << r.errors;
    // Closed at t 20, the program exits at t 21, one controller tick later rather than at once.
    EXPECT_EQ(r.lines.back(), "{\"t\":21,\"event\":\"exit\"}");
}

TEST(Closing, AClosedScreenComesBackAsCreated) {
    // The music screen, closed, is created anew by the shop's next tick:
    // its load starts the start-up track again.
    auto r = runReplay("wait 20\nclose frmMain\nwait 10\ndump frmMain\n");
    ASSERT_EQ(r.status, 0) << r.errors;
    const auto commands = r.mciCommands();
    ASSERT_GE(commands.size(), 10u);
    // Commands sit at fixed places in the order they were sent, so any new MCI command earlier in
    // start-up moves these indices.
    EXPECT_EQ(commands[6], "close MIDI notify");  // the close handler
    EXPECT_EQ(commands[8], "open 01NATSUNOKOMACHI.mid alias MIDI");
    // t 30 is the close at t 20 plus the wait of 10: the track is opened again when the screen is
    // created anew.
    EXPECT_TRUE(r.has({"\"t\":30,\"event\":\"mci\",\"command\":\"open 01NATSUNOKOMACHI.mid alias MIDI\""}));
}

TEST(ReplayContract, BadLinesAndUnansweredBoxesStopWithTheirStatus) {
    // A bad line is found before anything runs, so the status is 2, the error names the line and
    // no events are written.
    auto bad = runReplay("wait 10\nclick F1.nothing\n");
    EXPECT_EQ(bad.status, 2);
    EXPECT_TRUE(contains(bad.errors, "line 2")) << bad.errors;
    EXPECT_TRUE(bad.lines.empty());  // nothing ran

    for (const char* script : {"wait x\n", "click F9.C1\n", "answer maybe\n", "shot F1\n", "dance\n"})
        EXPECT_EQ(runReplay(script).status, 2) << script;

    // A box with no answer stops the run with status 3 and its text in the errors, while
    // autoanswer on answers every box with ok.
    auto unanswered = runReplay("click F1.sp\n");
    EXPECT_EQ(unanswered.status, 3);
    EXPECT_TRUE(contains(unanswered.errors, "裏技；コルメの初期人気度が１０００になりました"));

    auto automatic = runReplay("autoanswer on\nclick F1.sp\n");
    EXPECT_EQ(automatic.status, 0);
    EXPECT_TRUE(automatic.has({"\"event\":\"box\"", "\"answer\":\"ok\""}));
}

TEST(ReplayContract, TheSameScriptAndSeedGiveTheSameOutput) {
    const std::string script = "wait 1000\nclick F1.C01\nwait 500\ndump\n";
    // Output depends only on the script and the seed, so two runs with seed 7 must give the same
    // lines.
    auto a = runReplay(script, "--seed 7");
    auto b = runReplay(script, "--seed 7");
    ASSERT_EQ(a.status, 0);
    EXPECT_EQ(a.lines, b.lines);
}

TEST(Shots, RenderTheScreensAtFifteenTwipsAPixel) {
    const testing_support::TemporaryFolder scratch;
    const std::string& folder = scratch.path;
    auto r = runReplay("wait 20\nshot F1 " + folder + "/f1.png\nclick F1.C01\nshot F2 " + folder + "/f2.png\n");
    ASSERT_EQ(r.status, 0) << r.errors;
    QImage title(QString::fromStdString(folder + "/f1.png"));
    QImage shop(QString::fromStdString(folder + "/f2.png"));
    // At 15 twips a pixel the pictures' regions follow from the inventory: x 480 and y 296 are
    // twips 7200 and 4440.
    ASSERT_EQ(title.size(), QSize(763, 548));
    ASSERT_EQ(shop.size(), QSize(541, 549));
    EXPECT_EQ(title.pixelColor(700, 300), QColor(0x22, 0xFB, 0x99));  // the title screen's ground
    EXPECT_EQ(title.pixelColor(5, 480), QColor(0xFF, 0, 0));          // the power gauge
    // Pictures where the inventory puts them (twips / 15), scaled to their widgets.
    EXPECT_GT(shareOfPictureColours(title, QRect(480, 296, 75, 38), "sp.png"), 0.95);     // the cow
    EXPECT_GT(shareOfPictureColours(title, QRect(16, 360, 35, 78), "syup.png"), 0.95);    // the traveller
    EXPECT_EQ(shop.pixelColor(530, 20), QColor(0x71, 0xCA, 0xA4));
    EXPECT_EQ(shop.pixelColor(490, 210), QColor(0xFF, 0xC0, 0x80));   // the status panel
    EXPECT_GT(shareOfPictureColours(shop, QRect(8, 272, 97, 89), "t1.png"), 0.95);        // the manager in fa
    EXPECT_GT(shareOfPictureColours(shop, QRect(208, 160, 113, 57), "sya.png"), 0.95);    // the shop
    EXPECT_GT(shareOfPictureColours(shop, QRect(184, 168, 25, 25), "Image5.png"), 0.95);  // the decoration
}

TEST(CommandLine, HelpVersionAndUnknownOptions) {
    const std::string program = NORUFEN_BINARY;
    // std::system gives a wait status; 0 means a normal exit with code 0, and WEXITSTATUS takes
    // the exit code out of it.
    EXPECT_EQ(std::system(("'" + program + "' --help >/dev/null").c_str()), 0);
    EXPECT_EQ(std::system(("'" + program + "' --version >/dev/null").c_str()), 0);
    const int unknown = std::system(("'" + program + "' --frobnicate 2>/dev/null").c_str());
    EXPECT_EQ(WEXITSTATUS(unknown), 2);
}

TEST(ReplayContract, ABoxKeptOpenLetsTheOtherTimersRun) {
    // The answer comes 300000 ms after the box opens at t 20, so the click's handler returns at t
    // 300020 while the timers go on meanwhile.
    auto r = runReplay("wait 20\nanswer ok after 300000\nclick F1.c3\ndump F2\n");
    ASSERT_EQ(r.status, 0) << r.errors;
    ASSERT_TRUE(r.has({"{\"t\":20,\"event\":\"box\""}));
    // The music loops while the box is open; the click ends 300 s later.
    EXPECT_TRUE(r.has({"\"t\":273946,\"event\":\"mci\",\"command\":\"open 01NATSUNOKOMACHI.mid alias MIDI\""}));
    EXPECT_TRUE(contains(r.lastDump(), "{\"t\":300020,\"event\":\"dump\""));
    // The second time the count is taken, ot shows it, as the timers ran while the box stayed
    // open.
    EXPECT_TRUE(contains(widgetJson(r.lastDump(), "F2", "ot"), "(2回目)"));
}

TEST(ReplayContract, StandardInputRunsLineByLineUntilABadLine) {
    const testing_support::TemporaryFolder scratch;
    const std::string& folder = scratch.path;
    // With --replay - the script comes from standard input and runs line by line, so lines before
    // a bad one do run and write their events, unlike a script given whole.
    const std::string command = std::string("printf 'wait 20\\ndump F1\\nclick F1.nowhere\\ndump\\n' | '") +
                                NORUFEN_BINARY + "' --replay - --save-dir '" + folder + "' > '" + folder +
                                "/out.txt' 2>/dev/null";
    const int status = std::system(command.c_str());
    // The bad third line still ends the program with status 2, and the dump after it never runs.
    EXPECT_EQ(WEXITSTATUS(status), 2);
    std::ifstream out(folder + "/out.txt");
    std::string text((std::istreambuf_iterator<char>(out)), std::istreambuf_iterator<char>());
    EXPECT_TRUE(contains(text, "{\"t\":20,\"event\":\"dump\""));  // the lines before ran
    EXPECT_EQ(text.find("\"frmMain\":{"), std::string::npos);    // the line after did not
}

TEST(ReplayContract, AWaitBeyondTenToTheTwelfthIsABadLine) {
    // The limit is 10^12: 1000000000001 is one over it, and 18446744073709522136 still fits in 64
    // unsigned bits but is rejected all the same.
    for (const char* line : {"wait 1000000000001", "wait 18446744073709522136", "answer ok after 1000000000001"}) {
        auto r = runReplay(std::string("wait 5\n") + line + "\n");
        EXPECT_EQ(r.status, 2) << line;
        EXPECT_TRUE(contains(r.errors, "line 2")) << r.errors;
        EXPECT_TRUE(r.lines.empty()) << "nothing runs before a bad line";
    }
}
