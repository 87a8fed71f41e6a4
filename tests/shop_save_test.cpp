// 保存 and LOAD for the shop, from C++: the bytes, the refusals, and what a
// load restores.
#include <gtest/gtest.h>

#include <variant>

#include "game/shop/save_game.h"
#include "shop_fixture.h"

using shop_testing::ShopGame;

namespace {
// The file name under which every test here puts, reads and checks the save in the fake saves
// store.
const std::string kSaveName = "コルメ.dat";

// The answer is queued before Command5 is clicked, so the confirmation box raised during that
// click finds it waiting.
void answerSave(ShopGame& g, engine::BoxAnswer answer) {
    g.t.dialogs.answers.push_back(answer);
    g.click("Command5");
}

// A game on the title screen with a save file in place.
struct TitleWithSave {
    testing_support::TestGame t;
    // The save bytes are placed in the store before the wait and before any click, so the file is
    // already there when load() presses c02.
    explicit TitleWithSave(const std::string& bytes) {
        t.saves.files[kSaveName] = bytes;
        t.wait(20);
    }
    // Presses c02 on F1, the button the load tests use to load the save.
    void load() { t.game->click("F1", "c02"); }
    // Returns the caption of a label on F2, so g["kane"] reads the restored text.
    std::string operator[](const char* label) { return t.caption("F2", label); }
    bool shown(const char* widget) { return t.screen("F2").widget(widget).visible(); }
};
}  // namespace

// The first check shows the writer's format: eight values, comma-separated, ending in CRLF. Line
// ends may stand in for commas, trailing blank lines are ignored, and spaces or a plus sign around
// a number are allowed. A read is refused for seven or nine fields, an empty field, a fraction,
// letters, a space inside a number, a doubled sign, or a value one past either end of the 32-bit
// signed range (2147483648, -2147483649).
TEST(SaveFile, ReadsEightWholeNumbersSeparatedByCommasOrLineEnds) {
    const shop::SavedValues fresh = {1, 0, 500, 0, 500, 0, 2000, 300};
    EXPECT_EQ(shop::saveFileText(fresh), "1,0,500,0,500,0,2000,300\r\n");
    const struct {
        const char* text;
        // An empty optional marks text that must be refused; otherwise it holds the exact values
        // the read must return.
        std::optional<shop::SavedValues> values;  // none: refused
    } cases[] = {
        {"1,0,500,0,500,0,2000,300\r\n", fresh},
        {"1,0,500,0,500,0,2000,300", fresh},
        {"1,0,500,0,500,0,2000,300\n\n", fresh},
        {" 1, 0,500,0,500,0,2000,+300 \r\n", fresh},
        {"1\r\n0\r\n500\r\n0\r\n500\r\n0\r\n2000\r\n300\r\n", fresh},
        {"-2147483648,2147483647,0,0,0,0,-5,0\r\n",
         shop::SavedValues{-2147483648, 2147483647, 0, 0, 0, 0, -5, 0}},
        {"", {}},
        {"1,0,500,0,500,0,2000\r\n", {}},
        {"1,0,500,0,500,0,2000,300,7\r\n", {}},
        {"1,0,500,0,500,0,2000,,300\r\n", {}},
        {"1,0,500,0,500,0,2000,2.5\r\n", {}},
        {"1,0,500,0,500,0,2000,abc\r\n", {}},
        {"1,0,500,0,500,0,2147483648,300\r\n", {}},
        {"1,0,500,0,500,0,-2147483649,300\r\n", {}},
        {"1,0,500,0,500,0,2000,3 00\r\n", {}},
        {"1,0,500,0,500,0,2000,+-300\r\n", {}},
        {"\xEF\xBC\x91,0,500,0,500,0,2000,300\r\n", {}},
    };
    for (const auto& c : cases) {
        const auto read = shop::readSaveFileText(c.text);
        if (c.values) {
            // ASSERT rather than EXPECT, so the test stops before std::get could throw on the
            // wrong alternative.
            ASSERT_TRUE(std::holds_alternative<shop::SavedValues>(read)) << c.text;
            EXPECT_EQ(std::get<shop::SavedValues>(read), *c.values) << c.text;
        } else {
            ASSERT_TRUE(std::holds_alternative<shop::Refusal>(read)) << c.text;
            // Whatever the cause, every refusal message must contain the same cannot-read phrase.
            EXPECT_NE(std::get<shop::Refusal>(read).message.find("読み込めません"), std::string::npos);
        }
    }
}

// Answering No leaves the store empty and shows only the question. Answering Yes writes the fresh
// game's values.
TEST(Save, AsksThenWritesTheEightValuesRoundedHalfToEven) {
    ShopGame g;
    answerSave(g, engine::BoxAnswer::No);
    EXPECT_TRUE(g.t.saves.files.empty());
    EXPECT_EQ(g.boxes(), std::vector<std::string>{
                             "保存しますか(保存ファイル名「コルメ」)前回のセーブデータの上から上書きします。"});
    answerSave(g, engine::BoxAnswer::Yes);
    EXPECT_EQ(g.t.saves.files[kSaveName], "1,0,500,0,500,0,2000,300\r\n");
    // Each label is rounded half to even before writing, in the order tks, itks, sys, sd, bd, td,
    // kane, nink. So sys 2.5 gives 2, bd 3.5 gives 4, kane 1977.5 gives 1978, td -2.5 gives -2 and
    // itks 102.5 gives 102.
    g.set({{"sys", "2.5"}, {"bd", "3.5"}, {"kane", "1977.5"}, {"td", "-2.5"}, {"nink", "-1500"}, {"itks", "102.5"}});
    answerSave(g, engine::BoxAnswer::Yes);
    EXPECT_EQ(g.t.saves.files[kSaveName], "1,102,2,0,4,-2,1978,-1500\r\n");
    EXPECT_EQ(g.boxes().size(), 3u);  // nothing shown after a save
}

// Each row sets the outcome the store reports for the write, then checks the file left behind and
// the second box. The message may say the old save is kept only when one existed and the write did
// not replace it. After SavedUnconfirmed the file holds the new values, so that claim must be
// absent.
TEST(Save, ThePlayerIsToldTruthfullyWhetherTheOldSaveIsStillThere) {
    const struct {
        engine::SaveOutcome outcome;
        const char* before;  // the save already there, or none
        const char* after;   // the save left behind, or none
        const char* says;
        bool saysOldKept;
    } cases[] = {
        {engine::SaveOutcome::NotSaved, "old", "old", "前回のセーブデータはそのまま残っています。", true},
        // Nothing was saved before: there is no earlier save to speak of.
        {engine::SaveOutcome::NotSaved, nullptr, nullptr, "保存先に書き込めません。", false},
        // In place, but the disk did not confirm it: the old save is gone.
        {engine::SaveOutcome::SavedUnconfirmed, "old", "1,0,500,0,500,0,2000,300\r\n",
         "保存しましたが、ディスクへの書き込みを確認できませんでした。", false},
    };
    for (const auto& c : cases) {
        // A fresh game per row, so files and boxes from one outcome cannot carry into the next.
        ShopGame g;
        if (c.before) g.t.saves.files[kSaveName] = c.before;
        g.t.saves.outcome = c.outcome;
        answerSave(g, engine::BoxAnswer::Yes);
        if (c.after) EXPECT_EQ(g.t.saves.files[kSaveName], c.after);
        else EXPECT_EQ(g.t.saves.files.count(kSaveName), 0u);
        // Exactly two boxes: the question and the report of what happened.
        ASSERT_EQ(g.boxes().size(), 2u);
        EXPECT_NE(g.boxes()[1].find(c.says), std::string::npos) << g.boxes()[1];
        // Checked apart from the expected text, so a message that adds the kept phrase where it is
        // false still fails.
        EXPECT_EQ(g.boxes()[1].find("そのまま残っています") != std::string::npos, c.saysOldKept) << g.boxes()[1];
    }
}

TEST(Save, RefusesValuesBeyondThirtyTwoBitsAndKeepsTheOldFile) {
    // Each money value cannot become a 32-bit int after rounding. For example, 2147483647.5 rounds
    // half to even to 2147483648, one past the top. In every case the old file stays untouched,
    // and the message quotes the value exactly as it stood in the label.
    for (const char* money : {"2147483648", "2147483647.5", "-2147483649", "1E+20", "abc"}) {
        ShopGame g;
        g.t.saves.files[kSaveName] = "old";
        g.set({{"kane", money}});
        answerSave(g, engine::BoxAnswer::Yes);
        EXPECT_EQ(g.t.saves.files[kSaveName], "old") << money;
        ASSERT_EQ(g.boxes().size(), 2u) << money;
        EXPECT_EQ(g.boxes()[1], std::string("保存できませんでした。資金の値（") + money +
                                    "）はセーブデータに書き込めません。前回のセーブデータはそのまま残っています。");
    }
    ShopGame first;  // no earlier save: nothing is said of one
    first.set({{"kane", "abc"}});
    answerSave(first, engine::BoxAnswer::Yes);
    ASSERT_EQ(first.boxes().size(), 2u);
    EXPECT_EQ(first.boxes()[1], "保存できませんでした。資金の値（abc）はセーブデータに書き込めません。");
    ShopGame edge;
    edge.set({{"kane", "2147483646.5"}, {"nink", "-2147483648.5"}});  // half to even: still inside
    answerSave(edge, engine::BoxAnswer::Yes);
    // 2147483646.5 rounds to the even 2147483646, and -2147483648.5 to the even -2147483648, the
    // lowest int, so both are written.
    EXPECT_EQ(edge.t.saves.files[kSaveName], "1,0,500,0,500,0,2147483646,-2147483648\r\n");
}

// Each row loads a file and checks the screen it leaves. The rows with first values 60 and 61
// share every other value, so their different oh captions come from the first value alone. Rows
// with itks 313 or 9899 get siro, the #004080 background and the 邪水 captions, while those up to
// 218 keep miti and 聖水. Label6, sd and Command6 are hidden only in the row with itks 6.
TEST(Load, RestoresTheValuesAndTheLookOfAStoryGame) {
    const struct {
        const char* file;
        const char* music;  // the request posted, "0" for none
        bool castle, medicineBoxes;
    } cases[] = {
        {"10,6,400,0,450,80,5000,310\r\n", "1", false, false},
        {"31,77,400,20,450,80,5000,310\r\n", "1", false, true},
        {"60,104,400,20,450,80,5000,310\r\n", "0", false, true},
        {"61,104,400,20,450,80,5000,310\r\n", "3", false, true},
        {"120,218,400,20,450,80,5000,310\r\n", "0", false, true},
        {"121,313,400,20,450,80,5000,310\r\n", "2", true, true},
        {"130,9899,400,20,450,80,5000,310\r\n", "2", true, true},
    };
    for (const auto& c : cases) {
        TitleWithSave g(c.file);
        g.load();
        EXPECT_EQ(g.t.game->isShown("F2"), true) << c.file;
        EXPECT_EQ(g.t.game->isShown("F1"), false) << c.file;
        EXPECT_EQ(g["oh"], c.music) << c.file;
        // After any load li shows kResumeLine, Command4 and fa are visible, and fa shows picture
        // t1.
        EXPECT_EQ(g["li"], content::words(shop::kResumeLine));
        EXPECT_TRUE(g.shown("Command4"));
        EXPECT_TRUE(g.shown("fa"));
        EXPECT_EQ(g.t.screen("F2").picture("fa").picture(), "t1");
        EXPECT_EQ(g.shown("siro"), c.castle) << c.file;
        EXPECT_EQ(g.shown("miti"), !c.castle) << c.file;
        EXPECT_EQ(g.t.screen("F2").button("Command2").caption(), c.castle ? "邪水仕入れ" : "聖水仕入れ");
        EXPECT_EQ(g["Label3"], c.castle ? "邪水" : "聖水");
        EXPECT_EQ(engine::toHex(g.t.screen("F2").background()), c.castle ? "#004080" : "#71CAA4") << c.file;
        for (const char* widget : {"Label6", "sd", "Command6"}) EXPECT_EQ(g.shown(widget), c.medicineBoxes) << c.file;
    }
    // Negative and odd values show that load copies each field into its label as written; the
    // pairs below fix which field goes to which label.
    TitleWithSave g("-3,102,2,-7,4,-2,-1978,5\r\n");
    g.load();
    const std::pair<const char*, const char*> restored[] = {{"tks", "-3"}, {"itks", "102"}, {"sys", "2"},
                                                            {"sd", "-7"},  {"bd", "4"},      {"td", "-2"},
                                                            {"kane", "-1978"}, {"nink", "5"}};
    for (const auto& [label, caption] : restored) EXPECT_EQ(g[label], caption) << label;
}

TEST(Load, AGameSavedAfterTheCastleLeftComesBackWithoutIt) {
    // With itks 517 or 549 the load hides siro, tks and miti2, shows miti and uses #71CAA4. Label3
    // still reads 邪水. With itks 516, siro and tks are still shown.
    for (const char* file : {"181,517,0,0,0,50,300000,2000\r\n", "181,549,0,0,0,50,300000,2000\r\n"}) {
        TitleWithSave g(file);
        g.load();
        EXPECT_FALSE(g.shown("siro")) << file;
        EXPECT_FALSE(g.shown("tks")) << file;
        EXPECT_TRUE(g.shown("miti")) << file;
        EXPECT_FALSE(g.shown("miti2")) << file;
        EXPECT_EQ(engine::toHex(g.t.screen("F2").background()), "#71CAA4") << file;
        EXPECT_EQ(g["Label3"], "邪水") << file;  // the evil water stays on the shelf
    }
    TitleWithSave before("181,516,0,0,0,50,300000,2000\r\n");  // the castle is still there
    before.load();
    EXPECT_TRUE(before.shown("siro"));
    EXPECT_TRUE(before.shown("tks"));
}

// What the castle's scenes change on the shop screen, written out.
std::string castleLook(engine::Screen& shop) {
    // Background, four visibilities and two captions are joined into one string. A single
    // EXPECT_EQ then compares every castle-related part of the screen, and a failure prints all of
    // it.
    std::string look = "ground " + engine::toHex(shop.background());
    for (const char* widget : {"siro", "miti", "miti2", "tks"})
        look += std::string(" ") + widget + (shop.widget(widget).visible() ? " shown" : " hidden");
    return look + " " + shop.button("Command2").caption() + " " + shop.label("Label3").caption();
}

// The game plays from itks 301 with tks 121, then saves and loads the file into a fresh title
// game. The two looks are compared twice: once after the castle lands at 313, once after it leaves
// at 516.
TEST(Load, ResumesWithTheLookTheCastleScenesLeft) {
    ShopGame played;
    played.set({{"tks", "121"}, {"itks", "301"}});
    // Each call saves the current state again, overwriting the file, then loads that file into its
    // own TitleWithSave.
    const auto lookAfterSavingAndLoading = [&played] {
        answerSave(played, engine::BoxAnswer::Yes);
        TitleWithSave resumed(played.t.saves.files[kSaveName]);
        resumed.load();
        return castleLook(resumed.t.screen("F2"));
    };
    // At most 20 presses, stopping as soon as itks reads 313; the ASSERT then stops the test if
    // the walk never got there.
    for (int press = 0; press < 20 && played["itks"] != "313"; ++press) played.click("Command8");
    ASSERT_EQ(played["itks"], "313");  // the castle has landed and the evil water is on the shelf
    EXPECT_EQ(lookAfterSavingAndLoading(), castleLook(played.shop()));
    played.set({{"itks", "516"}});
    played.click("Command8");  // the castle leaves
    EXPECT_EQ(lookAfterSavingAndLoading(), castleLook(played.shop()));
}

TEST(Load, AFreeGameComesBackInTheFreeModeColourAndView) {
    // itks 9900 loads with the #22FB99 background, no siro and oh "0". The earlier test with 9899
    // gets the castle, so 9900 is where this look begins.
    TitleWithSave g("130,9900,400,20,450,80,5000,310\r\n");
    g.load();
    EXPECT_EQ(engine::toHex(g.t.screen("F2").background()), "#22FB99");
    EXPECT_FALSE(g.shown("siro"));
    EXPECT_EQ(g["oh"], "0");
    TitleWithSave f("10,9999,400,20,450,80,5000,310\r\n");
    f.load();
    EXPECT_TRUE(f.shown("li"));  // until the next tick
    f.t.wait(10);
    // After wait(10) li is hidden, and so are fa and Command8; Command4 stays visible.
    EXPECT_FALSE(f.shown("li"));
    EXPECT_FALSE(f.shown("fa"));
    EXPECT_FALSE(f.shown("Command8"));
    EXPECT_TRUE(f.shown("Command4"));
}

// Four cases: no file, three fields, a fractional last value, and kane out of range. Each must
// show exactly one dialog with its own reason. F1 stays up, F2 stays hidden, and F2 keeps tks 1,
// kane 2000 and oh 0, so a failed load applies nothing.
TEST(Load, RefusesAMissingOrDamagedSaveAndChangesNothing) {
    const struct {
        std::optional<std::string> file;
        std::string message;
    } cases[] = {
        {std::nullopt, "セーブデータ「コルメ」が見つからないか、読み込めません。"},
        {"1,2,3\r\n", "セーブデータ「コルメ」が壊れているため、読み込めません（数値が８個そろっていません）。"},
        {"1,0,500,0,500,0,2000,3.5\r\n",
         "セーブデータ「コルメ」が壊れているため、読み込めません（人気度が整数ではありません）。"},
        {"1,0,500,0,500,0,9999999999,3\r\n",
         "セーブデータ「コルメ」が壊れているため、読み込めません（資金の値が大きすぎます）。"},
    };
    for (const auto& c : cases) {
        // A bare TestGame rather than TitleWithSave, because the first case needs no file in the
        // store at all.
        testing_support::TestGame t;
        if (c.file) t.saves.files[kSaveName] = *c.file;
        t.wait(20);
        t.game->click("F1", "c02");
        EXPECT_EQ(t.dialogs.shown, std::vector<std::string>{c.message});
        EXPECT_TRUE(t.game->isShown("F1"));
        EXPECT_FALSE(t.game->isShown("F2"));
        EXPECT_EQ(t.caption("F2", "tks"), "1");
        EXPECT_EQ(t.caption("F2", "kane"), "2000");
        EXPECT_EQ(t.caption("F2", "oh"), "0");
        EXPECT_TRUE(t.screen("F1").button("C1").visible());
    }
}
