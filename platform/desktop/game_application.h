// The Qt application as the game presents itself, in play and in a watch:
// its name (the windows' class), its title ノルフェン (the windows' and the
// boxes' title bars), its style and its fonts.
#pragma once

#include <QApplication>
#include <QString>

#include <memory>

#include "engine/expected.h"

namespace platform {

const QString& applicationTitle();

// The application, made and set up only where there is a display (else
// why not); a display that is set but cannot be reached is said in one
// line and ends the program with status 1. argc must outlive it.
engine::Expected<std::unique_ptr<QApplication>> startGameApplication(int& argc, char** argv);

}  // namespace platform
