// The bonus save "ヨミネ.dat": one line of three double-quoted fields (the
// step, the money and a value kept only for the file), commas between,
// CR LF at the end.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "content/saving.h"

namespace engine {
class Game;
}

namespace bonus {

inline constexpr const char* kSaveName = content::kBonusSaveFile;

struct SavedGame {
    std::string step;   // as written, e.g. "30"
    std::string money;  // as written
    std::int32_t kept = 1;
};

std::string encodeSave(std::string_view step, std::string_view money, std::string_view kept);

// The saved game, or nothing when the text is not a save: fewer than three
// fields, a step or money that is not a number, or a third field that is
// not a whole 32-bit number. Fields beyond the third are ignored.
std::optional<SavedGame> decodeSave(std::string_view bytes);

// The chapter start's question; on Yes the current step, money and kept
// value are written, and a failed write is reported.
void offerToSave(engine::Game& game);

}  // namespace bonus
