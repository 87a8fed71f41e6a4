/*
 * Holds the parts of Game that need no Engine: the destructor, a float draw held below 1.0f, and a
 * failure's one-line report.
 */
#include "engine/game.h"

#include <cmath>

namespace engine {

Game::~Game() = default;

float Game::randomSingle() {
    const float r = static_cast<float>(random());
    return r < 1.0f ? r : std::nextafter(1.0f, 0.0f);
}

std::string HandlerFailure::describe() const {
    return "a handler failed: screen " + screen + ", widget " + (widget.empty() ? "-" : widget) + ", event " +
           event + ": " + what;
}

}  // namespace engine
