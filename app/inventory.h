// The three screens as the player first meets them: every widget with its
// initial values, front to back.
#pragma once

#include <vector>

#include "app/screen.h"

namespace app {

ScreenDefinition titleScreen();   // F1: the title, later the bonus game
ScreenDefinition shopScreen();    // F2: the shop game, the startup screen
ScreenDefinition musicScreen();   // frmMain: the music controller
std::vector<ScreenDefinition> allScreens();

}  // namespace app
