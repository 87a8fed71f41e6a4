// When each timer ticks: its interval, when it was last (re)started, its
// next due time, and whether its own tick is running. Timers are known by
// their screen's creation order and their place in the screen's inventory,
// so at one instant they tick in the order the screens were created. The
// scheduler only chooses; the engine runs the handlers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/platform.h"

namespace engine {

// A timer by value: the creation order of its screen and its widget index.
// Stays meaningful however many screens and timers come and go; a timer of
// a closed screen is simply no longer found.
struct TimerKey {
    std::uint64_t screen = 0;
    std::size_t widget = 0;
    friend bool operator==(const TimerKey&, const TimerKey&) = default;
};

// A running timer's next due time and interval, for a front end choosing
// when to look at the game again.
struct TimerDue {
    std::uint64_t at;
    int interval;
};

class TimerScheduler {
public:
    explicit TimerScheduler(Clock& clock) : clock_(&clock) {}

    // (Re)starts a timer at the clock's now: its first tick falls one
    // interval later. An interval of 0 or less keeps it stopped. Timers are
    // added in creation order: a new screen's after every existing one's.
    void start(TimerKey id, int interval);
    void forgetScreen(std::uint64_t screen);  // its screen has closed

    // The earliest due time of a timer not inside its own tick.
    std::optional<std::uint64_t> nextDueTime() const;
    std::vector<TimerDue> dueTimers() const;

    // A tick taken to run: which timer, and which start of it.
    struct Tick {
        TimerKey id;
        std::uint64_t generation;
    };
    // The earliest tick due at or before now (at one instant, screens in
    // creation order), marked running; none if nothing is due.
    std::optional<Tick> takeDue(std::uint64_t now);
    // The tick has run (at game time now). Unless its timer was stopped,
    // restarted or forgotten meanwhile, it falls due one interval later;
    // ticks that fell due while it ran are not stored up.
    void finish(const Tick& tick, std::uint64_t now);

private:
    struct Entry {
        TimerKey id;
        int interval = 0;
        std::uint64_t startedAt = 0;
        std::uint64_t nextDue = 0;
        std::uint64_t generation = 0;  // bumps on every restart
        bool running = false;          // inside its own tick handler
        bool ticking() const { return interval > 0 && !running; }
    };
    Entry* find(TimerKey id);

    Clock* clock_;
    std::vector<Entry> entries_;  // in creation order: screen, then widget
};

}  // namespace engine
