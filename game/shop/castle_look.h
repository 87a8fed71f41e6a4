// What the demon king's castle does to the shop screen. The story's scenes
// and LOAD both give the shop its look through these, so a resumed game
// looks as the scenes left it.
#pragma once

namespace engine {
class Game;
}

namespace shop {

// The castle beside the shop: its music, the castle picture, the roads
// gone and the ground in its shade.
void raiseTheCastle(engine::Game& game);

// The holy water's order button and caption become the evil water's.
void shelveEvilWater(engine::Game& game);

// The castle gone, and the calendar with it: the road back and the meadow.
void takeTheCastleAway(engine::Game& game);

}  // namespace shop
