// How the title starts the shop: a trick's starting popularity, and free
// mode, which opens on a green ground with the story's steps out of reach.
#pragma once

#include <string_view>

namespace engine {
class Game;
}

namespace shop {

void setStartingPopularity(engine::Game& game, std::string_view popularity);

// The ground of free mode, set before the shop opens.
void paintFreeModeGround(engine::Game& game);
// The step counter of free mode, where no scene of the story ever comes.
void leaveTheStoryOut(engine::Game& game);

}  // namespace shop
