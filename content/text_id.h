// A text of the catalogue, named by a typed id. The build writes one
// constant a text into text/ids.h from the catalogue (content/texts/
// norufen.pot): text::shop_castle_300 is the text whose context there is
// "shop.castle.300". A misspelt id does not compile.
#pragma once

#include <cstdint>

namespace text {

struct TextId {
    std::uint16_t index;
    friend constexpr bool operator==(TextId, TextId) = default;
};

}  // namespace text
