// Shots of the screens as PNG files, drawn by the windows' own code, for
// the replay's `shot` command. Drawing needs the game's fonts: without any
// Japanese font no shot is taken; a stand-in font is named once.
#pragma once

#include <ostream>
#include <string>

#include "engine/engine.h"
#include "engine/expected.h"
#include "platform/render/fonts.h"
#include "platform/render/picture_library.h"

namespace platform {

class ScreenShots {
public:
    // After the application is made; the stand-in font is named on `errors`.
    ScreenShots(const PictureLibrary& pictures, std::ostream& errors);
    // Draws screen `screen` as it stands to the PNG file `file`.
    engine::Expected<void> take(const engine::Engine& game, const std::string& screen, const std::string& file);

private:
    const PictureLibrary& pictures_;
    std::ostream& errors_;
    engine::Expected<GameFace> face_;
    bool standInNamed_ = false;
};

}  // namespace platform
