// The fonts the screens use: the game's face at the inventories' point
// sizes (served by IPAPGothic, made to the same metrics), and a default
// user-interface font for everything without a size.
#pragma once

#include <QFont>
#include <optional>
#include <string>

namespace platform {

QFont gameFont(double points);  // points == 0: the default user-interface font
void useGameFontsEverywhere();  // sets the application font (boxes included)

// Whether the game's face can be drawn (after the application is made):
// an error when no Japanese font at all is installed, a warning when
// another Japanese font stands in for it.
struct FontCheck {
    std::optional<std::string> error, warning;
};
FontCheck checkGameFont();

}  // namespace platform
