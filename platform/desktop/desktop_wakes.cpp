/*
 * Drives the desktop from one single-shot precise Qt timer. Each wake catches the game clock up,
 * syncs the windows and asks the WakePlan for the next game time. Handled input, and a box as it
 * opens, plan again through planNext.
 */
#include "platform/desktop/desktop_wakes.h"

#include <QApplication>

#include <algorithm>

#include "platform/stop_signals.h"

namespace platform {

Wakes::Wakes(DesktopGame& desktop, GameWindows& windows) : desktop_(desktop), windows_(windows) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] { wake(); });
}

void Wakes::begin() {
    plan_.begun();
    planNext();
}

void Wakes::planNext() {
    planned_ = plan_.next(desktop_.clock.milliseconds(), desktop_.game->dueTimers());
    sleep();
}

void Wakes::inputHandled() {
    if (desktop_.game->ended()) return;
    plan_.inputHandled(desktop_.game->dueTimers());
    planNext();
}

void Wakes::sleep() {
    timer_.start(static_cast<int>(
        std::min<std::uint64_t>(desktop_.clock.wallDelayUntil(planned_), WakePlan::kLongestQuietMs)));
}

void Wakes::wake() {
    // Checked before anything runs: a caught stop signal ends the event loop with the signal's
    // exit status.
    if (StopSignals::caught()) return QApplication::exit(StopSignals::exitStatus());  // boxes close too
    desktop_.session.heartbeat();
    if (desktop_.game->ended()) return;
    // Woken before the game time it was planned for: nothing to show yet.
    if (desktop_.clock.milliseconds() < planned_) return sleep();
    windows_.sync();
    planNext();
}

void WakingInput::click(const std::string& screen, const std::string& widget) {
    session_.click(screen, widget);
    // Called even when the session dropped the click.
    wakes_.inputHandled();
}

bool WakingInput::close(const std::string& screen) {
    const bool closed = session_.close(screen);
    wakes_.inputHandled();
    return closed;
}

}  // namespace platform
