// The shop story's engine: each press of ▼ on the shop screen performs at
// most one story step, the one whose value equals the step counter.
#pragma once

#include <vector>

#include "content/inventory.h"
#include "game/shop/story_step.h"

namespace engine {
class Game;
}

namespace shop::story {

void installStory(engine::Game& game);

// One press of ▼.
void advanceStory(engine::Game& game);

// Every step of every scene, highest value first.
const std::vector<const Step*>& scriptInDescendingOrder();

// Every widget the script names, for checking against the inventories.
std::vector<content::WidgetName> widgetsNamedByScript();

}  // namespace shop::story
