// The two ways into the bonus game from the title screen.
#pragma once

namespace app {
class Game;
}

namespace bonus {

void startBonusGame(app::Game& game);  // START: the prologue
void loadBonusGame(app::Game& game);   // LOAD: travel resumes from the save

}  // namespace bonus
