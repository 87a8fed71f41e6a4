#include "engine/game.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <stdexcept>
#include <tuple>

namespace engine {

Game::Game(Platform platform, std::vector<ScreenDefinition> definitions)
    : platform_(platform), definitions_(std::move(definitions)) {}

Game::~Game() = default;

const ScreenDefinition* Game::findDefinition(std::string_view name) const {
    for (const auto& d : definitions_)
        if (d.name == name) return &d;
    return nullptr;
}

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

Screen* Game::existingScreen(std::string_view name) {
    for (const auto& screen : screens_)
        if (screen->name() == name) return screen.get();
    return nullptr;
}

Screen& Game::screen(std::string_view name) {
    throwIfEnded();
    if (Screen* live = existingScreen(name)) return *live;
    const ScreenDefinition* def = findDefinition(name);
    if (!def) throw std::logic_error("no screen named " + std::string(name));
    // The screen exists before its load runs, so the load can touch it.
    screens_.push_back(std::make_unique<Screen>(*this, *def, ++creations_));
    if (Handler load = behaviour(name).load) load(*this);
    return *existingScreen(name);
}

void Game::setVisible(std::string_view name, bool visible) { screen(name).setVisible(visible); }

void Game::throwIfEnded() const {
    if (ended_) throw ProgramEnded{};
}

void Game::endProgram() {
    if (!ended_) {
        ended_ = true;
        if (endedHook_) endedHook_();
    }
    throw ProgramEnded{};
}

int Game::messageBox(const std::string& text, BoxKind kind, const std::optional<std::string>& title) {
    throwIfEnded();
    ++modalDepth_;
    int answer = kAnswerOk;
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
    const float r = static_cast<float>(random());
    return r < 1.0f ? r : std::nextafter(1.0f, 0.0f);
}

std::string HandlerFailure::describe() const {
    return "a handler failed: screen " + screen + ", widget " + (widget.empty() ? "-" : widget) + ", event " +
           event + ": " + what;
}

}  // namespace engine
