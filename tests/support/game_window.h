// One screen's window driven as the desktop drives it: each sync hands it
// the areas its screen marked as changed, and the player's clicks and
// closes reach the game (each click logged as SCREEN.WIDGET).
#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"
#include "platform/render/picture_library.h"
#include "platform/render/player_input.h"
#include "platform/render/screen_view.h"

namespace testing_support {

struct GameWindow : platform::PlayerInput {
    GameWindow(engine::Engine& game, const std::string& screen, const platform::PictureLibrary& pictures)
        : game(game), view(game, screen, pictures) {
        view.setInput(this);
    }
    void sync() {
        engine::Screen* screen = game.existing(view.screenName());
        view.sync(screen ? screen->takeRepaintAreas() : std::vector<engine::Rect>{});
    }
    void click(const std::string& screen, const std::string& widget) override {
        clicks.push_back(screen + "." + widget);
        game.click(screen, widget);
    }
    bool close(const std::string& screen) override {
        game.closeByPlayer(screen);
        return true;
    }

    engine::Engine& game;
    platform::ScreenView view;
    std::vector<std::string> clicks;
};

}  // namespace testing_support
