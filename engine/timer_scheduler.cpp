/*
 * Keeps one entry per timer in a vector and picks ticks from it. start adds or resets an entry and
 * bumps its generation; takeDue marks the earliest due entry running so it cannot be picked again;
 * finish, given that Tick, clears the mark and moves the due time on unless the generation shows a
 * restart in between. forgetScreen drops a closed screen's entries, which finish then no longer
 * finds.
 */
#include "engine/timer_scheduler.h"

#include <algorithm>

namespace engine {

TimerScheduler::Entry* TimerScheduler::find(TimerKey id) {
    for (Entry& e : entries_)
        if (e.id == id) return &e;
    return nullptr;
}

void TimerScheduler::start(TimerKey id, int interval) {
    Entry* e = find(id);
    if (!e) e = &entries_.emplace_back(Entry{id});
    e->interval = interval;
    e->startedAt = clock_->milliseconds();
    // A non-positive interval is clamped to 0 for the sum; ticking() keeps such an entry from ever
    // falling due.
    e->nextDue = e->startedAt + static_cast<std::uint64_t>(std::max(interval, 0));
    ++e->generation;
}

void TimerScheduler::forgetScreen(std::uint64_t screen) {
    std::erase_if(entries_, [&](const Entry& e) { return e.id.screen == screen; });
}

std::optional<std::uint64_t> TimerScheduler::nextDueTime() const {
    std::optional<std::uint64_t> best;
    for (const Entry& e : entries_)
        if (e.ticking() && (!best || e.nextDue < *best)) best = e.nextDue;
    return best;
}

std::vector<TimerDue> TimerScheduler::dueTimers() const {
    std::vector<TimerDue> dues;
    for (const Entry& e : entries_)
        if (e.ticking()) dues.push_back({e.nextDue, e.interval});
    return dues;
}

std::optional<TimerScheduler::Tick> TimerScheduler::takeDue(std::uint64_t now) {
    // The entries are in creation order, so the first of the earliest wins.
    Entry* pick = nullptr;
    for (Entry& e : entries_)
        if (e.ticking() && e.nextDue <= now && (!pick || e.nextDue < pick->nextDue)) pick = &e;
    if (!pick) return std::nullopt;
    pick->running = true;
    return Tick{pick->id, pick->generation};
}

void TimerScheduler::finish(const Tick& tick, std::uint64_t now) {
    Entry* e = find(tick.id);
    if (!e) return;  // its screen closed meanwhile
    e->running = false;
    if (e->interval <= 0 || e->generation != tick.generation) return;  // stopped or restarted
    const std::uint64_t clock = std::max(now, clock_->milliseconds());
    const auto interval = static_cast<std::uint64_t>(e->interval);
    e->nextDue += interval;
    // When the next due time is already past, it jumps to the first interval step after the clock,
    // counted from startedAt: started 0, interval 100, clock 350 gives (3+1)*100 = 400, so missed
    // ticks are skipped.
    if (e->nextDue <= clock) e->nextDue = e->startedAt + (((clock - e->startedAt) / interval) + 1) * interval;
}

}  // namespace engine
