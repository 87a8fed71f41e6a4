// The fonts the screens use: the game's face at the inventories' point
// sizes (served by IPAPGothic, made to the same metrics), and a default
// user-interface font for everything without a size.
#pragma once

#include <QFont>

#include <optional>
#include <string>

#include "engine/expected.h"

namespace platform {

QFont gameFont(double points);  // points == 0: the default user-interface font
void useGameFontsEverywhere();  // sets the application font (boxes included)

// Whether the game's face can be drawn (after the application is made):
// it cannot when no Japanese font at all is installed; when another
// Japanese font stands in for it, the player is told so.
struct GameFace {
    std::optional<std::string> standInWarning;
};
engine::Expected<GameFace> checkGameFont();

}  // namespace platform
