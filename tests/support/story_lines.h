// Every line the two stories write: the shop's into its dialogue label
// (the scenes, their openings, the end-of-day lines and the manager's own),
// the bonus game's into its story label.
#pragma once

#include <string>
#include <vector>

#include "content/inventory.h"
#include "content/texts.h"
#include "game/bonus/story_table.h"
#include "game/bonus/travel_tables.h"
#include "game/shop/day_end_lines.h"
#include "game/shop/save_game.h"
#include "game/shop/scene_openings.h"
#include "game/shop/stocking.h"
#include "game/shop/story_engine.h"

namespace testing_support {

inline std::vector<std::string> shopLines() {
    std::vector<std::string> lines;
    // The variant lines of each story step, in the order scriptInDescendingOrder returns the
    // steps.
    for (const shop::story::Step* step : shop::story::scriptInDescendingOrder())
        for (const shop::story::Variant& variant : step->variants) lines.emplace_back(variant.line);
    for (const shop::SceneOpening& scene : shop::kSceneOpenings) lines.emplace_back(content::words(scene.line));
    // Every line of every end-of-day row is looked up through content::words.
    for (const shop::DayEndLine& row : shop::kDayEndLines)
        for (const text::TextId line : row.lines) lines.emplace_back(content::words(line));
    // The two fixed lines are listed on their own, apart from the tables above.
    for (const text::TextId line : {shop::kSecuredLine, shop::kResumeLine}) lines.emplace_back(content::words(line));
    // Only the widget "li" on the screen "F2" counts, with the caption it is defined with. A
    // widget of that name on another screen is skipped.
    for (const engine::ScreenDefinition& screen : content::allScreens())
        for (const engine::Widget& w : screen.widgets)
            if (screen.name == "F2" && w.name == "li") lines.push_back(w.caption);
    // Nothing is deduplicated, so a line written in two places appears twice.
    return lines;
}

inline std::vector<std::string> bonusLines() {
    // The prologue opening comes first, as a copy of its words.
    std::vector<std::string> lines = {content::wordsCopy(bonus::kPrologueOpening)};
    for (const bonus::StoryStep& row : bonus::storySteps())
        if (row.line && !row.line->empty()) lines.emplace_back(*row.line);
    for (const bonus::Arrival& scene : bonus::arrivals()) lines.emplace_back(scene.line);
    return lines;
}

}  // namespace testing_support
