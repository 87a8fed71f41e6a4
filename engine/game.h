// The running game as its handlers see it: the screens that exist, the
// handlers bound to them, and the platform services. Every screen is
// created by the first touch (its load handler runs first) and closed
// screens cease to exist.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/platform.h"
#include "engine/screen.h"

namespace engine {

class Game;
using Handler = std::function<void(Game&)>;

// Thrown by Game::endProgram to unwind the running handler; caught at the
// Engine's dispatch point. Game code never catches it.
struct ProgramEnded {};

// A handler that threw: where, and what it said. The game goes on; the
// platform decides what else to do (the replay stops with status 4).
struct HandlerFailure {
    std::string screen, widget, event, what;
    std::string describe() const;  // one line for standard error
};

// What the game's handlers see: the screens, the boxes, the clock, random
// numbers, the saves and the MIDI device, and ending the program. The
// install functions bind handlers through it too. The scheduler and the
// entry points for platforms are the Engine's (app/engine.h).
class Game {
public:
    virtual ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // --- binding the game's handlers (before start) ----------------------
    void onLoad(std::string_view screen, Handler handler);
    void onClose(std::string_view screen, Handler handler);
    void onClick(std::string_view screen, std::string_view widget, Handler handler);
    void onTick(std::string_view screen, std::string_view timer, Handler handler);

    // --- what handlers use -------------------------------------------------
    // Touches a screen: creates it (hidden, load handler first) if needed.
    Screen& screen(std::string_view name);
    void show(std::string_view name) { setVisible(name, true); }
    void hide(std::string_view name) { setVisible(name, false); }
    bool isShown(std::string_view name) { return screen(name).visible(); }

    int messageBox(const std::string& text, BoxKind kind = BoxKind::Ok,
                   const std::optional<std::string>& title = std::nullopt);
    std::string inputBox(const std::string& prompt, const std::string& title,
                         const std::string& defaultText = "");
    std::uint64_t now() { return platform_.clock.milliseconds(); }
    // A uniform random number in [0, 1), and the same in single precision,
    // also always below 1 (a double just under 1 would round up to 1.0f).
    double random() { return platform_.random.next(); }
    float randomSingle();
    void reseedFromClock();  // from the game clock: the same in every replay
    void sendMidi(const std::string& command) { platform_.midi.send(command); }
    SaveFiles& saveFiles() { return platform_.saves; }
    [[noreturn]] void endProgram();

protected:
    Game(Platform platform, std::vector<ScreenDefinition> definitions);

    struct Behaviour {
        Handler load, close;
        std::unordered_map<std::string, Handler> clicks, ticks;
    };
    Behaviour& behaviour(std::string_view screen);
    Screen* existingScreen(std::string_view name);
    const ScreenDefinition* findDefinition(std::string_view name) const;
    void throwIfEnded() const;

    Platform platform_;
    std::vector<ScreenDefinition> definitions_;
    std::map<std::string, Behaviour, std::less<>> behaviours_;
    std::vector<std::unique_ptr<Screen>> screens_;  // the screens that exist; never more than three
    std::uint64_t creations_ = 0;
    int modalDepth_ = 0;
    bool ended_ = false;
    std::function<void()> endedHook_;

private:
    void setVisible(std::string_view name, bool visible);
};

}  // namespace engine
