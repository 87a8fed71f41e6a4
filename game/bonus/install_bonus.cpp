#include "game/bonus/install_bonus.h"

#include "engine/game.h"
#include "game/bonus/actions.h"
#include "game/bonus/entry.h"
#include "game/bonus/story.h"
#include "game/bonus/travel_tick.h"

namespace bonus {

void installBonusGame(engine::Game& game) {
    game.onTick("F1", "Timer1", travelTick);
    game.onClick("F1", "C1", startBonusGame);
    game.onClick("F1", "C2", loadBonusGame);
    game.onClick("F1", "Command1", nextStoryStep);
    game.onClick("F1", "Command2", jump);
    game.onClick("F1", "Command4", slash);
    game.onClick("F1", "Command3", eat);
}

}  // namespace bonus
