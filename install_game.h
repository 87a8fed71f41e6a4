// Everything the game binds to its screens: start-up and title, the music
// controller and the shop game.
#pragma once

#include <memory>

#include "app/engine.h"

std::unique_ptr<app::Engine> makeGame(app::Platform platform);
