// The running game as its handlers see it: the screens that exist, the
// handlers bound to them, and the platform services. Every screen is
// created by the first touch (its load handler runs first) and closed
// screens cease to exist.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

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
// install functions bind handlers through it too. The Engine (engine/engine.h)
// is the one implementation; the scheduler and the entry points for
// platforms are its own.
class Game {
public:
    Game() = default;
    virtual ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // --- binding the game's handlers (before start) ----------------------
    virtual void onLoad(std::string_view screen, Handler handler) = 0;
    virtual void onClose(std::string_view screen, Handler handler) = 0;
    virtual void onClick(std::string_view screen, std::string_view widget, Handler handler) = 0;
    virtual void onTick(std::string_view screen, std::string_view timer, Handler handler) = 0;

    // --- what handlers use -------------------------------------------------
    // Touches a screen: creates it (hidden, load handler first) if needed.
    virtual Screen& screen(std::string_view name) = 0;
    // The same, found first at its definition's place, as the typed ids know
    // it (engine/widget_id.h); by the name should the place not hold it.
    virtual Screen& screen(std::string_view name, std::size_t place) = 0;
    void show(std::string_view name) { screen(name).setVisible(true); }
    void hide(std::string_view name) { screen(name).setVisible(false); }
    bool isShown(std::string_view name) { return screen(name).visible(); }

    BoxAnswer messageBox(const std::string& text, BoxKind kind = BoxKind::Ok,
                         const std::optional<std::string>& title = std::nullopt) {
        return openMessageBox(text, kind, title);
    }
    std::string inputBox(const std::string& prompt, const std::string& title,
                         const std::string& defaultText = "") {
        return openInputBox(prompt, title, defaultText);
    }
    virtual std::uint64_t now() = 0;
    // A uniform random number in [0, 1), and the same in single precision,
    // also always below 1 (a double just under 1 would round up to 1.0f).
    virtual double random() = 0;
    float randomSingle();
    virtual void reseedFromClock() = 0;  // from the game clock: the same in every replay
    virtual void sendMidi(const MidiCommand& command) = 0;
    virtual SaveFiles& saveFiles() = 0;
    [[noreturn]] virtual void endProgram() = 0;

private:
    // The boxes, behind the defaults above.
    virtual BoxAnswer openMessageBox(const std::string& text, BoxKind kind,
                                     const std::optional<std::string>& title) = 0;
    virtual std::string openInputBox(const std::string& prompt, const std::string& title,
                                     const std::string& defaultText) = 0;
};

}  // namespace engine
