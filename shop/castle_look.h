// What the demon king's castle does to the shop screen. The story's scenes
// and LOAD both give the shop its look through these, so a resumed game
// looks as the scenes left it.
#pragma once

namespace app {
class Game;
}

namespace shop {

// The castle beside the shop: its music, the castle picture, the roads
// gone and the ground in its shade.
void raiseTheCastle(app::Game& game);

// The holy water's order button and caption become the evil water's.
void shelveEvilWater(app::Game& game);

// The castle gone, and the calendar with it: the road back and the meadow.
void takeTheCastleAway(app::Game& game);

}  // namespace shop
