// The town that grows around the shop in free mode.
#pragma once

#include <array>

namespace engine {
class Game;
}

namespace shop {

struct TownLot {
    const char* picture;      // a picture widget of F2
    double popularityAbove;   // shown once the popularity is above this
};

// In the order the business day shows them.
extern const std::array<TownLot, 12> kTownLots;

// The business day's first step: the houses and the stall take their
// pictures from the title screen, then every lot whose popularity has been
// reached is shown, in free mode only. Nothing ever hides them again.
void growTown(engine::Game& game);

}  // namespace shop
