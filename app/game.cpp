/*
 * Runs the screens' events. Handlers are registered per screen name in behaviours_, which can
 * exist before the screen does; screen() builds a live Screen on first request and runs its load
 * handler. The start, clicks, closes and ticks all go through dispatch, which turns ProgramEnded
 * into ended_ and reports other std::exception failures. Message and input boxes raise modalDepth_
 * while open, so clicks are dropped meanwhile. A clock driver calls nextDueTime and runDueTicks to
 * fire timers in a fixed order.
 */
#include "app/game.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <stdexcept>
#include <tuple>

namespace app {

Game::Game(Platform platform, std::vector<ScreenDefinition> definitions)
    : platform_(platform), definitions_(std::move(definitions)) {}

Game::~Game() = default;

const ScreenDefinition* Game::definition(std::string_view name) const {
    for (const auto& d : definitions_)
        if (d.name == name) return &d;
    return nullptr;
}

// Creates an empty entry on first mention, so handlers can be registered before the screen is ever
// created.
Game::Behaviour& Game::behaviour(std::string_view screen) {
    auto it = behaviours_.find(screen);
    if (it == behaviours_.end()) it = behaviours_.emplace(std::string(screen), Behaviour{}).first;
    return it->second;
}

void Game::onLoad(std::string_view screen, Handler handler) { behaviour(screen).load = std::move(handler); }
void Game::onClose(std::string_view screen, Handler handler) { behaviour(screen).close = std::move(handler); }
void Game::onClick(std::string_view screen, std::string_view widget, Handler handler) {
    behaviour(screen).clicks[std::string(widget)] = std::move(handler);
}
void Game::onTick(std::string_view screen, std::string_view timer, Handler handler) {
    behaviour(screen).ticks[std::string(timer)] = std::move(handler);
}

Screen* Game::existing(std::string_view name) {
    auto it = screens_.find(name);
    return it == screens_.end() ? nullptr : it->second.get();
}

Screen& Game::screen(std::string_view name) {
    throwIfEnded();
    if (Screen* live = existing(name)) return *live;
    const ScreenDefinition* def = definition(name);
    if (!def) throw std::logic_error("no screen named " + std::string(name));
    // The screen exists before its load runs, so the load can touch it.
    screens_.emplace(std::string(name), std::make_unique<Screen>(*this, *def, ++creations_));
    if (Handler load = behaviour(name).load) load(*this);
    return *existing(name);
}

void Game::setVisible(std::string_view name, bool visible) { screen(name).setVisible(visible); }

void Game::throwIfEnded() const {
    if (ended_) throw ProgramEnded{};
}

// onEnded runs only on the first call, but every call throws ProgramEnded for dispatch to catch.
void Game::endProgram() {
    if (!ended_) {
        ended_ = true;
        if (onEnded) onEnded();
    }
    throw ProgramEnded{};
}

int Game::messageBox(const std::string& text, BoxKind kind, const std::optional<std::string>& title) {
    throwIfEnded();
    ++modalDepth_;
    int answer = kAnswerOk;
    // The depth is restored on both the normal and the throwing path; otherwise clicks would stay
    // ignored.
    try {
        answer = platform_.dialogs.messageBox(text, kind, title);
    } catch (...) {
        --modalDepth_;
        throw;
    }
    --modalDepth_;
    throwIfEnded();  // a tick ended the program while the box was open
    return answer;
}

std::string Game::inputBox(const std::string& prompt, const std::string& title, const std::string& defaultText) {
    throwIfEnded();
    ++modalDepth_;
    std::string answer;
    try {
        answer = platform_.dialogs.inputBox(prompt, title, defaultText);
    } catch (...) {
        --modalDepth_;
        throw;
    }
    --modalDepth_;
    throwIfEnded();
    return answer;
}

void Game::reseedFromClock() { platform_.random.reseed(now()); }

float Game::randomSingle() {
    // Narrowing can round a draw just below 1 up to 1.0f; that case becomes the largest float
    // below 1, so the result stays under 1.
    const float r = static_cast<float>(random());
    return r < 1.0f ? r : std::nextafter(1.0f, 0.0f);
}

std::string HandlerFailure::describe() const {
    return "a handler failed: screen " + screen + ", widget " + (widget.empty() ? "-" : widget) + ", event " +
           event + ": " + what;
}

template <class F>
void Game::dispatch(const char* eventName, std::string_view screenName, std::string_view widgetName, F&& event) {
    // Exceptions not derived from std::exception pass through to the caller.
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

void Game::start() {
    dispatch("load", "F2", "", [&] { screen("F2"); });
}

void Game::click(std::string_view screenName, std::string_view widgetName) {
    // Each guard drops the click silently: game ended, a box open, screen closed or hidden, widget
    // missing or hidden, or no handler.
    if (ended_ || modalDepth_ > 0) return;  // clicks wait for the box to close
    Screen* live = existing(screenName);
    if (!live || !live->visible()) return;
    const Widget* widget = live->find(widgetName);
    if (!widget || !widget->visible) return;
    auto& clicks = behaviour(screenName).clicks;
    auto handler = clicks.find(std::string(widgetName));
    if (handler == clicks.end()) return;
    // The handler runs from this local rather than from the map entry, which the handler itself
    // could replace.
    Handler run = handler->second;
    dispatch("click", screenName, widgetName, [&] { run(*this); });
}

void Game::closeByPlayer(std::string_view name) {
    if (ended_ || !existing(name)) return;
    dispatch("close", name, "", [&] {
        if (Handler close = behaviour(name).close) close(*this);
    });
    // The screen is erased after its close handler even when that handler failed, and it is looked
    // up again because the handler ran in between.
    if (auto it = screens_.find(name); it != screens_.end()) screens_.erase(it);
}

std::optional<std::uint64_t> Game::nextDueTime() const {
    std::optional<std::uint64_t> best;
    for (const auto& [name, screen] : screens_) {
        const auto& widgets = screen->widgets();
        for (std::size_t i : screen->timerIndices()) {
            // Timers with a non-positive interval are off, and a tick still running is skipped
            // until it finishes.
            if (widgets[i].interval <= 0) continue;
            auto& s = screen->schedule(i);
            if (s.running) continue;
            if (!best || s.nextDue < *best) best = s.nextDue;
        }
    }
    return best;
}

void Game::runDueTicks(std::uint64_t now) {
    while (!ended_) {
        // The earliest due tick; at one instant, screens in creation order.
        Screen* pick = nullptr;
        std::size_t pickIndex = 0;
        std::tuple<std::uint64_t, std::uint64_t, std::size_t> pickKey{};
        for (auto& [name, screen] : screens_) {
            auto& widgets = screen->widgets();
            for (std::size_t i : screen->timerIndices()) {
                if (widgets[i].interval <= 0) continue;
                auto& s = screen->schedule(i);
                if (s.running || s.nextDue > now) continue;
                // Ties break on creation order, then widget index, so when two screens are due at
                // 500 the older screen fires first.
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
        // The generation is kept so that a stop or restart during the handler can be recognised
        // afterwards.
        const std::uint64_t generation = before.generation;
        // running keeps this timer from being picked again by a nested runDueTicks while its
        // handler is still going.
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

}  // namespace app
