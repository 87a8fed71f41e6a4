// The desktop session: what the player does reaches the game at a game
// time. Before a click or a close is handled, the game clock catches up
// with the wall clock (running every tick that fell due); the boxes keep
// the game clock running while they are open. With a recorder, all of it
// is written down as a replay script; with a dump stream, the screens'
// state after each action and at the end is written beside it, a line each.
#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "engine/engine.h"
#include "engine/platform.h"
#include "engine/game_clock.h"
#include "platform/render/screen_view.h"
#include "engine/session/session_recorder.h"

namespace platform {

// The platform's boxes, seen through the session: it knows when a box is
// open and records each answer with the game time the box stayed open.
class SessionDialogs : public engine::Dialogs {
public:
    SessionDialogs(engine::Dialogs& boxes, engine::Clock& clock) : boxes_(boxes), clock_(clock) {}
    void record(session::SessionRecorder* recorder) { recorder_ = recorder; }
    bool anyOpen() const { return open_ > 0; }

    int messageBox(const std::string& text, engine::BoxKind kind, const std::optional<std::string>& title) override;
    std::string inputBox(const std::string& prompt, const std::string& title,
                         const std::string& defaultText) override;

private:
    engine::Dialogs& boxes_;
    engine::Clock& clock_;
    session::SessionRecorder* recorder_ = nullptr;
    int open_ = 0;
};

class DesktopSession : public PlayerInput {
public:
    DesktopSession(engine::Engine& game, GameClock& clock, SessionDialogs& dialogs)
        : game_(game), clock_(clock), dialogs_(dialogs) {}
    void record(session::SessionRecorder* recorder, std::ostream* dumps = nullptr);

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
    session::SessionRecorder* recorder_ = nullptr;
    std::ostream* dumps_ = nullptr;
};

}  // namespace platform
