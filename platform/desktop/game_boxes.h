// The game's boxes as the player sees them: made the same way for play and
// for watching a recording, so a watched box has the kind, title, buttons
// and place the player's had. A message box without a title of its own
// carries the game's; a Yes/No box shows the question icon and はい/いいえ.
#pragma once

#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

#include <memory>
#include <optional>
#include <string>

#include "engine/platform.h"

namespace platform {

struct GameMessageBox {
    std::unique_ptr<QMessageBox> box;
    QPushButton* yes = nullptr;  // a Yes/No box's はい, its default
};
GameMessageBox makeMessageBox(const std::string& text, engine::BoxKind kind, const std::optional<std::string>& title);

// An input box with OK and キャンセル, the text field holding `text`.
std::unique_ptr<QInputDialog> makeInputBox(const std::string& prompt, const std::string& title,
                                           const std::string& text);

}  // namespace platform
