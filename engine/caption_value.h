// Numbers kept as caption texts: the conversions every handler uses when it
// reads a label as a number or writes a number back into a label.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A double written as the game writes it: 15 significant digits, plain
// decimal for magnitudes in [0.0001, 1e15), otherwise an exponent form such
// as "1.5E+15" that textToNumber reads back to the same value.
std::string numberToText(double value);

// A single-precision result: the same rule with 7 significant digits.
std::string singleToText(float value);

// A whole number held in 16 or 32 bits.
std::string wholeToText(std::int64_t value);

// Reads a caption or a typed answer as a number. Blanks around the text are
// ignored; the text is an optional sign, digits with an optional fraction
// and an optional exponent. Anything that is not such a number reads as the
// longest number at its start (0 when there is none), so letters typed into
// an input box never stop the game.
double textToNumber(std::string_view text);

// Like textToNumber, but says whether the whole text was a number.
std::optional<double> parseNumber(std::string_view text);

// The nearest whole number, an exact half going to the even neighbour.
std::int64_t roundHalfEven(double value);

// The greatest whole number not above the value.
double floorValue(double value);

// Text to number, then half-even rounding; empty when the value does not
// fit a signed 32-bit integer.
std::optional<std::int32_t> textToWhole(std::string_view text);

}  // namespace engine
