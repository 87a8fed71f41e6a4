// The two save files and writing them as both games do: whole or not at
// all, and the player told truthfully when it did not go as it should.
#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace engine {
class Game;
}  // namespace engine

namespace content {

using engine::Game;

inline constexpr const char* kShopSaveFile = "コルメ.dat";
inline constexpr const char* kBonusSaveFile = "ヨミネ.dat";
inline constexpr std::array<const char*, 2> kSaveFileNames = {kShopSaveFile, kBonusSaveFile};
// Save files are a few dozen bytes; anything past this is not a save.
inline constexpr std::size_t kLargestSaveFile = 64 * 1024;

// The sentence that tells the player their earlier save is untouched, or
// nothing when there is no earlier save to speak of.
std::string oldSaveKeptNote(Game& game, const std::string& name);

// Returns whether the new save is in place.
bool writeSaveOrSaySo(Game& game, const std::string& name, const std::string& bytes);

}  // namespace content
