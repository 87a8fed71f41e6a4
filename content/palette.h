// The colours the games share by name, as 0xRRGGBB like the inventories'
// own. Colours used in one place only stay in the table that uses them.
#pragma once

#include <cstdint>

namespace content::palette {

inline constexpr std::uint32_t kMeadow = 0x71CAA4;       // the shop's ground
inline constexpr std::uint32_t kCastleShade = 0x004080;  // the ground in the castle's shadow
inline constexpr std::uint32_t kSpringGreen = 0x22FB99;  // the title, and the shop in free mode
inline constexpr std::uint32_t kPaleSky = 0xC0FFFF;      // the bonus game's first and last sky
inline constexpr std::uint32_t kRoad = 0xFFFFC0;         // the roads past the shop

}  // namespace content::palette
