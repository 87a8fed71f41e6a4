// A clock that moves only when told to, for the headless platform and the
// tests: advancing it runs every tick that falls due on the way, at its
// exact time.
#pragma once

#include <algorithm>
#include <cstdint>

#include "app/game.h"
#include "app/platform.h"

namespace app {

class VirtualClock : public Clock {
public:
    std::uint64_t milliseconds() override { return now; }

    void advance(Game& game, std::uint64_t ms) {
        const std::uint64_t target = now + ms;
        while (!game.ended()) {
            const auto due = game.nextDueTime();
            if (!due || *due > target) break;
            now = std::max(now, *due);
            game.runDueTicks(now);
        }
        if (!game.ended()) now = target;
    }

    std::uint64_t now = 0;
};

}  // namespace app
