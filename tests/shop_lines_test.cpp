// Every line the shop's business writes into the dialogue label fits it,
// and keeps its speaker tag.
#include <gtest/gtest.h>

#include "shop/day_end_lines.h"
#include "shop/save_game.h"
#include "shop/scene_openings.h"
#include "shop/stocking.h"
#include "support/text_fit.h"

TEST(ShopLines, EveryLineFitsTheDialogueLabel) {
    std::vector<std::string> lines = {shop::kSecuredLine, shop::kResumeLine};
    for (const shop::SceneOpening& scene : shop::kSceneOpenings) lines.push_back(scene.line);
    for (const shop::DayEndLine& row : shop::kDayEndLines) lines.push_back(row.line);
    for (const std::string& line : lines) EXPECT_TRUE(testing_support::fitsLabel("F2", "li", line)) << line;
}

TEST(ShopLines, SpeakersAreTaggedAsTheStoryTagsThem) {
    const std::pair<const char*, const char*> tagged[] = {
        {shop::kSceneOpenings[0].line, "社長："},  {shop::kSceneOpenings[1].line, "魔王の部下："},
        {shop::kSceneOpenings[2].line, "社長："},  {shop::kSceneOpenings[4].line, "社長："},
        {shop::kSceneOpenings[6].line, "店長："},  {shop::kDayEndLines[0].line, "店長："},
        {shop::kDayEndLines[1].line, "店員："},    {shop::kDayEndLines[2].line, "店長："},
        {shop::kDayEndLines[3].line, "店員："},    {shop::kSecuredLine, "店長："},
        {shop::kResumeLine, "店長："},
    };
    for (const auto& [line, tag] : tagged) EXPECT_EQ(std::string(line).rfind(tag, 0), 0u) << line;
}
