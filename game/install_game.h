// The whole game bound to an engine: the three screens of the content, then
// each game's install (the title, the music controller, the shop and the
// bonus game).
#pragma once

#include <memory>

#include "engine/engine.h"

std::unique_ptr<engine::Engine> makeGame(engine::Platform platform);
