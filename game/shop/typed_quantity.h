// Reading a quantity the player typed into the order box.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace shop {

// Full-width digits, signs, decimal point and blanks, as Japanese input
// methods type them, turned into their plain forms; everything else kept.
std::string foldFullWidth(std::string_view text);

// The typed answer as a quantity to order, or nothing when it is not one:
// a quantity is a whole number of at least one, in plain or full-width
// digits, blanks around it allowed ("1e3" and "2.0" are whole numbers
// too). Letters, a sign alone, zero, negative and fractional numbers,
// infinity and NaN are not quantities.
std::optional<double> readTypedQuantity(std::string_view answer);

}  // namespace shop
