// What the game checks before it starts, in play and in a watch, and how it
// says why it cannot: the data folder, the game's face.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>

#include "engine/expected.h"
#include "platform/render/picture_library.h"

namespace platform {

// Says on standard error why the game cannot start; its exit status.
int cannotStart(const std::string& why);
// Says it in a box too, for a player who started the game from a menu.
int cannotStartShown(const std::string& why);

// The data folder, its pictures catalogued (each is read when first drawn;
// every one is checked, and the rest decoded, once the first window is up).
engine::Expected<std::filesystem::path> checkData(PictureLibrary& pictures);

// The game's face, or a stand-in the player is told of on `err`.
engine::Expected<void> checkFont(std::ostream& err);

}  // namespace platform
