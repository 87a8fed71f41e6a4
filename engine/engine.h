// The game as the platforms drive it: start-up, the player's clicks and
// closes, the timers' ticks in due order, and the dispatch point where a
// handler's end or failure is caught. It is made of the screen registry
// (which screens exist), the timer scheduler (which tick is next) and the
// handlers bound to each screen. Platforms hold an Engine; handlers only
// ever see the Game it implements.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/game.h"
#include "engine/screen_registry.h"
#include "engine/timer_scheduler.h"

namespace engine {

class Engine;

// Makes the whole game on a platform's services: main.cpp passes one to the
// platform it runs, so that the platforms know nothing of the games.
using GameFactory = std::function<std::unique_ptr<Engine>(Platform)>;

class Engine final : public Game {
public:
    Engine(Platform platform, std::vector<ScreenDefinition> definitions);
    ~Engine() override;

    // --- for the platforms -------------------------------------------------
    void start();  // creates the startup screen: the first of the definitions
    void click(std::string_view screen, std::string_view widget);
    void closeByPlayer(std::string_view screen);
    // Runs every tick due at or before now, in due order, screens in the
    // order they were created. Skips a timer whose own tick is still running.
    void runDueTicks(std::uint64_t now);
    std::optional<std::uint64_t> nextDueTime() const { return timers_.nextDueTime(); }
    // Each running timer's next due time and interval, for a front end
    // choosing when to look at the game again.
    std::vector<TimerDue> dueTimers() const { return timers_.dueTimers(); }

    bool ended() const { return ended_; }
    // Whether the player's clicks and closes reach the game: not once it
    // has ended, nor while a box is open (the box comes first). click and
    // closeByPlayer drop what comes meanwhile; a platform that does more
    // with the player's input (the desktop records it) asks first.
    bool takesInput() const { return !ended_ && modalDepth_ == 0; }
    bool exists(std::string_view name) const { return screens_.exists(name); }
    Screen* existing(std::string_view name) { return screens_.find(name); }
    const Screen* existing(std::string_view name) const { return screens_.find(name); }
    const std::vector<ScreenDefinition>& definitions() const { return screens_.definitions(); }
    const ScreenDefinition* definition(std::string_view name) const { return screens_.definition(name); }

    // The platform's reaction to the end of the program.
    void onEnded(std::function<void()> reaction) { endedHook_ = std::move(reaction); }
    // The platform's reaction to a failed handler; unset, it is reported on
    // standard error and the game goes on.
    std::function<void(const HandlerFailure&)> onHandlerFailed;

    // --- the Game the handlers see ------------------------------------------
    void onLoad(std::string_view screen, Handler handler) override;
    void onClose(std::string_view screen, Handler handler) override;
    void onClick(std::string_view screen, std::string_view widget, Handler handler) override;
    void onTick(std::string_view screen, std::string_view timer, Handler handler) override;
    Screen& screen(std::string_view name) override;
    Screen& screen(std::string_view name, std::size_t place) override;
    std::uint64_t now() override { return platform_.clock.milliseconds(); }
    double random() override { return platform_.random.next(); }
    void reseedFromClock() override { platform_.random.reseed(now()); }
    void sendMidi(const MidiCommand& command) override { platform_.midi.send(command); }
    SaveFiles& saveFiles() override { return platform_.saves; }
    [[noreturn]] void endProgram() override;

private:
    // Click handlers by widget name, found by a string_view without making
    // a string.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    using Handlers = std::unordered_map<std::string, Handler, NameHash, std::equal_to<>>;

    BoxAnswer openMessageBox(const std::string& text, BoxKind kind, const std::optional<std::string>& title) override;
    std::string openInputBox(const std::string& prompt, const std::string& title,
                             const std::string& defaultText) override;

    // The handlers bound to one screen. Its ticks' handlers stand at their
    // timers' places in the inventory, so that a tick finds its handler
    // without a name; the list is sized once and never moves.
    struct Behaviour {
        Handler load, close;
        Handlers clicks;
        std::vector<Handler> ticks;
    };
    Behaviour& bindingsOf(std::string_view screen);               // throws for a screen not defined
    const Behaviour* behaviour(std::string_view screen) const;   // nullptr: no such screen
    const Handler* clickHandler(std::string_view screen, std::string_view widget) const;
    // Puts a handler in its place. One replaced while handlers run is kept
    // until they have all returned: it may be the one running.
    void bind(Handler& place, Handler handler);
    void throwIfEnded() const;
    // The live screen of the definition at that place; made, and its load
    // run, if there is none.
    Screen& screenAt(std::size_t place);
    template <class F>
    void dispatch(const char* eventName, std::string_view screenName, std::string_view widgetName, F&& event);

    Platform platform_;
    TimerScheduler timers_;   // before the screens: a closing screen stops its timers
    ScreenRegistry screens_;
    std::vector<Behaviour> behaviours_;  // one a definition, in the definitions' order
    int dispatching_ = 0;                // handlers running, nested in boxes
    std::vector<Handler> replaced_;      // handlers replaced while one ran
    int modalDepth_ = 0;
    bool ended_ = false;
    std::function<void()> endedHook_;
};

}  // namespace engine
