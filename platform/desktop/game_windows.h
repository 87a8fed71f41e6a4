// A window for each screen of the game, in play and in a watch. The
// windows only read the game; what they show is brought in line with it
// here: each sync takes from every screen the areas it marked as changed,
// and its window repaints only those.
#pragma once

#include <memory>
#include <vector>

#include "engine/engine.h"
#include "platform/render/picture_library.h"
#include "platform/render/player_input.h"
#include "platform/render/screen_view.h"

namespace platform {

class GameWindows {
public:
    GameWindows(engine::Engine& game, const PictureLibrary& pictures);
    void sendInputTo(PlayerInput& input);
    void sync();
    void hide();

private:
    engine::Engine& game_;
    std::vector<std::unique_ptr<ScreenView>> views_;
};

}  // namespace platform
