/*
 * Keeps one view per screen definition, made at construction, and on each sync hands every view
 * the repaint areas its screen has collected.
 */
#include "platform/desktop/game_windows.h"

namespace platform {

GameWindows::GameWindows(engine::Engine& game, const PictureLibrary& pictures) : game_(game) {
    for (const auto& definition : game.definitions())
        views_.push_back(std::make_unique<ScreenView>(game, definition.name, pictures));
}

void GameWindows::sendInputTo(PlayerInput& input) {
    for (auto& view : views_) view->setInput(&input);
}

void GameWindows::sync() {
    for (auto& view : views_) {
        engine::Screen* screen = game_.existing(view->screenName());
        // A screen not yet made gives its view no areas to repaint.
        view->sync(screen ? screen->takeRepaintAreas() : std::vector<engine::Rect>{});
    }
}

void GameWindows::hide() {
    for (auto& view : views_) view->hide();
}

}  // namespace platform
