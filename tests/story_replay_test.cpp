// The shop story played headless through the real program.
#include <gtest/gtest.h>

#include "support/replay_process.h"

using testing_support::runReplay;
using testing_support::widgetJson;

namespace {
// True when piece occurs anywhere in text.
bool contains(const std::string& text, const std::string& piece) { return text.find(piece) != std::string::npos; }
}  // namespace

// The script starts a story game with F1.C01 and dumps F2. It then presses Command8 seven times
// with a dump after each, giving eight dumps. The six scene presses move itks from 0 to 6, and
// Command4 shows from the sixth on. The seventh press finds no step at 6, so its dump must equal
// the one before.
TEST(StoryReplay, TheOpeningTakesSixPressesThenGivesTheShopItsFirstDay) {
    std::string script = "click F1.C01\ndump F2\n";
    for (int press = 0; press < 7; ++press) script += "click F2.Command8\ndump F2\n";
    auto r = runReplay(script);
    // The program's error output is printed when the replay exits with a nonzero status.
    ASSERT_EQ(r.status, 0) << r.errors;
    const auto dumps = r.events("dump");
    ASSERT_EQ(dumps.size(), 8u);
    const struct {
        const char* tag;
        const char* face;
        const char* step;
    } expected[] = {{"店長：", "t1", "0"},       {"社長：", "t2", "1"}, {"瀕死の戦士：", "t4", "2"},
                    {"社長：", "t2", "3"},       {"瀕死の戦士：", "t4", "4"}, {"店員：", "t3", "5"},
                    {"瀕死の戦士：", "t4", "6"}, {"瀕死の戦士：", "t4", "6"}};
    for (std::size_t i = 0; i < dumps.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(contains(widgetJson(dumps[i], "F2", "li"), std::string("\"caption\":\"") + expected[i].tag));
        EXPECT_TRUE(contains(widgetJson(dumps[i], "F2", "fa"), std::string("\"picture\":\"") + expected[i].face));
        EXPECT_TRUE(contains(widgetJson(dumps[i], "F2", "itks"), std::string("\"caption\":\"") + expected[i].step + "\""));
        EXPECT_TRUE(contains(widgetJson(dumps[i], "F2", "Command4"), i >= 6 ? "\"visible\":true" : "\"visible\":false"));
    }
    EXPECT_TRUE(contains(widgetJson(dumps.back(), "F2", "li"), "（バタ）"));
    EXPECT_EQ(dumps[6], dumps[7]);  // the idle press changed nothing
}
