// The fonts the screens use: the game's face at the inventories' point
// sizes (served by IPAPGothic, made to the same metrics), and a default
// user-interface font for everything without a size.
#pragma once

#include <QFont>

namespace platform {

QFont gameFont(double points);  // points == 0: the default user-interface font
void useGameFontsEverywhere();  // sets the application font (boxes included)

}  // namespace platform
