#include "engine/engine.h"

#include <algorithm>
#include <iostream>
#include <tuple>

namespace engine {

template <class F>
void Engine::dispatch(const char* eventName, std::string_view screenName, std::string_view widgetName, F&& event) {
    if (ended_) return;
    try {
        event();
    } catch (const ProgramEnded&) {
        ended_ = true;
    } catch (const std::exception& e) {
        HandlerFailure failure{std::string(screenName), std::string(widgetName), eventName, e.what()};
        if (onHandlerFailed)
            onHandlerFailed(failure);
        else
            std::cerr << "norufen: " << failure.describe() << std::endl;
    }
}

void Engine::start() {
    dispatch("load", "F2", "", [&] { screen("F2"); });
}

void Engine::click(std::string_view screenName, std::string_view widgetName) {
    if (ended_ || modalDepth_ > 0) return;  // clicks wait for the box to close
    Screen* live = existing(screenName);
    if (!live || !live->visible()) return;
    const Widget* widget = live->find(widgetName);
    if (!widget || !widget->visible) return;
    auto& clicks = behaviour(screenName).clicks;
    auto handler = clicks.find(std::string(widgetName));
    if (handler == clicks.end()) return;
    Handler run = handler->second;
    dispatch("click", screenName, widgetName, [&] { run(*this); });
}

void Engine::closeByPlayer(std::string_view name) {
    if (ended_ || !existing(name)) return;
    dispatch("close", name, "", [&] {
        if (Handler close = behaviour(name).close) close(*this);
    });
    std::erase_if(screens_, [&](const auto& screen) { return screen->name() == name; });
}

std::optional<std::uint64_t> Engine::nextDueTime() const {
    std::optional<std::uint64_t> best;
    for (const auto& screen : screens_) {
        const auto& widgets = screen->widgets();
        for (std::size_t i : screen->timerIndices()) {
            if (widgets[i].interval <= 0) continue;
            auto& s = screen->schedule(i);
            if (s.running) continue;
            if (!best || s.nextDue < *best) best = s.nextDue;
        }
    }
    return best;
}

std::vector<Engine::TimerDue> Engine::dueTimers() const {
    std::vector<TimerDue> dues;
    for (const auto& screen : screens_) {
        const auto& widgets = screen->widgets();
        for (std::size_t i : screen->timerIndices()) {
            if (widgets[i].interval <= 0) continue;
            auto& s = screen->schedule(i);
            if (!s.running) dues.push_back({s.nextDue, widgets[i].interval});
        }
    }
    return dues;
}

void Engine::runDueTicks(std::uint64_t now) {
    while (!ended_) {
        // The earliest due tick; at one instant, screens in creation order.
        Screen* pick = nullptr;
        std::size_t pickIndex = 0;
        std::tuple<std::uint64_t, std::uint64_t, std::size_t> pickKey{};
        for (auto& screen : screens_) {
            auto& widgets = screen->widgets();
            for (std::size_t i : screen->timerIndices()) {
                if (widgets[i].interval <= 0) continue;
                auto& s = screen->schedule(i);
                if (s.running || s.nextDue > now) continue;
                std::tuple key{s.nextDue, screen->creationOrder(), i};
                if (!pick || key < pickKey) pick = screen.get(), pickIndex = i, pickKey = key;
            }
        }
        if (!pick) return;

        const std::string screenName = pick->name();
        const std::string timerName = pick->widgets()[pickIndex].name;
        const std::uint64_t creation = pick->creationOrder();
        auto& ticks = behaviour(screenName).ticks;
        auto found = ticks.find(timerName);
        auto& before = pick->schedule(pickIndex);
        const std::uint64_t generation = before.generation;
        before.running = true;
        if (found != ticks.end()) {
            Handler run = found->second;
            dispatch("tick", screenName, timerName, [&] { run(*this); });
        }
        // The screen may have been closed meanwhile; its timers went with it.
        Screen* after = existing(screenName);
        if (!after || after->creationOrder() != creation) continue;
        auto& s = after->schedule(pickIndex);
        s.running = false;
        const int interval = after->widgets()[pickIndex].interval;
        if (interval <= 0 || s.generation != generation) continue;  // stopped or restarted
        // Ticks that fell due while this one ran are not stored up.
        const std::uint64_t clock = std::max(now, platform_.clock.milliseconds());
        s.nextDue += static_cast<std::uint64_t>(interval);
        if (s.nextDue <= clock)
            s.nextDue = s.startedAt + (((clock - s.startedAt) / interval) + 1) * static_cast<std::uint64_t>(interval);
    }
}

}  // namespace engine
