// The shop story's engine: each press of ▼ on the shop screen performs at
// most one story step, the one whose value equals the step counter.
#pragma once

#include <vector>

#include "app/inventory.h"
#include "shop/story_step.h"

namespace app {
class Game;
}

namespace shop::story {

void installStory(app::Game& game);

// One press of ▼.
void advanceStory(app::Game& game);

// Every step of every scene, highest value first.
const std::vector<const Step*>& scriptInDescendingOrder();

// Every widget the script names, for checking against the inventories.
std::vector<app::WidgetName> widgetsNamedByScript();

}  // namespace shop::story
