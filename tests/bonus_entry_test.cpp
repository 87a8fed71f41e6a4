// START, LOAD and the bonus save file.
#include <gtest/gtest.h>

#include "bonus_fixture.h"
#include "content/texts.h"
#include "game/bonus/save_file.h"
#include "game/bonus/story_table.h"

using testing_support::BonusGame;

namespace {
// The title screen's controls. The tests below click C1 for START and C2 for LOAD, and then check
// this whole set as hidden or shown.
const char* const kTitleControls[] = {"C1", "C2", "c02", "C01", "c03", "c3", "Command5"};
}

TEST(BonusStart, PutsTheTitleAwayAndOpensThePrologue) {
    BonusGame t;
    // Three ticks are 300 ms of the fake clock, so START is pressed on a title that is already
    // running.
    t.tick(3);
    t.click("C1");
    for (const char* w : kTitleControls) EXPECT_FALSE(t.shown(w)) << w;
    EXPECT_EQ(t.at("tks"), "2");
    EXPECT_EQ(t.at("sr"), content::words(bonus::kPrologueOpening));
    // START puts the prologue picture sp at Left 40000 and zeroes the money and uik.
    EXPECT_EQ(t.left("sp"), 40000);
    EXPECT_EQ(t.at("kane"), "0");
    EXPECT_EQ(t.at("uik"), "0");
    // The prologue tune is checked only after a further wait, not straight after the click.
    t.wait(1);
    EXPECT_EQ(t.midi.lastOpened(), "gr5.mid");
    t.tick(50);
    // Fifty ticks into the prologue, the travel controls still stay hidden.
    EXPECT_FALSE(t.shown("hai"));
    for (const char* w : {"Command2", "Command3", "Command4", "iwa", "kip"}) EXPECT_FALSE(t.shown(w)) << w;
    t.click("sp");  // the tricks are over
    t.click("kane");
    // No dialog appears, so neither the click on sp nor the one on kane is answered any more.
    EXPECT_TRUE(t.dialogs.shown.empty());
}

TEST(BonusLoad, ResumesAtTheSavedStepWithWhatThatStepShows) {
    // The cases bracket the edges. Command3 is hidden at 19 and shown from 20, and hap is hidden
    // at 89 and shown at 90, 100 and 217.
    const struct {
        const char* step;
        bool eat, house;
    } cases[] = {
        {"30", true, false},  {"19", false, false}, {"20", true, false}, {"89", true, false},
        {"90", true, true},   {"60", true, false},  {"100", true, true}, {"217", true, true},
    };
    for (const auto& c : cases) {
        BonusGame t;
        // The money keeps its fraction, and the blanks in front of the third field are gone once
        // it is shown in sys.
        t.saveFile(std::string("\"") + c.step + "\",\"12345.5\",\"  7\"\r\n");
        t.click("C2");
        EXPECT_EQ(t.at("tks"), c.step);
        EXPECT_EQ(t.at("kane"), "12345.5");
        EXPECT_EQ(t.at("sys"), "7");
        EXPECT_EQ(t.shown("Command3"), c.eat) << c.step;
        EXPECT_EQ(t.shown("hap"), c.house) << c.step;
        for (const char* w : {"hai", "kip", "iwa", "Command2", "Command4"}) EXPECT_TRUE(t.shown(w)) << w;
        for (const char* w : kTitleControls) EXPECT_FALSE(t.shown(w)) << w;
        // A load sets uik to 1 where START leaves it at 0, clears sr and fills paw to a width of
        // 10000.
        EXPECT_EQ(t.at("uik"), "1");
        EXPECT_EQ(t.left("sp"), 40000);
        EXPECT_EQ(t.at("sr"), "");
        EXPECT_EQ(t.power(), 10000);
    }
}

TEST(BonusLoad, ATravelStartsAtOnceWithTheChaptersTune) {
    const struct {
        const char* step;
        const char* tune;  // the first track after loading; "" none
    } cases[] = {{"30", ""}, {"60", "01battle.mid"}, {"100", "gr5.mid"}, {"155", "Stories.mid"}, {"217", "TSUKINOS.mid"}};
    for (const auto& c : cases) {
        BonusGame t;
        t.wait(20);  // the title music is on
        // One queued random value, so any draw made when travel starts is fixed.
        t.random.queued = {0.2};
        t.loadAt(c.step);
        // Counting starts after the load, so for step 30 the two ticks must send no MIDI command
        // at all.
        const auto before = t.midi.commands.size();
        t.tick(2);
        EXPECT_EQ(t.left("kip"), 9500) << c.step;  // placed, then moved
        if (*c.tune)
            EXPECT_EQ(t.midi.lastOpened(), c.tune);
        else
            EXPECT_EQ(t.midi.commands.size(), before);
    }
}

// A missing file gets its own message, while every malformed file gets the broken-data message.
TEST(BonusLoad, ABadSaveIsRefusedAndTheTitleStays) {
    const struct {
        const char* why;
        std::optional<std::string> bytes;
        const char* message;
    } cases[] = {
        {"missing", std::nullopt, "セーブデータ「ヨミネ」が見つからないか、読み込めません。"},
        {"empty", "", "セーブデータ「ヨミネ」が壊れているため、読み込めません。"},
        {"two fields", "\"30\",\"0\"\r\n", "セーブデータ「ヨミネ」が壊れているため、読み込めません。"},
        {"third not whole", "\"30\",\"0\",\"1.5\"\r\n", "セーブデータ「ヨミネ」が壊れているため、読み込めません。"},
        {"third not a number", "\"30\",\"0\",\"x\"\r\n", "セーブデータ「ヨミネ」が壊れているため、読み込めません。"},
        {"third too large", "\"30\",\"0\",\"2147483648\"\r\n", "セーブデータ「ヨミネ」が壊れているため、読み込めません。"},
        {"step not a number", "\"abc\",\"0\",\"1\"\r\n", "セーブデータ「ヨミネ」が壊れているため、読み込めません。"},
        {"unclosed quote", "\"30,\"0\",\"1\r\n", "セーブデータ「ヨミネ」が壊れているため、読み込めません。"},
        {"third on the next line", "\"30\",\"0\"\r\n\"1\"\r\n", "セーブデータ「ヨミネ」が壊れているため、読み込めません。"},
    };
    for (const auto& c : cases) {
        BonusGame t;
        if (c.bytes) t.saveFile(*c.bytes);
        t.click("C2");
        // Exactly one dialog per refusal, with this message.
        EXPECT_EQ(t.dialogs.shown, (std::vector<std::string>{c.message})) << c.why;
        for (const char* w : kTitleControls) EXPECT_TRUE(t.shown(w)) << c.why << " " << w;
        // A refused load changes nothing: tks stays 1, the money and uik stay 0 and the game
        // controls stay hidden.
        EXPECT_EQ(t.at("tks"), "1");
        EXPECT_EQ(t.at("kane"), "0");
        EXPECT_EQ(t.at("uik"), "0");
        EXPECT_FALSE(t.shown("hai"));
        EXPECT_FALSE(t.shown("Command2"));
    }
}

TEST(BonusSaveFile, ReadsWhatItWritesAndForgivesLooseSpacing) {
    // Each field is quoted, the fields are joined by commas, and the line ends with CR LF.
    EXPECT_EQ(bonus::encodeSave("155", "9000", "1"), "\"155\",\"9000\",\"1\"\r\n");
    // Decoding accepts no line end, a bare LF, blanks around fields, a fourth field (which is
    // ignored) and unquoted fields, and the third field may be negative.
    const struct {
        const char* bytes;
        const char* step;
        const char* money;
        int kept;
    } cases[] = {
        {"\"30\",\"9000\",\"1\"\r\n", "30", "9000", 1},
        {"\"30\",\"9000\",\"1\"", "30", "9000", 1},              // no line end
        {"\"30\",\"9000\",\"1\"\n", "30", "9000", 1},            // a bare line feed
        {" \"60\" , \"0\" ,\"-3\",\"extra\"\r\n", "60", "0", -3},  // blanks, a fourth field
        {"100,20000,1\r\n", "100", "20000", 1},                  // no quotes
    };
    for (const auto& c : cases) {
        const auto saved = bonus::decodeSave(c.bytes);
        // ASSERT ends the whole test at the first refused case, before saved would be
        // dereferenced.
        ASSERT_TRUE(saved) << c.bytes;
        EXPECT_EQ(saved->step, c.step);
        EXPECT_EQ(saved->money, c.money);
        EXPECT_EQ(saved->kept, c.kept);
    }
}
