// The shop's save file: 保存 on the shop screen writes it, LOAD on the
// title screen resumes the game from it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "content/saving.h"
#include "content/texts.h"

namespace engine {
class Game;
}

namespace shop {

inline constexpr const char* kShopSaveName = content::kShopSaveFile;

// What the manager says when a saved game resumes.
inline constexpr text::TextId kResumeLine = text::shop_line_resume;

// The values of kSavedLabels (shop_state.h), in file order.
using SavedValues = std::array<std::int32_t, 8>;

// The file's bytes: the eight values, commas between, CR LF at the end.
std::string saveFileText(const SavedValues& values);

// Why a save file was refused, in words for the player.
struct Refusal {
    std::string message;
};
// Reads the file's text: eight whole numbers that fit 32 bits, separated
// by commas or line ends, and nothing else.
std::variant<SavedValues, Refusal> readSaveFileText(std::string_view text);

void installSaveGame(engine::Game& game);

}  // namespace shop
