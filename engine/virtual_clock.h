// A clock that moves only when told to, for the headless platform and the
// tests: advancing it runs every tick that falls due on the way, at its
// exact time.
#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/engine.h"
#include "engine/platform.h"

namespace engine {

class VirtualClock : public Clock {
public:
    std::uint64_t milliseconds() override { return now; }

    // Never runs backwards: a box kept open during a tick may carry the
    // clock past the target, and the target itself saturates.
    void advance(Engine& game, std::uint64_t ms) {
        const std::uint64_t target = ms > UINT64_MAX - now ? UINT64_MAX : now + ms;
        while (!game.ended()) {
            const auto due = game.nextDueTime();
            if (!due || *due > target) break;
            now = std::max(now, *due);
            game.runDueTicks(now);
        }
        if (!game.ended()) now = std::max(now, target);
    }

    std::uint64_t now = 0;
};

}  // namespace engine
