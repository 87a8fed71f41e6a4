// The bonus story: the ▼ button's order of tests, the chains into the
// chapter starts, the chapter starts with their save, and the lines.
#include <gtest/gtest.h>

#include <map>

#include "bonus_fixture.h"
#include "game/bonus/story_table.h"
#include "game/bonus/travel_tables.h"
#include "support/text_fit.h"

using testing_support::BonusGame;

namespace {
// Text of the only box a chapter start raises; dialogs.shown records the text of each box in the
// order shown.
const std::string kSavePrompt = "保存しますか(保存ファイル名「ヨミネ」)";
const std::vector<std::string> kTags = {"商人：", "住民：", "本：", "宿屋の人：", "？："};
}  // namespace

// Each case dirties sr, suz, mn, paw's width, syup's Left and the scene and action widgets before
// the press. The assertions can then tell which of them the chapter start resets and which it
// leaves.
TEST(ChapterStart, ReadiesTheNextLegStopsTheTickAndSavesTheStepItLeaves) {
    const struct {
        const char* pressedAt;  // 25 itself, or the scene's last line that leads there
        const char* stepAfter;
        bool restartsWalk, showsHouse;
    } cases[] = {
        {"25", "30", true, false},   {"56", "60", true, false},    {"97", "100", true, true},
        {"154", "155", false, false}, {"216", "217", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pressedAt);
        BonusGame t;
        // The second argument reappears as the save's second field, so "9000" has to come back
        // unchanged in the file written below.
        t.loadAt(c.pressedAt, "9000");
        t.tick(3);
        t.set("sr", "最後の台詞");
        t.set("suz", "7");
        t.set("mn", "2");
        // power() follows paw's width: the second-press test sets 8000 and reads back 8000. Here
        // 6000 should be reset to 10000.
        t.f1().label("paw").setWidth(6000);
        t.f1().picture("syup").setLeft(7000);
        for (const char* w : {"ham", "tsb", "tsd", "tsab", "tse"}) t.f1().widget(w).setVisible(true);
        for (const char* w : {"Command2", "Command3", "Command4", "syonp"}) t.f1().widget(w).setVisible(false);
        t.dialogs.answers = {engine::BoxAnswer::Yes};
        t.click("Command1");

        EXPECT_EQ(t.dialogs.shown, std::vector<std::string>{kSavePrompt});
        // The step saved is the one the chapter start moves to; a press at 97, for example, saves
        // "100", not "97".
        EXPECT_EQ(t.saves.files["ヨミネ.dat"], "\"" + std::string(c.stepAfter) + "\",\"9000\",\"1\"\r\n");
        EXPECT_EQ(t.at("tks"), c.stepAfter);
        // Interval 0 means the tick is stopped until the player acts.
        EXPECT_EQ(t.interval(), 0);
        // The scene's last line stays: the one before, or the one this press wrote.
        EXPECT_EQ(t.at("sr") == "最後の台詞", c.pressedAt == std::string("25") || c.pressedAt == std::string("56"));
        EXPECT_EQ(t.power(), 10000);
        EXPECT_EQ(t.left("syup"), 240);
        EXPECT_EQ(t.at("uik"), "1");
        for (const char* w : {"ham", "tsb", "tsd", "tsab", "tse"}) EXPECT_FALSE(t.shown(w)) << w;
        for (const char* w : {"Command2", "Command3", "Command4", "syonp"}) EXPECT_TRUE(t.shown(w)) << w;
        // Only the first three legs (30, 60, 100) put suz back to 1 and mn back to 0; 155 and 217
        // keep what was set before the press.
        EXPECT_EQ(t.at("suz"), c.restartsWalk ? "1" : "7");
        EXPECT_EQ(t.at("mn"), c.restartsWalk ? "0" : "2");
        // hap shows on every leg past step 90, so 100, 155 and 217 all show it, whatever the
        // case's own flag says.
        EXPECT_EQ(t.shown("hap"), c.showsHouse || std::stoi(c.stepAfter) > 90);

        // Nothing moves until the player does; eating does not count.
        const int tree = t.left("kip");
        t.tick(10);
        t.click("Command3");
        t.tick(10);
        EXPECT_EQ(t.left("kip"), tree);
        t.click("Command4");
        EXPECT_EQ(t.interval(), 100);
    }
}

// The files are cleared so that only a file this press writes could be found; declining still
// advances to 30 after the one prompt.
TEST(ChapterStart, AnswerNoWritesNothing) {
    BonusGame t;
    t.loadAt("25", "9000");
    t.saves.files.clear();
    t.dialogs.answers = {engine::BoxAnswer::No};
    t.click("Command1");
    EXPECT_EQ(t.at("tks"), "30");
    EXPECT_TRUE(t.saves.files.empty());
    EXPECT_EQ(t.dialogs.shown, std::vector<std::string>{kSavePrompt});
}

// Between presses paw's width goes to 8000. A repeated chapter start shows a second prompt, stops
// the tick again and resets power to 10000. A plain press at 30, 60 or 100 only restarts the tick
// and keeps 8000, because those steps count as travel.
TEST(ChapterStart, ASecondPressRepeatsItOnlyAt155And217) {
    const struct {
        const char* pressedAt;
        bool repeats;
    } cases[] = {{"25", false}, {"56", false}, {"97", false}, {"154", true}, {"216", true}};
    for (const auto& c : cases) {
        BonusGame t;
        t.loadAt(c.pressedAt);
        t.click("Command1");
        t.f1().label("paw").setWidth(8000);
        t.click("Command1");
        EXPECT_EQ(t.dialogs.shown.size(), c.repeats ? 2u : 1u) << c.pressedAt;
        EXPECT_EQ(t.interval(), c.repeats ? 0 : 100);
        EXPECT_EQ(t.power(), c.repeats ? 10000 : 8000);
    }
}

// From 24 one press shows the merchant's line at 25 with ksup shown and raises no box; only the
// next press runs the chapter start and its single prompt.
TEST(StoryButton, TheMerchantsLastLineWaitsForItsOwnPressBeforeTheChapterStart) {
    BonusGame t;
    t.loadAt("24");
    t.click("Command1");
    EXPECT_EQ(t.at("tks"), "25");
    EXPECT_TRUE(t.dialogs.shown.empty());
    EXPECT_TRUE(t.shown("ksup"));
    // rfind(prefix, 0) == 0 is a starts-with test: the line begins with the merchant's tag.
    EXPECT_EQ(t.at("sr").rfind("商人：", 0), 0u);
    t.click("Command1");
    EXPECT_EQ(t.at("tks"), "30");
    EXPECT_EQ(t.dialogs.shown.size(), 1u);
}

// Each list holds the tks caption after each press. 20 stays at 20 because an arrival waits for
// the tick. 25 leads to 30, which a further press leaves alone. 240 jumps to 271, and 288 is the
// end, which a press no longer moves.
TEST(StoryButton, WalksEachSceneStepByStep) {
    const struct {
        const char* from;
        std::vector<std::string> steps;  // after each press
    } scenes[] = {
        {"2", {"3", "4", "5", "6"}},
        {"20", {"20"}},  // an arrival's own step waits for the tick
        {"21", {"22", "23", "24", "25", "30", "30"}},
        {"50", {"51", "52", "53", "54", "55", "56", "60"}},
        {"90", {"91", "92", "93", "94", "95", "96", "97", "100"}},
        {"150", {"151", "152", "153", "154", "155"}},
        {"210", {"211", "212", "213", "214", "215", "216", "217"}},
        {"240", {"271", "272", "273", "274", "275", "276", "277", "280", "281", "282", "283", "284", "285",
                 "286", "287", "288", "288"}},
    };
    for (const auto& scene : scenes) {
        BonusGame t;
        t.loadAt(scene.from);
        // The timer is stopped so that only presses, never ticks, move the step.
        t.f1().timer("Timer1").setInterval(0);
        std::vector<std::string> seen;
        for (std::size_t i = 0; i < scene.steps.size(); ++i) {
            // The No answer is queued again before every press because a box consumes it; any
            // chapter-start prompt on the way is declined.
            t.dialogs.answers = {engine::BoxAnswer::No};
            t.click("Command1");
            seen.push_back(t.at("tks"));
        }
        EXPECT_EQ(seen, scene.steps) << scene.from;
        // At the story's end sr is empty.
        if (std::string(scene.from) == "240") {
            EXPECT_EQ(t.at("sr"), "");
        }
    }
}

// Step 1 is the fresh game's title. 6 and 120 are travel. In each, a press changes neither the
// step nor sr, and it sets the interval back to 100 from the 0 set just before.
TEST(StoryButton, OnTheTitleAndWhileTravellingItOnlyRestartsTheTick) {
    for (const char* step : {"1", "6", "120"}) {
        BonusGame t;
        if (std::string(step) != "1") t.loadAt(step);
        t.tick(2);
        t.f1().timer("Timer1").setInterval(0);
        const std::string line = t.at("sr");
        t.click("Command1");
        EXPECT_EQ(t.at("tks"), step);
        EXPECT_EQ(t.at("sr"), line);
        EXPECT_EQ(t.interval(), 100);
    }
}

TEST(StoryButton, TheMerchantWalkOffAndTheScenePictures) {
    BonusGame t;
    t.loadAt("210");
    t.f1().timer("Timer1").setInterval(0);
    // tsb is made visible first so that the grin at 211 can be seen replacing it.
    t.f1().picture("tsb").setVisible(true);
    auto press = [&] { t.click("Command1"); };
    press();  // 210
    press();  // 211: the grin
    EXPECT_TRUE(t.shown("tsa"));
    EXPECT_FALSE(t.shown("tsb"));
    press();  // 212
    // The traveller walks off in two presses, Left 4000 then 7000, and is hidden at 214.
    EXPECT_EQ(t.left("syup"), 4000);
    press();  // 213
    EXPECT_EQ(t.left("syup"), 7000);
    EXPECT_TRUE(t.shown("tsc"));
    EXPECT_FALSE(t.shown("tsa"));
    press();  // 214
    EXPECT_TRUE(t.shown("tsd"));
    EXPECT_FALSE(t.shown("syup"));
    press();  // 215
    EXPECT_TRUE(t.shown("tse"));
    EXPECT_FALSE(t.shown("tsc"));
}

// What the story's lines are: the spoken ones carry their speaker's tag,
// the narration none, and every widget the table names is on the screen.
TEST(StoryTable, LinesCarryTheirSpeakersTags) {
    // Steps with a speaker, mapped to the tag that must open their line; any step not listed must
    // have no full-width colon at all.
    const std::map<double, std::string> tagged = {
        {21, "商人："},  {23, "商人："},  {24, "商人："},  {53, "本："},    {54, "本："},
        {90, "住民："},  {91, "住民："},  {92, "住民："},  {93, "住民："},  {151, "商人："},
        {152, "商人："}, {153, "商人："}, {211, "商人："}, {212, "商人："}, {213, "商人："},
        {214, "商人："}, {215, "商人："}, {216, "商人："}, {240, "宿屋の人："}, {274, "宿屋の人："},
        {275, "宿屋の人："}, {276, "宿屋の人："}, {281, "？："}, {282, "？："}, {284, "？："},
    };
    for (const bonus::StoryStep& row : bonus::storySteps()) {
        // Rows without a line, or with an empty one, are skipped.
        if (!row.line || row.line->empty()) continue;
        const std::string line(*row.line);
        auto it = tagged.find(row.step);
        if (it != tagged.end()) {
            EXPECT_EQ(line.rfind(it->second, 0), 0u) << row.step << " " << line;
            // No second colon after the tag, so each line has one speaker.
            EXPECT_EQ(line.find("：", it->second.size()), std::string::npos) << line;
        } else {
            EXPECT_EQ(line.find("："), std::string::npos) << row.step << " " << line;
        }
    }
    // unknownWidgets returns the names that no screen has, so an empty list means every widget the
    // story table touches exists.
    EXPECT_EQ(content::unknownWidgets(bonus::storyWidgetNames()), std::vector<std::string>{});
}

TEST(StoryTable, EveryLineFitsTheStoryLabel) {
    // Beside the table rows, the check covers the prologue opening, the eat line, the demon-cow
    // line, each arrival line and each crash line. Each must fit F1's sr label.
    std::vector<std::string> lines = {content::wordsCopy(bonus::kPrologueOpening), "回復", "逆に食されそうになってしまった"};
    for (const bonus::StoryStep& row : bonus::storySteps())
        if (row.line) lines.emplace_back(*row.line);
    for (const bonus::Arrival& scene : bonus::arrivals()) lines.emplace_back(scene.line);
    for (const bonus::ObstacleTest& test : bonus::obstacleTests()) lines.emplace_back(test.crash);
    for (const std::string& line : lines) EXPECT_TRUE(testing_support::fitsLabel("F1", "sr", line)) << line;
}
