// Every line the shop's business writes into the dialogue label fits it,
// and keeps its speaker tag.
#include <gtest/gtest.h>

#include "content/texts.h"
#include "game/shop/day_end_lines.h"
#include "game/shop/save_game.h"
#include "game/shop/scene_openings.h"
#include "game/shop/stocking.h"
#include "support/text_fit.h"

// Gathers every line id the shop's business can write into the dialogue label li: the secured and
// resume lines, each scene opening's line and every line of each day-end row. Each line's text
// must fit label li on screen F2. The second test checks that chosen lines begin with their
// speaker tag, using content::words to turn ids into text.
TEST(ShopLines, EveryLineFitsTheDialogueLabel) {
    std::vector<text::TextId> ids = {shop::kSecuredLine, shop::kResumeLine};
    for (const shop::SceneOpening& scene : shop::kSceneOpenings) ids.push_back(scene.line);
    for (const shop::DayEndLine& row : shop::kDayEndLines) ids.insert(ids.end(), row.lines.begin(), row.lines.end());
    std::vector<std::string> lines;
    for (const text::TextId id : ids) lines.emplace_back(content::words(id));
    for (const std::string& line : lines) EXPECT_TRUE(testing_support::fitsLabel("F2", "li", line)) << line;
}

TEST(ShopLines, SpeakersAreTaggedAsTheStoryTagsThem) {
    const std::pair<text::TextId, const char*> tagged[] = {
        {shop::kSceneOpenings[0].line, "社長："},  {shop::kSceneOpenings[1].line, "魔王の部下："},
        {shop::kSceneOpenings[2].line, "社長："},  {shop::kSceneOpenings[4].line, "社長："},
        {shop::kSceneOpenings[6].line, "店長："},  {shop::kSecuredLine, "店長："},
        {shop::kResumeLine, "店長："},
    };
    // rfind(tag, 0) == 0 holds only when the line starts with the tag.
    for (const auto& [line, tag] : tagged) EXPECT_EQ(content::words(line).rfind(tag, 0), 0u) << content::words(line);
    // The tags are indexed by row, which fixes the order of kDayEndLines as manager, clerk,
    // manager, clerk.
    const char* const dayEndTags[] = {"店長：", "店員：", "店長：", "店員："};
    for (std::size_t row = 0; row < shop::kDayEndLines.size(); ++row)
        for (const text::TextId line : shop::kDayEndLines[row].lines)
            EXPECT_EQ(content::words(line).rfind(dayEndTags[row], 0), 0u) << content::words(line);
}
