// The bonus story as data: each row is what one press of ▼ does at one
// step. Rows are listed in the order the press tests them; the engine in
// story.cpp walks them.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "content/inventory.h"
#include "content/texts.h"
#include "game/story/story_effect.h"

namespace bonus {

// The prologue's first line, written by START.
inline constexpr text::TextId kPrologueOpening = text::bonus_story_1;

struct StoryStep {
    double step;
    std::optional<std::string_view> line;  // nothing: the last line stays
    std::vector<effects::Effect> effects;
    double stepAfter;
    bool startsChapter = false;  // then the chapter start follows
};

// Every row, in the order a press of ▼ tests them.
std::span<const StoryStep> storySteps();

// Every widget the story and the chapter start name.
std::vector<content::WidgetName> storyWidgetNames();

}  // namespace bonus
