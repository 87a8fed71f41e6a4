/*
 * Registers the bonus game's handlers on title-screen widgets: the travel tick on Timer1, START
 * and LOAD on C1 and C2, the story step on Command1, and the traveller's actions.
 */
#include "bonus/install_bonus.h"

#include "app/game.h"
#include "app/widget_id.h"
#include "bonus/actions.h"
#include "bonus/entry.h"
#include "bonus/story.h"
#include "bonus/travel_tick.h"
#include "ui/title.h"

namespace bonus {

void installBonusGame(app::Game& game) {
    app::onTick(game, ui::title::Timer1, travelTick);
    app::onClick(game, ui::title::C1, startBonusGame);
    app::onClick(game, ui::title::C2, loadBonusGame);
    app::onClick(game, ui::title::Command1, nextStoryStep);
    app::onClick(game, ui::title::Command2, jump);
    // Command4 is slash and Command3 is eat, so they are not in numbered order.
    app::onClick(game, ui::title::Command4, slash);
    app::onClick(game, ui::title::Command3, eat);
}

}  // namespace bonus
