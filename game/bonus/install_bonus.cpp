/*
 * Wires the bonus game into the title screen: one call to install binds the travel timer's tick,
 * START, LOAD, the story's ▼ button and the jump, slash and eat buttons.
 */
#include "game/bonus/install_bonus.h"

#include <memory>

#include "engine/game.h"
#include "engine/widget_id.h"
#include "game/bonus/actions.h"
#include "game/bonus/entry.h"
#include "game/bonus/story.h"
#include "game/bonus/travel_tick.h"
#include "ui/title.h"

namespace bonus {

void install(engine::Game& game) {
    // The tick lambda holds the only reference to this memory, so it lives as long as the bound
    // handler and carries its state from one tick to the next.
    auto memory = std::make_shared<engine::ScreenMemory<TravelMemory>>();  // this game's F1
    engine::onTick(game, ui::title::Timer1, [memory](engine::Game& g) { travelTick(g, *memory); });
    engine::onClick(game, ui::title::C1, startBonusGame);
    engine::onClick(game, ui::title::C2, loadBonusGame);
    engine::onClick(game, ui::title::Command1, nextStoryStep);
    engine::onClick(game, ui::title::Command2, jump);
    engine::onClick(game, ui::title::Command4, slash);
    engine::onClick(game, ui::title::Command3, eat);
}

}  // namespace bonus
