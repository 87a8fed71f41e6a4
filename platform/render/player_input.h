// Where the windows send what the player does: the clicks on a screen's
// widgets and the closes of its window. The desktop session passes them on
// to the game; a watch's viewer changes nothing with them. The windows
// themselves only read the game.
#pragma once

#include <string>

namespace platform {

class PlayerInput {
public:
    virtual ~PlayerInput() = default;
    virtual void click(const std::string& screen, const std::string& widget) = 0;
    // False when the close is refused for now (a box is open).
    virtual bool close(const std::string& screen) = 0;
};

}  // namespace platform
