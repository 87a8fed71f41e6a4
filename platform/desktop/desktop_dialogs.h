// The desktop's boxes: Qt's modal boxes, made as the game shows them. Their
// nested event loops keep the game's timers ticking; when the program is
// stopped meanwhile the box closes by itself, and the handler that opened
// it goes no further.
#pragma once

#include <optional>
#include <string>

#include "engine/platform.h"

namespace platform {

class DesktopDialogs : public engine::Dialogs {
public:
    engine::BoxAnswer messageBox(const std::string& text, engine::BoxKind kind,
                                 const std::optional<std::string>& title) override;
    std::string inputBox(const std::string& prompt, const std::string& title,
                         const std::string& defaultText) override;
};

}  // namespace platform
