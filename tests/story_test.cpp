// The shop story from C++: every scene pressed through from its opening
// value, the steps that change the shop, the choices by money and
// popularity, and presses that must do nothing.
#include <gtest/gtest.h>

#include <set>

#include "content/inventory.h"
#include "game/shop/story_engine.h"
#include "support/test_game.h"
#include "support/text_fit.h"

using testing_support::TestGame;

namespace {

// A story-mode game on the shop screen, with the step counter at `step`.
struct Story {
    TestGame t;
    engine::Screen& shop;
    // Starts a story game with C01 on F1, then overwrites itks so a test can begin at any step
    // without pressing through the ones before it.
    explicit Story(const char* step = "0") : shop(t.screen("F2")) {
        t.game->click("F1", "C01");
        shop.label("itks").setCaption(step);
    }
    void press() { t.game->click("F2", "Command8"); }
    std::string caption(const char* label) { return shop.label(label).caption(); }
    bool shown(const char* widget) { return shop.widget(widget).visible(); }
    std::string face() { return shop.picture("fa").picture(); }
    void set(const char* label, const char* text) { shop.label(label).setCaption(text); }
    // Everything the player could see or the game could read on the shop screen.
    std::string snapshot() {
        // Background plus every widget's name, caption, picture and visibility, in the order
        // widgets() returns them. Two snapshots differ whenever anything on the screen changed.
        std::string all = engine::toHex(shop.background());
        for (const engine::Widget& w : shop.widgets())
            all += "|" + w.name + ":" + w.caption + ":" + w.picture + ":" + (w.visible ? "1" : "0");
        return all;
    }
};

// rfind starting at position 0 can only match at the very start, so this is a prefix test.
bool startsWith(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }

// One press of a scene: the speaker's tag (or, for a line the game quotes,
// the whole line; "" for a line without a tag), the face afterwards, the
// step counter afterwards and the music request posted ("" for none).
struct Press {
    // The itks value before the press. It is a double because some steps sit at halves such as
    // 102.5 and 500.5.
    double from;
    const char* line;
    const char* face;
    const char* to;
    // "" means the press posts no music, which the walk checks as oh staying "0".
    const char* music = "";
};

struct SceneWalk {
    const char* name;
    const char* opening;
    std::vector<Press> presses;
};

// Lines compared whole instead of by a leading tag. They are quoted by the game itself, or, like
// 一同：・・・・・・・・, have no text after a tag to check.
const char* const kQuoted[] = {"数時間後・・・・・・", "開店１００日目おめでとうございます。", "MPがたりない",
                               "一同：・・・・・・・・", "最後までプレイしてくれてありがとうございました。"};

// Three checks. An empty expectation demands a line with no full-width colon. A quoted line must
// match exactly. Any other line must start with the tag and be longer than it, so a bare tag
// fails.
void expectLine(const std::string& shown, const std::string& expected, double step) {
    if (expected.empty()) {
        EXPECT_EQ(shown.find("："), std::string::npos) << step << " carries no tag: " << shown;
        return;
    }
    for (const char* quoted : kQuoted) {
        if (expected == quoted) {
            EXPECT_EQ(shown, expected) << step;
            return;
        }
    }
    EXPECT_TRUE(startsWith(shown, expected)) << step << ": " << shown;
    EXPECT_GT(shown.size(), expected.size()) << step << " says something after its tag";
}

// Every scene walked press by press from its opening value. Halves are steps of their own, and
// some steps jump: 400 goes to 402 and 519 to 530. 549 is the last and stays at 549.
const std::vector<SceneWalk>& scenes() {
    static const std::vector<SceneWalk> walks = {
        {"opening", "0",
         {{0, "社長：", "t2", "1"},
          {1, "瀕死の戦士：", "t4", "2"},
          {2, "社長：", "t2", "3"},
          {3, "瀕死の戦士：", "t4", "4"},
          {4, "店員：", "t3", "5"},
          {5, "瀕死の戦士：", "t4", "6"}}},
        {"inspection", "70",
         {{70, "社長：", "t2", "71"},
          {71, "店員：", "t3", "72"},
          {72, "社長：", "t2", "73"},
          {73, "社長：", "t2", "74"},
          {74, "社長：", "t2", "75"},
          {75, "数時間後・・・・・・", "t1", "76"},
          {76, "店員：", "t3", "77"}}},
        {"rumour", "100",
         {{100, "店長：", "t1", "101"},
          {101, "店員：", "t3", "102"},
          {102, "社長：", "t2", "102.5"},
          {102.5, "店員：", "t3", "103"},
          {103, "社長：", "t2", "104"}}},
        {"complaint", "200",
         {{200, "店長：", "t1", "201"},
          {201, "店員：", "t3", "202"},
          {202, "社長：", "t2", "203"},
          {203, "店員：", "t3", "204"},
          {204, "社長：", "t2", "205"}}},
        {"anniversary", "210",
         {{210, "開店１００日目おめでとうございます。", "t8", "211"},
          {211, "店長：", "t1", "212"},
          {212, "最初のお客さん：", "t4", "213"},
          {213, "よろず屋の社長：", "t8", "214"},
          {214, "店長：", "t1", "215"},
          {215, "", "t4", "216"},
          {216, "よろず屋の社長：", "t8", "217"},
          {217, "店員：", "t3", "218"}}},
        {"castle", "300",
         {{300, "店員：", "t3", "301"},
          {301, "魔王：", "t5", "302", "2"},
          {302, "社長：", "t2", "303"},
          {303, "店員：", "t3", "304"},
          {304, "魔王：", "t5", "305"},
          {305, "魔王：", "t5", "306"},
          {306, "魔王：", "t5", "306.5"},
          {306.5, "社長：", "t2", "307"},
          {307, "店長：", "t1", "308"},
          {308, "魔王：", "t5", "309"},
          {309, "店員：", "t3", "310"},
          {310, "店長：", "t1", "311"},
          {311, "社長：", "t2", "312"},
          {312, "魔王の部下：", "t6", "313"}}},
        {"holy sword", "400",
         {{400, "魔王：", "t5", "402"},
          {402, "魔王の部下：", "t6", "403"},
          {403, "魔王の部下：", "t6", "404"},
          {404, "店員：", "t3", "405"},
          {405, "社長：", "t2", "406"},
          {406, "社長：", "t2", "407"},
          {407, "社長：", "t2", "408"},
          {408, "魔王の部下：", "t6", "409"},
          {409, "魔王の部下：", "t6", "410"},
          {410, "魔王：", "t5", "411"},
          {411, "社長：", "t2", "412"},
          {412, "店長：", "t1", "413"},
          {413, "社長：", "t2", "414"},
          {414, "社長：", "t2", "415"}}},
        {"settlement and showdown", "500",
         {{500, "社長：", "t2", "500.5"},
          {500.5, "店長：", "t1", "501"},
          {501, "社長：", "t2", "501.5"},
          {501.5, "店員：", "t3", "502"},
          {502, "魔王：", "t5", "503"},
          {503, "社長：", "t2", "504", "5"},
          {504, "店長：", "t1", "505"},
          {505, "魔王：", "t5", "506"},
          {506, "社長：", "t2", "507"},
          {507, "MPがたりない", "t2", "508", "6"},
          {508, "一同：・・・・・・・・", "t5", "509"},
          {509, "魔王の部下：", "t6", "510"},
          {510, "魔王：", "t5", "511"},
          {511, "魔王：", "t5", "512", "5"},
          {512, "魔王：", "t5", "513"},
          {513, "魔王：", "t5", "514"},
          {514, "魔王の部下：", "t6", "515"},
          {515, "魔王：", "t5", "516"},
          {516, "店長：", "t1", "517"},
          {517, "社長：", "t2", "518"},
          {518, "社長：", "t2", "519"},
          {519, "", "t2", "530"},
          {530, "社長：", "t2", "531"},
          {531, "勇者：", "t7", "532", "4"},
          {532, "勇者：", "t7", "533"},
          {533, "店員：", "t3", "534"},
          {534, "勇者：", "t7", "535"},
          {535, "社長：", "t3", "536"},
          {536, "勇者：", "t7", "537"},
          {537, "勇者：", "t7", "538"},
          {538, "勇者：", "t7", "539"},
          {539, "社長：", "t2", "540"},
          {540, "勇者：", "t7", "541"},
          {541, "店員：", "t3", "542"},
          {542, "勇者：", "t9", "543"},
          {543, "魔王：", "t5", "544", "4"},
          {544, "勇者：", "t7", "545"},
          {545, "", "t10", "546"},
          {546, "よろず屋の社長：", "t8", "547"},
          {547, "社長：", "t1", "548"},
          {548, "よろず屋の社長：", "t8", "549"},
          {549, "最後までプレイしてくれてありがとうございました。", "t1", "549"}}},
    };
    return walks;
}

}  // namespace

TEST(StoryScript, NamesOnlyWidgetsTheShopScreenHas) {
    EXPECT_EQ(content::unknownWidgets(shop::story::widgetsNamedByScript()), std::vector<std::string>{});
}

// Every variant of every step is checked, not only the one a walk happens to take.
TEST(StoryScript, EveryLineFitsTheDialogueLabel) {
    for (const shop::story::Step* step : shop::story::scriptInDescendingOrder())
        for (const shop::story::Variant& variant : step->variants)
            EXPECT_TRUE(testing_support::fitsLabel("F2", "li", std::string(variant.line))) << variant.line;
}

// Each value may hold only one step. Each change must land above the step's own value so one press
// performs one step. Only 549 may keep its value.
TEST(StoryScript, EveryStepMovesTheCounterUpSoAPressPerformsOneStep) {
    std::set<double> values;
    for (const shop::story::Step* step : shop::story::scriptInDescendingOrder()) {
        EXPECT_TRUE(values.insert(step->value).second) << "two steps at " << step->value;
        for (const shop::story::Variant& variant : step->variants) {
            const auto& change = variant.counter;
            if (step->value == 549) {
                EXPECT_EQ(change.kind, shop::story::CounterChange::Keep);
                continue;
            }
            // Set replaces the counter with amount; the other kind adds amount to the step's
            // value.
            const double next =
                change.kind == shop::story::CounterChange::Set ? change.amount : step->value + change.amount;
            EXPECT_GT(next, step->value) << step->value;
        }
    }
}

TEST(StoryScenes, EachPlaysFromItsOpeningToItsLastStep) {
    for (const SceneWalk& scene : scenes()) {
        SCOPED_TRACE(scene.name);
        Story s(scene.opening);
        // Large kane and nink are set first so the money and popularity choices along each walk
        // take one fixed branch.
        s.set("kane", "250000");
        s.set("nink", "1500");
        for (const Press& press : scene.presses) {
            EXPECT_FALSE(s.shown("Command4")) << "business is back before the scene ends, at " << press.from;
            // oh is reset before every press, so any music value seen afterwards was posted by
            // that press alone.
            s.set("oh", "0");
            s.press();
            expectLine(s.caption("li"), press.line, press.from);
            EXPECT_EQ(s.face(), press.face) << press.from;
            EXPECT_EQ(s.caption("itks"), press.to) << press.from;
            EXPECT_EQ(s.caption("oh"), *press.music ? press.music : "0") << press.from;
        }
        // Only a walk ending at 549 leaves Command4 hidden; every other scene gives business back.
        const bool endsTheGame = scene.presses.back().from == 549;
        EXPECT_EQ(s.shown("Command4"), !endsTheGame);
    }
}

TEST(StoryScenes, APressWhereNoStepIsChangesNothing) {
    // Values with no step. Some are scene ends (6, 77, 104, 205, 218, 313, 415). Others are gaps
    // the script skips (401 between 400 and 402; 520 and 529 between 519 and 530). The rest are
    // 0.5, 9999 and -1. Equal snapshots show the press changed nothing.
    for (const char* idle : {"6", "77", "104", "205", "218", "313", "415", "401", "520", "529", "0.5", "9999", "-1"}) {
        Story s(idle);
        const std::string before = s.snapshot();
        s.press();
        EXPECT_EQ(s.snapshot(), before) << idle;
    }
}

TEST(StoryEffects, MedicineBoxesArriveFreeOfCharge) {
    // Pressing at 76 sets sd to 500 whatever it held, leaves kane at 2000, and shows sd, Label6,
    // Command6 and Command4.
    Story s("76");
    s.set("sd", "-7");
    s.press();
    EXPECT_EQ(s.caption("sd"), "500");
    EXPECT_EQ(s.caption("kane"), "2000");
    for (const char* widget : {"sd", "Label6", "Command6", "Command4"}) EXPECT_TRUE(s.shown(widget)) << widget;
}

TEST(StoryEffects, TheRumourHidesTheFaceUntilTheManagerSpeaks) {
    Story s("100");
    // fa is hidden by hand first, to show that the press at 100 makes it visible again.
    s.shop.picture("fa").setVisible(false);
    s.press();
    EXPECT_TRUE(s.shown("fa"));
}

TEST(StoryEffects, TheCastleLandsAndLeaves) {
    // 301 lands the castle: #004080, siro and mt shown, miti and miti2 hidden. 312 hides mt but
    // keeps siro. 516 restores #71CAA4, hides siro, tks and miti2, and shows miti.
    Story s("301");
    s.press();
    EXPECT_EQ(engine::toHex(s.shop.background()), "#004080");
    for (const char* widget : {"siro", "mt"}) EXPECT_TRUE(s.shown(widget)) << widget;
    for (const char* widget : {"miti", "miti2"}) EXPECT_FALSE(s.shown(widget)) << widget;

    s.set("itks", "312");
    s.press();
    EXPECT_FALSE(s.shown("mt"));
    EXPECT_TRUE(s.shown("siro"));

    s.set("itks", "516");
    s.press();
    EXPECT_EQ(engine::toHex(s.shop.background()), "#71CAA4");
    for (const char* widget : {"siro", "tks", "miti2"}) EXPECT_FALSE(s.shown(widget)) << widget;
    EXPECT_TRUE(s.shown("miti"));
}

// At 312 the old bd stock is paid back at 25 per unit before bd becomes 500. 120 units add 3000 to
// 2000, giving 5000. -4 units take 100 from 100, giving 0. 500 units add 12500 to -12500.5, giving
// -0.5. Zero stock leaves kane unchanged.
TEST(StoryEffects, EvilWaterPaysForTheOldHolyWaterBeforeRestocking) {
    const struct {
        const char* stock;
        const char* money;
        const char* moneyAfter;
    } cases[] = {{"0", "2000", "2000"}, {"120", "2000", "5000"}, {"-4", "100", "0"}, {"500", "-12500.5", "-0.5"}};
    for (const auto& c : cases) {
        Story s("312");
        s.set("bd", c.stock);
        s.set("kane", c.money);
        s.press();
        EXPECT_EQ(s.caption("kane"), c.moneyAfter) << c.stock;
        EXPECT_EQ(s.caption("bd"), "500");
        EXPECT_EQ(s.shop.button("Command2").caption(), "邪水仕入れ");
        EXPECT_EQ(s.caption("Label3"), "邪水");
        EXPECT_TRUE(s.shown("Command4"));
    }
}

TEST(StoryEffects, TheDemonKingsResolveRaisesPopularity) {
    Story s("411");
    s.set("nink", "12.5");
    // The press at 411 adds 50 to nink, and a fraction survives: 12.5 becomes 62.5.
    s.press();
    EXPECT_EQ(s.caption("nink"), "62.5");
}

TEST(StoryEffects, NoMagicPointsHideTheFaceWhileItChanges) {
    // At 507 fa hides as the MP line appears. At 508 fa stays hidden while its picture becomes t5.
    // At 509 it shows again with t6.
    Story s("507");
    s.press();
    EXPECT_FALSE(s.shown("fa"));
    EXPECT_EQ(s.caption("li"), "MPがたりない");
    s.press();
    EXPECT_FALSE(s.shown("fa"));
    EXPECT_EQ(s.face(), "t5");
    s.press();
    EXPECT_TRUE(s.shown("fa"));
    EXPECT_EQ(s.face(), "t6");
}

TEST(StoryEffects, TheAfterwordButtonComesWithTheLastWord) {
    Story s("547");
    // kahok stays hidden after the press at 547 and appears with the press at 548.
    s.press();
    EXPECT_FALSE(s.shown("kahok"));
    s.press();
    EXPECT_TRUE(s.shown("kahok"));
}

// Step 500 counts kane of 200000 or more as collected: 200000 and 200000.5 do, 199999.5 and -3000
// do not. Either way itks moves to 500.5 and kane is left as it was.
TEST(StoryChoices, ThePresidentCountsTheQuotaCollectedFromExactly200000) {
    const struct {
        const char* money;
        const char* says;
    } cases[] = {{"200000.5", "ちゃんと集まって"}, {"200000", "ちゃんと集まって"}, {"199999.5", "集まっておらん"},
                 {"-3000", "集まっておらん"}};
    for (const auto& c : cases) {
        Story s("500");
        s.set("kane", c.money);
        s.press();
        EXPECT_NE(s.caption("li").find(c.says), std::string::npos) << c.money << ": " << s.caption("li");
        EXPECT_EQ(s.caption("itks"), "500.5");
        EXPECT_EQ(s.caption("kane"), c.money);
    }
}

// The press at 519 picks a verdict, and a press at 549 shows one ending picture. kane above 200000
// and nink above 1000 gives ed1. One above and the other below gives ed2. Either value exactly at
// 200000 or 1000, or both below, gives ed3; so 200000 with 1001 is ed3, not ed2.
TEST(StoryChoices, TheVerdictAndTheEndingGoByMoneyAndPopularity) {
    const struct {
        const char* money;
        const char* popularity;
        const char* verdict;  // a piece of the verdict's line
        const char* ending;
    } cases[] = {
        {"200001", "999", "ほかの支店とくらべると", "ed2"},
        {"199999", "1001", "届かんのでは", "ed2"},
        {"200001", "1001", "楽しみにしておれ", "ed1"},
        {"199999", "999", "一から勉強し直して", "ed3"},
        {"200000", "1001", "一から勉強し直して", "ed3"},
        {"200000", "999", "一から勉強し直して", "ed3"},
        {"200001", "1000", "一から勉強し直して", "ed3"},
        {"199999", "1000", "一から勉強し直して", "ed3"},
        {"200000", "1000", "一から勉強し直して", "ed3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.money) + " G, popularity " + c.popularity);
        Story s("519");
        s.set("kane", c.money);
        s.set("nink", c.popularity);
        s.press();
        EXPECT_NE(s.caption("li").find(c.verdict), std::string::npos) << s.caption("li");
        EXPECT_EQ(s.caption("itks"), "530");
        // Jumping to 549 skips the showdown, so the ending press reads the same kane and nink the
        // verdict used.
        s.set("itks", "549");
        s.press();
        for (const char* picture : {"ed1", "ed2", "ed3"})
            EXPECT_EQ(s.shown(picture), std::string(picture) == c.ending) << picture;
    }
}

// Presses at 549 keep itks there. Each press shows the picture its own values choose, without
// hiding earlier ones. 300000 and 2000 show ed1, the presses after nink drops to 10 add ed2, and
// ed3 never appears.
TEST(StoryChoices, EveryPressAtTheEndingShowsThePictureOfItsOwnMoment) {
    Story s("549");
    s.set("kane", "300000");
    s.set("nink", "2000");
    s.press();
    s.set("nink", "10");
    s.press();
    s.press();
    EXPECT_EQ(s.caption("itks"), "549");
    EXPECT_EQ(s.caption("li"), "最後までプレイしてくれてありがとうございました。");
    EXPECT_TRUE(s.shown("ed1"));
    EXPECT_TRUE(s.shown("ed2"));
    EXPECT_FALSE(s.shown("ed3"));
}

// Saving rounds itks half to even: 500.5 resumes at 500, 501.5 at 502, 102.5 at 102 and 306.5 at
// 306. The next press runs the step at that value, so 500 leads to 500.5 while 502 goes on to 503.
TEST(StoryResume, AGameSavedAtAHalfStepGoesOnFromTheEvenNeighbour) {
    const struct {
        const char* saved;
        const char* resumed;
        const char* nextTag;
        const char* counterAfterPress;
    } cases[] = {{"500.5", "500", "社長：", "500.5"},
                 {"501.5", "502", "魔王：", "503"},
                 {"102.5", "102", "社長：", "102.5"},
                 {"306.5", "306", "魔王：", "306.5"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved);
        Story s(c.saved);
        s.set("tks", "150");
        s.t.dialogs.answers.push_back(engine::BoxAnswer::Yes);
        s.t.game->click("F2", "Command5");

        // A separate TestGame given a copy of the saved files, so the load starts from a fresh
        // title screen.
        TestGame later;
        later.saves.files = s.t.saves.files;
        later.game->click("F1", "c02");
        engine::Screen& shop = later.screen("F2");
        EXPECT_EQ(shop.label("itks").caption(), c.resumed);
        later.game->click("F2", "Command8");
        EXPECT_TRUE(startsWith(shop.label("li").caption(), c.nextTag)) << shop.label("li").caption();
        EXPECT_EQ(shop.label("itks").caption(), c.counterAfterPress);
    }
}
