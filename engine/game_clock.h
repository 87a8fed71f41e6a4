// The desktop's game clock. Game time starts at 0 when the game starts and
// moves only when the heartbeat (or a click) brings it up to the wall
// clock; on the way every tick that fell due runs at its own due time, so
// game.now() inside a tick reads that tick's time, exactly as on the
// replay's virtual clock. Nothing in the game reads the wall clock, so a
// recorded session replays tick for tick.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/platform.h"
#include "engine/virtual_clock.h"

namespace platform {

class GameClock : public engine::Clock {
public:
    // wall: a monotonic millisecond count (by default the steady clock's).
    explicit GameClock(std::function<std::uint64_t()> wall = steadyMilliseconds);
    std::uint64_t milliseconds() override { return clock_.now; }

    // Game time 0 is the latest whole tenth of a second of the wall clock
    // (the steady clock's, the one Qt's coarse timers keep to, as most of
    // the desktop's programs do): the game's wakes, a tenth of a second
    // apart or multiples of it, then come with theirs, while the processor
    // and the display server are awake anyway, rather than on their own.
    void begin() { origin_ = wall_() / kWakeGridMs * kWakeGridMs, behind_ = 0; }
    // Runs every tick that fell due up to the wall clock's time. After a
    // stall (a suspended or overloaded machine) game time moves on by at
    // most kLongestStepMs and stays behind the wall clock, rather than
    // running a long burst of ticks; it falls behind by whole tenths of a
    // second, so that it stays on the wall clock's grid.
    void catchUp(engine::Engine& game);
    // How long on the wall clock until game time reaches gameMs (0 when it
    // has already).
    std::uint64_t wallDelayUntil(std::uint64_t gameMs) const;

    static constexpr std::uint64_t kLongestStepMs = 1000;
    static constexpr std::uint64_t kWakeGridMs = 100;
    static std::uint64_t steadyMilliseconds();

private:
    engine::VirtualClock clock_;
    std::function<std::uint64_t()> wall_;
    std::uint64_t origin_ = 0;
    std::uint64_t behind_ = 0;  // how far game time has fallen behind the wall clock
};

}  // namespace platform
