// The bonus game through the real program, headless: START and LOAD from
// the title, the save file on disk, a save that cannot be written, and a
// game lost for want of power.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/replay_process.h"

using testing_support::runReplay;
using testing_support::TemporaryFolder;
using testing_support::widgetJson;

namespace {

bool contains(const std::string& text, const std::string& piece) { return text.find(piece) != std::string::npos; }

// The save goes into the folder handed to the program, and std::ios::binary keeps the CRLF ending
// exactly as given, so the bytes on disk match the strings that later tests compare with.
void putSave(const TemporaryFolder& folder, const std::string& bytes) {
    std::ofstream(folder.path + "/ヨミネ.dat", std::ios::binary) << bytes;
}

// Reads raw bytes through rdbuf, so quotes and the CRLF ending survive and the byte-for-byte
// comparisons see exactly what the program wrote.
std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

}  // namespace

// After the START press the tks caption reads 2 and C1 is hidden; the wait lets the title run for
// a while before the press.
TEST(BonusReplay, StartOpensThePrologueAtStepTwo) {
    auto r = runReplay("wait 500\nclick F1.C1\ndump F1\n");
    ASSERT_EQ(r.status, 0) << r.errors;
    EXPECT_TRUE(contains(widgetJson(r.lastDump(), "F1", "tks"), "\"caption\":\"2\""));
    EXPECT_TRUE(contains(widgetJson(r.lastDump(), "F1", "C1"), "\"visible\":false"));
}

TEST(BonusReplay, LoadShowsEatAfterStep19AndTheHouseAfter89) {
    // The cases sit on either side of each boundary: Command3 appears from step 20 (19 and 20) and
    // hap from step 90 (89 and 90).
    const struct {
        const char* step;
        bool eat, house;
    } cases[] = {{"19", false, false}, {"20", true, false}, {"89", true, false}, {"90", true, true}};
    for (const auto& c : cases) {
        // A fresh folder per case, so one case's save can never be read by the next.
        TemporaryFolder folder;
        // The save is three quoted fields and a CRLF; for step "20" it reads
        // "\"20\",\"30000\",\"1\"\r\n", and the test expects 30000 to come back as the kane
        // caption.
        putSave(folder, std::string("\"") + c.step + "\",\"30000\",\"1\"\r\n");
        auto r = runReplay("click F1.C2\ndump F1\n", "", folder.path);
        ASSERT_EQ(r.status, 0) << r.errors;
        const std::string dump = r.lastDump();
        EXPECT_TRUE(contains(widgetJson(dump, "F1", "tks"), std::string("\"caption\":\"") + c.step + "\"")) << c.step;
        EXPECT_TRUE(contains(widgetJson(dump, "F1", "kane"), "\"caption\":\"30000\""));
        EXPECT_EQ(contains(widgetJson(dump, "F1", "Command3"), "\"visible\":true"), c.eat) << c.step;
        EXPECT_EQ(contains(widgetJson(dump, "F1", "hap"), "\"visible\":true"), c.house) << c.step;
    }
}

// From step 24 the first Command1 shows the last line at 25, and the second reaches the chapter
// start at 30. The queued yes answers its prompt, and only the step field of the file changes,
// from 24 to 30.
TEST(BonusReplay, TheChapterStartWritesTheSaveFileByteForByte) {
    TemporaryFolder folder;
    putSave(folder, "\"24\",\"9000\",\"1\"\r\n");
    auto r = runReplay("click F1.C2\nclick F1.Command1\nanswer yes\nclick F1.Command1\n", "", folder.path);
    ASSERT_EQ(r.status, 0) << r.errors;
    EXPECT_TRUE(r.has({"\"event\":\"box\"", "\"kind\":\"yesno\"", "\"title\":\"保存\"",
                       "\"text\":\"Cドライブに保存しますか(保存ファイル名「ヨミネ」)\"", "\"answer\":\"yes\""}));
    EXPECT_EQ(fileText(folder.path + "/ヨミネ.dat"), "\"30\",\"9000\",\"1\"\r\n");
}

TEST(BonusReplay, ASaveThatCannotBeWrittenSaysSoAndKeepsTheOldFile) {
    // The old save is written first, so the failed save has a file to leave alone.
    TemporaryFolder folder;
    putSave(folder, "\"24\",\"9000\",\"1\"\r\n");
    // Files may not grow at all (the test may run as root, whom no folder
    // refuses): the new save cannot be written.
    auto r = runReplay("click F1.C2\nclick F1.Command1\nanswer yes\nanswer ok\nclick F1.Command1\ndump F1\n", "",
                       folder.path, "trap '' XFSZ; ulimit -f 0;");
    ASSERT_EQ(r.status, 0) << r.errors;
    EXPECT_TRUE(r.has({"\"kind\":\"ok\"", "\"text\":\"保存できませんでした。セーブデータの保存先に書き込めません。前回のセーブデータはそのまま残っています。\""}));
    // Cutting a file down is still allowed under ulimit -f 0, so this comparison also catches a
    // save that empties the old file before its write fails.
    EXPECT_EQ(fileText(folder.path + "/ヨミネ.dat"), "\"24\",\"9000\",\"1\"\r\n");
    EXPECT_TRUE(contains(widgetJson(r.lastDump(), "F1", "tks"), "\"caption\":\"30\""));  // the game goes on
}

// No save folder is given here. The ok is queued before the click so that it dismisses the refusal
// box, and C2 stays visible because play never left the title.
TEST(BonusReplay, AMissingSaveIsRefusedOnTheTitle) {
    auto r = runReplay("answer ok\nclick F1.C2\ndump F1\n");
    ASSERT_EQ(r.status, 0) << r.errors;
    EXPECT_TRUE(r.has({"\"kind\":\"ok\"", "セーブデータ「ヨミネ」が見つからないか、読み込めません。"}));
    EXPECT_TRUE(contains(widgetJson(r.lastDump(), "F1", "C2"), "\"visible\":true"));
}

TEST(BonusReplay, ATravellerWhoNeverActsLosesAndTheProgramEnds) {
    // The seed fixes every random draw. The four Command1 presses carry play through the prologue,
    // autoanswer dismisses the empty defeat box, and the long wait gives a traveller who never
    // acts time to lose.
    auto r = runReplay("#seed 7\nclick F1.C1\nclick F1.Command1\nclick F1.Command1\nclick F1.Command1\n"
                       "click F1.Command1\nautoanswer on\nwait 60000\n");
    ASSERT_EQ(r.status, 0) << r.errors;
    ASSERT_TRUE(r.has({"\"event\":\"box\"", "\"kind\":\"ok\"", "\"text\":\"\""}));
    ASSERT_FALSE(r.lines.empty());
    // The exit event has to be the last line written, so nothing runs after the defeat box.
    EXPECT_TRUE(contains(r.lines.back(), "\"event\":\"exit\""));
}
