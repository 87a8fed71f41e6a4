// The Qt application as the game presents itself, in play and in a watch:
// its name (the windows' class), its title ノルフェン (the windows' and the
// boxes' title bars), its style and its fonts.
#pragma once

#include <QString>

namespace platform {

const QString& applicationTitle();

// Once the QApplication exists, before any window.
void setUpGameApplication();

}  // namespace platform
