// The desktop session: what the player does reaches the game at a game
// time. Before a click or a close is handled, the game clock catches up
// with the wall clock (running every tick that fell due); the boxes keep
// the game clock running while they are open, and it catches up once more
// as each closes, so a box's answer is recorded with the time it stayed
// open, whoever opened it. With recorders, all of it is written down as a
// replay script, once for each; with a dump stream, the screens' state
// after each action and at the end is written beside it, a line each.
#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/game_clock.h"
#include "engine/platform.h"
#include "engine/session/session_recorder.h"
#include "platform/render/player_input.h"

namespace platform {

using Recorders = std::vector<session::SessionRecorder*>;

// The platform's boxes, seen through the session: it records each answer
// with the game time the box stayed open.
class SessionDialogs : public engine::Dialogs {
public:
    SessionDialogs(engine::Dialogs& boxes, engine::Clock& clock) : boxes_(boxes), clock_(clock) {}
    void record(Recorders recorders) { recorders_ = std::move(recorders); }

    // Called as a box opens (the desktop keeps waking while it is open) and
    // as it closes (the game clock catches up with the wall clock).
    std::function<void()> boxOpens, boxCloses;

    engine::BoxAnswer messageBox(const std::string& text, engine::BoxKind kind,
                                 const std::optional<std::string>& title) override;
    std::string inputBox(const std::string& prompt, const std::string& title,
                         const std::string& defaultText) override;

private:
    std::vector<std::size_t> opened();
    template <class Show>
    auto shown(Show&& show);

    engine::Dialogs& boxes_;
    engine::Clock& clock_;
    Recorders recorders_;
};

class DesktopSession : public PlayerInput {
public:
    DesktopSession(engine::Engine& game, GameClock& clock, SessionDialogs& dialogs)
        : game_(game), clock_(clock), dialogs_(dialogs) {
        dialogs_.boxCloses = [this] { heartbeat(); };
    }
    void record(Recorders recorders, std::ostream* dumps = nullptr);

    void heartbeat() { clock_.catchUp(game_); }
    void click(const std::string& screen, const std::string& widget) override;
    bool close(const std::string& screen) override;
    // The session is over: the last of the script and the final state.
    // Stopped by a signal, a box still open ends the script with `end`.
    void finish(bool stoppedBySignal = false);

private:
    bool ready();
    void writeDump();

    engine::Engine& game_;
    GameClock& clock_;
    SessionDialogs& dialogs_;
    Recorders recorders_;
    std::ostream* dumps_ = nullptr;
};

}  // namespace platform
