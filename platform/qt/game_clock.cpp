/*
 * Advances the game clock toward the steady wall clock by at most kLongestStepMs per call; any
 * excess is added to behind_ and never played.
 */
#include "platform/qt/game_clock.h"

namespace platform {

void GameClock::catchUp(app::Game& game) {
    const auto wall = static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - origin_).count());
    if (wall <= behind_ + clock_.now) return;
    std::uint64_t step = wall - behind_ - clock_.now;
    if (step > kLongestStepMs) {
        behind_ += step - kLongestStepMs;
        step = kLongestStepMs;
    }
    clock_.advance(game, step);
}

}  // namespace platform
