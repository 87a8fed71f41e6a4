// When the desktop next looks at the game. The timers keep their own
// game-clock times whatever the desktop does: each wake runs every tick
// that fell due, in order, at its own time. The plan only chooses the
// wakes, so that the program sleeps while nothing can change on screen:
//  - at the due time of every timer of kLongestQuietMs or slower, the pace
//    the pictures move at (the title's parade, the traveller's steps);
//  - the faster timers (the music controller's 1 ms tick, the shop's 10 ms
//    bookkeeping) run in batches at least every kLongestQuietMs, so a tune
//    asked for by a timer's tick starts at most that late;
//  - after the player's click or close, once at the next due time of each
//    timer, so what the click set off (a tune, a button shown by the next
//    tick) follows at once;
//  - when play begins, at the first tick: the first window is shown at the
//    first wake after game time has moved on.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/timer_scheduler.h"

namespace platform {

class WakePlan {
public:
    // The pace of the title and of the travel: a tune a tick asks for waits
    // at most this long; one a click asks for, about a millisecond.
    static constexpr std::uint64_t kLongestQuietMs = 100;

    // Play has just begun: the next wake comes at the first tick.
    void begun() { atFirstTick_ = true; }
    // The player's click or close has just been handled at game time now.
    void inputHandled(const std::vector<engine::TimerDue>& timers);
    // The game time to wake at next, after a wake at now (game time).
    std::uint64_t next(std::uint64_t now, const std::vector<engine::TimerDue>& timers);

private:
    std::vector<std::uint64_t> followUps_;  // due times to wake at once, after input
    bool atFirstTick_ = false;
};

}  // namespace platform
