// Everything the game binds to its screens: start-up and title, the music
// controller and the shop game.
#pragma once

#include <memory>

#include "engine/engine.h"

std::unique_ptr<engine::Engine> makeGame(engine::Platform platform);
