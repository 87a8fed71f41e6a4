// The bonus story: ▼ performs the step that matches the bonus step; each
// scene's last line leads into a chapter start.
#pragma once

namespace app {
class Game;
}

namespace bonus {

void nextStoryStep(app::Game& game);

}  // namespace bonus
