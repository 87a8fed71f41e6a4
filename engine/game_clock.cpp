/*
 * Moves game time toward a millisecond wall count measured from origin_ plus behind_. catchUp
 * advances the virtual clock, and wallDelayUntil turns a game time into a wall wait, so any lag
 * catchUp adds also delays later wakes.
 */
#include "engine/game_clock.h"

#include <chrono>

namespace platform {

std::uint64_t GameClock::steadyMilliseconds() {
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                          std::chrono::steady_clock::now().time_since_epoch())
                                          .count());
}

GameClock::GameClock(std::function<std::uint64_t()> wall) : wall_(std::move(wall)), origin_(wall_()) {}

void GameClock::catchUp(engine::Engine& game) {
    const std::uint64_t now = wall_();
    const std::uint64_t wall = now > origin_ ? now - origin_ : 0;
    if (wall <= behind_ + clock_.now) return;
    std::uint64_t step = wall - behind_ - clock_.now;
    if (step > kLongestStepMs) {
        // With step 2350, lag is (1350 + 99) / 100 * 100 = 1400, so step falls to 950: at most
        // kLongestStepMs, with the lag a whole number of grid steps.
        const std::uint64_t lag = (step - kLongestStepMs + kWakeGridMs - 1) / kWakeGridMs * kWakeGridMs;
        behind_ += lag;
        step -= lag;
    }
    clock_.advance(game, step);
}

std::uint64_t GameClock::wallDelayUntil(std::uint64_t gameMs) const {
    if (gameMs <= clock_.now) return 0;
    const std::uint64_t target = origin_ + behind_ + gameMs;
    const std::uint64_t now = wall_();
    return target > now ? target - now : 0;
}

}  // namespace platform
