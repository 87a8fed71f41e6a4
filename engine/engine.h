// The game as the platforms drive it: start-up, the player's clicks and
// closes, the timers' ticks in due order, and the dispatch point where a
// handler's end or failure is caught. Platforms hold an Engine; handlers
// only ever see the Game it is.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/game.h"

namespace engine {

class Engine;

// Makes the whole game on a platform's services: main.cpp passes one to the
// platform it runs, so that the platforms know nothing of the games.
using GameFactory = std::function<std::unique_ptr<Engine>(Platform)>;

class Engine final : public Game {
public:
    Engine(Platform platform, std::vector<ScreenDefinition> definitions)
        : Game(platform, std::move(definitions)) {}

    void start();  // creates the startup screen
    void click(std::string_view screen, std::string_view widget);
    void closeByPlayer(std::string_view screen);
    // Runs every tick due at or before now, in due order, screens in the
    // order they were created. Skips a timer whose own tick is still running.
    void runDueTicks(std::uint64_t now);
    std::optional<std::uint64_t> nextDueTime() const;
    // Each running timer's next due time and interval, for a front end
    // choosing when to look at the game again.
    struct TimerDue {
        std::uint64_t at;
        int interval;
    };
    std::vector<TimerDue> dueTimers() const;

    bool ended() const { return ended_; }
    bool exists(std::string_view name) { return existingScreen(name) != nullptr; }
    Screen* existing(std::string_view name) { return existingScreen(name); }
    const std::vector<ScreenDefinition>& definitions() const { return definitions_; }
    const ScreenDefinition* definition(std::string_view name) const { return findDefinition(name); }

    // The areas of a screen changed since the last call, for a front end.
    std::vector<Rect> takeRepaintAreas(Screen& screen) { return screen.takeDirty(); }

    // The platform's reaction to the end of the program.
    void onEnded(std::function<void()> reaction) { endedHook_ = std::move(reaction); }
    // The platform's reaction to a failed handler; unset, it is reported on
    // standard error and the game goes on.
    std::function<void(const HandlerFailure&)> onHandlerFailed;

private:
    template <class F>
    void dispatch(const char* eventName, std::string_view screenName, std::string_view widgetName, F&& event);
};

}  // namespace engine
