// Reading a quantity the player typed into the order box.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace shop {

// Full-width digits, signs, decimal point and blanks, as Japanese input
// methods type them, turned into their plain forms; everything else kept.
std::string foldFullWidth(std::string_view text);

// The typed answer as a number, or nothing when it is not one: letters,
// a sign alone, infinity and NaN are not quantities. Negative and
// fractional quantities are.
std::optional<double> readTypedQuantity(std::string_view answer);

}  // namespace shop
