// The bonus story: ▼ performs the step that matches the bonus step; each
// scene's last line leads into a chapter start.
#pragma once

namespace engine {
class Game;
}

namespace bonus {

void nextStoryStep(engine::Game& game);

}  // namespace bonus
