// The desktop wakes as the plan says: each wake brings the game clock up
// to the wall clock, running every tick that fell due at its own time,
// then the windows catch up with the model, repainting only what changed.
// After the player's click or close it wakes soon, to show what it set off.
#pragma once

#include <QTimer>

#include <cstdint>
#include <functional>
#include <string>

#include "platform/desktop/desktop_game.h"
#include "platform/desktop/game_windows.h"
#include "platform/desktop/wake_plan.h"
#include "platform/render/player_input.h"

namespace platform {

class Wakes {
public:
    Wakes(DesktopGame& desktop, GameWindows& windows);
    // Play has begun: the first wake shows the first window.
    void begin();
    void planNext();
    // A click or a close was handled: wake soon to show what it set off.
    void inputHandled();
    void stop() { timer_.stop(); }

private:
    void sleep();
    void wake();

    DesktopGame& desktop_;
    GameWindows& windows_;
    WakePlan plan_;
    QTimer timer_;
    std::uint64_t planned_ = 0;  // game time
};

// The player's clicks and closes reach the session; once handled, the
// desktop wakes soon after to show what they set off.
class WakingInput : public PlayerInput {
public:
    WakingInput(PlayerInput& session, Wakes& wakes) : session_(session), wakes_(wakes) {}
    void click(const std::string& screen, const std::string& widget) override;
    bool close(const std::string& screen) override;

private:
    PlayerInput& session_;
    Wakes& wakes_;
};

}  // namespace platform
