// The shop's business through the real program, headless: save files on
// disk, loading across runs, refusals, and a month of free-mode days.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/replay_process.h"

using testing_support::runReplay;
using testing_support::TemporaryFolder;
using testing_support::widgetJson;

namespace {
// Runs the real program headless through replay scripts and checks its event lines, screen dumps
// and the save file on disk. Each test gets its own temporary save folder, and some write a save
// file there before the run. The save holds eight comma-separated values ending in CRLF, in the
// order tks, itks, sys, sd, bd, td, kane, nink. A second run reads the file back, so loading is
// checked across processes. The order test splits a run's event lines at each dump, so each group
// of boxes belongs to one order.
const std::string kSaveFile = "コルメ.dat";
const std::string kSaveQuestion = "保存しますか(保存ファイル名「コルメ」)前回のセーブデータの上から上書きします。";

// Returns the whole file as bytes, or an empty string when it cannot be read.
std::string fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}
// Opening with ofstream truncates, so an existing file is replaced entirely.
void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}
bool contains(const std::string& text, const std::string& piece) { return text.find(piece) != std::string::npos; }
std::string caption(const std::string& dump, const char* widget) {
    return testing_support::captionIn(dump, "F2", widget);
}
}  // namespace

// Answering yes to the save question on Command5 writes a fresh story game's eight values.
TEST(ShopSaveReplay, AFreshGameSavesItsEightValuesByteForByte) {
    const TemporaryFolder folder;
    const std::string& saves = folder.path;
    auto r = runReplay("wait 50\nclick F1.C01\nanswer yes\nclick F2.Command5\n", "", saves);
    ASSERT_EQ(r.status, 0) << r.errors;
    EXPECT_TRUE(r.has({"\"kind\":\"yesno\"", "\"title\":\"保存\"", kSaveQuestion}));
    EXPECT_EQ(fileBytes(saves + "/" + kSaveFile), "1,0,500,0,500,0,2000,300\r\n");
    // Exactly one entry means the save was written in place, with nothing else left in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(saves), {}), 1);  // no temporary left behind

    const TemporaryFolder other;
    // Answering no must leave the folder empty.
    auto no = runReplay("wait 50\nclick F1.C01\nanswer no\nclick F2.Command5\n", "", other.path);
    EXPECT_EQ(no.status, 0);
    EXPECT_TRUE(std::filesystem::is_empty(other.path));
}

TEST(ShopSaveReplay, AFreeGameSavedAndLoadedInTheNextRunComesBackAsSaved) {
    const TemporaryFolder folder;
    const std::string& saves = folder.path;
    // Orders 3 herbs, runs three free-mode days and saves, then dumps F2 as it was saved.
    auto first = runReplay(
        "autoanswer on\nwait 50\nclick F1.Command5\nwait 20\n"
        "input 3\nclick F2.Command3\n"
        "click F2.Command4\nclick F2.Command4\nclick F2.Command4\n"
        "answer yes\nclick F2.Command5\ndump F2\n",
        "--seed 7", saves);
    ASSERT_EQ(first.status, 0) << first.errors;
    const std::string played = first.lastDump();
    const std::string bytes = fileBytes(saves + "/" + kSaveFile);
    EXPECT_TRUE(contains(bytes, ",9999,")) << bytes;
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");

    auto second = runReplay("wait 50\nclick F1.c02\ndump\nwait 10\ndump F2\n", "", saves);
    ASSERT_EQ(second.status, 0) << second.errors;
    const std::string loaded = second.lastDump();
    for (const char* label : {"tks", "itks", "sys", "sd", "bd", "td", "kane", "nink"})
        EXPECT_EQ(std::stod(caption(loaded, label)), std::nearbyint(std::stod(caption(played, label)))) << label;
    EXPECT_TRUE(contains(loaded, "\"F2\":{\"visible\":true,\"back\":\"#22FB99\""));
    EXPECT_TRUE(contains(widgetJson(loaded, "F2", "li"), "\"visible\":false"));
    EXPECT_TRUE(contains(widgetJson(loaded, "F2", "Command4"), "\"visible\":true"));
    // The first dump, taken right after loading, already shows the title hidden.
    EXPECT_TRUE(contains(second.events("dump").front(), "\"F1\":{\"visible\":false"));
}

TEST(ShopSaveReplay, NegativeValuesGoThroughLoadAndSaveUnchanged) {
    const TemporaryFolder folder;
    const std::string& saves = folder.path;
    // The negative values include −18430 as money, the seventh value.
    const std::string negative = "12,6,-3,0,-40,-25,-18430,0\r\n";
    writeFile(saves + "/" + kSaveFile, negative);
    auto r = runReplay("wait 50\nclick F1.c02\nwait 10\nanswer yes\nclick F2.Command5\ndump F2\n", "", saves);
    ASSERT_EQ(r.status, 0) << r.errors;
    EXPECT_EQ(caption(r.lastDump(), "kane"), "-18430");
    EXPECT_EQ(fileBytes(saves + "/" + kSaveFile), negative);
}

// A story save at step 313 must come back with the dark background, the castle shown, the path
// hidden, evil water in place of holy water, the boxes button shown and its own music.
TEST(ShopSaveReplay, AStoryGameAfterTheCastleComesBackDarkWithEvilWater) {
    const TemporaryFolder folder;
    const std::string& saves = folder.path;
    writeFile(saves + "/" + kSaveFile, "130,313,400,500,500,60,90000,420\r\n");
    auto r = runReplay("wait 50\nclick F1.c02\nwait 20\ndump F2\n", "", saves);
    ASSERT_EQ(r.status, 0) << r.errors;
    const std::string dump = r.lastDump();
    EXPECT_TRUE(contains(dump, "\"F2\":{\"visible\":true,\"back\":\"#004080\""));
    EXPECT_TRUE(contains(widgetJson(dump, "F2", "siro"), "\"visible\":true"));
    EXPECT_TRUE(contains(widgetJson(dump, "F2", "miti"), "\"visible\":false"));
    EXPECT_EQ(caption(dump, "Label3"), "邪水");
    EXPECT_TRUE(contains(widgetJson(dump, "F2", "Command2"), "\"caption\":\"邪水仕入れ\""));
    EXPECT_TRUE(contains(widgetJson(dump, "F2", "Command6"), "\"visible\":true"));
    EXPECT_TRUE(r.has({"\"event\":\"mci\"", "open MEIKYUU2.mid"}));
}

// Each refusal shows one OK box and keeps the title screen with the fresh game's day 1 and 2000
// money. A file that exists is left untouched. The seventh value is money and the eighth
// popularity, as the messages show.
TEST(ShopSaveReplay, BadSaveFilesAreRefusedAndTheTitleStays) {
    const struct {
        const char* bytes;  // nullptr: no file
        const char* message;
    } cases[] = {
        {nullptr, "セーブデータ「コルメ」が見つからないか、読み込めません。"},
        {"", "数値が８個そろっていません"},
        {"1,0,500,0,500,0,2000\r\n", "数値が８個そろっていません"},
        {"1,0,500,0,500,0,20x0,300\r\n", "資金が整数ではありません"},
        {"1,0,500,0,500,0,2000,4294967296\r\n", "人気度の値が大きすぎます"},
        {"\x89PNG\r\n\x1a\n", "数値が８個そろっていません"},
        {"1,0,500,0,500,0,2000,３００\r\n", "人気度が整数ではありません"},
    };
    for (const auto& c : cases) {
        const TemporaryFolder folder;
    const std::string& saves = folder.path;
        if (c.bytes) writeFile(saves + "/" + kSaveFile, c.bytes);
        auto r = runReplay("wait 50\nautoanswer on\nclick F1.c02\nwait 20\ndump\n", "", saves);
        ASSERT_EQ(r.status, 0) << r.errors;
        EXPECT_TRUE(r.has({"\"event\":\"box\"", "\"kind\":\"ok\"", c.message})) << c.message;
        const std::string dump = r.lastDump();
        EXPECT_TRUE(contains(dump, "\"F1\":{\"visible\":true")) << c.message;
        EXPECT_TRUE(contains(dump, "\"F2\":{\"visible\":false")) << c.message;
        EXPECT_EQ(caption(dump, "tks"), "1");
        EXPECT_EQ(caption(dump, "kane"), "2000");
        if (c.bytes) {
            EXPECT_EQ(fileBytes(saves + "/" + kSaveFile), c.bytes);
        }
    }
}

// The save folder is a plain file, so saving fails with a message, the run still exits with status
// 0 and the file keeps its byte.
TEST(ShopSaveReplay, AFolderThatCannotBeWrittenKeepsTheGameGoingWithAMessage) {
    const TemporaryFolder folder;
    const std::string notAFolder = folder.path + "/file";
    writeFile(notAFolder, "x");
    auto r = runReplay("wait 50\nclick F1.C01\nanswer yes\nautoanswer on\nclick F2.Command5\ndump F2\n", "", notAFolder);
    ASSERT_EQ(r.status, 0) << r.errors;
    EXPECT_TRUE(r.has({"\"kind\":\"ok\"", "保存できませんでした。セーブデータの保存先に書き込めません。"}));
    EXPECT_EQ(fileBytes(notAFolder), "x");
}

// Twenty-eight business days take day 1 to day 29, where the boxes are still hidden; one more day
// reaches 30 and shows them.
TEST(ShopDayReplay, AFreeModeMonthBringsTheMedicineBoxesOnDayThirty) {
    std::string script = "autoanswer on\nwait 50\nclick F1.Command5\nwait 20\n";
    for (int day = 1; day < 29; ++day) script += "click F2.Command4\n";
    script += "dump F2\nclick F2.Command4\ndump F2\n";
    auto r = runReplay(script, "--seed 3");
    ASSERT_EQ(r.status, 0) << r.errors;
    const auto dumps = r.events("dump");
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_EQ(caption(dumps[0], "tks"), "29");
    EXPECT_TRUE(contains(widgetJson(dumps[0], "F2", "Command6"), "\"visible\":false"));
    EXPECT_EQ(caption(dumps[1], "tks"), "30");
    for (const char* widget : {"Command6", "Label6", "sd"})
        EXPECT_TRUE(contains(widgetJson(dumps[1], "F2", widget), "\"visible\":true")) << widget;
    EXPECT_TRUE(r.has({"何者かにタンスの中のお金をとられた。（－１８０G）"}));  // no security was bought
    EXPECT_TRUE(r.has({"を売っていないことで評判が悪くなった"}));  // nor any stock
    // The same seed plays the same month.
    EXPECT_EQ(runReplay(script, "--seed 3").lines, r.lines);
}

// An order is a whole number of at least one, in plain or full-width digits:
// anything else is refused with one box before money or stock are touched,
// in each of the three order boxes, in story and free mode, in both
// languages; ten is bought.
TEST(ShopOrderReplay, OnlyWholeQuantitiesOfAtLeastOneAreOrdered) {
    // Negative, zero, fractional and non-numeric quantities, each in plain and full-width forms
    // where the case has one.
    const std::vector<std::string> refused = {"-1000", "-5", "－５", "0", "1.5", "０", "abc"};
    const struct {
        const char* button;
        const char* stock;
        double unitPrice, shippingFee;
    } orders[] = {{"Command3", "sys", 9, 500}, {"Command2", "bd", 28, 1000}, {"Command6", "sd", 98, 3000}};
    const struct {
        const char* mode;
        const char* save;
    } modes[] = {{"story, after the castle", "130,313,400,500,500,60,90000,420\r\n"},
                 {"free", "31,9999,500,500,500,100,20000,300\r\n"}};
    const struct {
        const char* arguments;
        const char* refusal;
    } languages[] = {{"", "個数は１以上の整数で入力してください。"},
                     {"--lang en", "Please enter the quantity as a whole number of 1 or more."}};
    for (const auto& language : languages) {
        for (const auto& mode : modes) {
            const TemporaryFolder folder;
            writeFile(folder.path + "/" + kSaveFile, mode.save);
            // A dump before the first order and after each one gives consecutive snapshots to
            // compare.
            std::string script = "autoanswer on\nwait 50\nclick F1.c02\nwait 20\ndump F2\n";
            for (const auto& order : orders)
                for (const auto& typed : refused) script += "input " + typed + "\nclick F2." + order.button + "\ndump F2\n";
            for (const auto& order : orders) script += "input １０\nclick F2." + std::string(order.button) + "\ndump F2\n";
            auto r = runReplay(script, language.arguments, folder.path);
            const std::string what = std::string(mode.mode) + " " + language.arguments;
            ASSERT_EQ(r.status, 0) << what << ": " << r.errors;
            // The lines between one dump and the next are what one order did.
            std::vector<std::string> dumps;
            // Starts with one group, for boxes shown before the first dump.
            std::vector<std::vector<std::string>> boxes(1);
            for (const std::string& line : r.lines) {
                const std::string event = testing_support::json::parse(line)["event"].string();
                if (event == "dump") {
                    dumps.push_back(line);
                    boxes.emplace_back();
                } else if (event == "box") {
                    boxes.back().push_back(testing_support::json::parse(line)["text"].string());
                }
            }
            // One starting dump, seven refusals in each of three boxes, and three accepted orders:
            // 1 + 21 + 3 = 25.
            ASSERT_EQ(dumps.size(), 1 + 3 * refused.size() + 3) << what;
            std::size_t at = 0;
            auto number = [&](const char* label) { return std::stod(caption(dumps[at], label)); };
            for (const auto& order : orders) {
                for (const auto& typed : refused) {
                    // Reads the snapshot before this order, then ++at moves to the one after it.
                    const double money = number("kane"), stock = number(order.stock);
                    ++at;
                    const std::string step = what + " " + order.button + " " + typed;
                    EXPECT_EQ(number("kane"), money) << step;
                    EXPECT_EQ(number(order.stock), stock) << step;
                    EXPECT_EQ(boxes[at], std::vector<std::string>{language.refusal}) << step;
                }
            }
            for (const auto& order : orders) {
                const double money = number("kane"), stock = number(order.stock);
                ++at;
                const std::string step = what + " " + order.button + " １０";
                // Ten units cost 10 × price plus the fee; for herbs that is 90 + 500 = 590.
                EXPECT_EQ(number("kane"), money - 10 * order.unitPrice - order.shippingFee) << step;
                EXPECT_EQ(number(order.stock), stock + 10) << step;
                EXPECT_TRUE(boxes[at].empty()) << step;
            }
        }
    }
}
