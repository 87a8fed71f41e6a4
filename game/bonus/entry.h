// The two ways into the bonus game from the title screen.
#pragma once

namespace engine {
class Game;
}

namespace bonus {

void startBonusGame(engine::Game& game);  // START: the prologue
void loadBonusGame(engine::Game& game);   // LOAD: travel resumes from the save

}  // namespace bonus
