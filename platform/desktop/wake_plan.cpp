#include "platform/desktop/wake_plan.h"

#include <algorithm>
#include <utility>

namespace platform {

void WakePlan::inputHandled(const std::vector<engine::TimerDue>& timers) {
    for (const auto& timer : timers) followUps_.push_back(timer.at);
}

std::uint64_t WakePlan::next(std::uint64_t now, const std::vector<engine::TimerDue>& timers) {
    std::erase_if(followUps_, [&](std::uint64_t at) { return at <= now; });
    std::uint64_t fast = UINT64_MAX;  // the earliest tick of a faster timer
    std::uint64_t wake = UINT64_MAX;
    std::uint64_t first = UINT64_MAX;  // the earliest tick of any timer
    for (const auto& timer : timers) {
        const std::uint64_t at = std::max(timer.at, now + 1);  // a tick still due runs at the next wake
        first = std::min(first, at);
        if (static_cast<std::uint64_t>(timer.interval) >= kLongestQuietMs)
            wake = std::min(wake, at);
        else
            fast = std::min(fast, at);
    }
    // Without a fast timer the desktop still looks in every kLongestQuietMs
    // (a stop signal is seen then). The batches fall on whole multiples of
    // it, on the same grid as the game clock's origin and the pictures'
    // pace, whatever woke the desktop last.
    const std::uint64_t batch = (now / kLongestQuietMs + 1) * kLongestQuietMs;
    wake = std::min(wake, fast == UINT64_MAX ? batch : std::max(fast, batch));
    for (std::uint64_t at : followUps_) wake = std::min(wake, at);
    if (std::exchange(atFirstTick_, false)) wake = std::min(wake, first);
    return wake;
}

}  // namespace platform
