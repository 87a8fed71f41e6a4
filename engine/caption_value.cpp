#include "engine/caption_value.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <system_error>

namespace engine {
namespace {

// Writes value with the given number of significant digits, plain decimal
// inside [0.0001, 1e15) and "d.dddE+xx" outside it. Only std::to_chars is
// used, so the text is the same whatever the process locale.
std::string formatSignificant(double value, int digits) {
    if (value == 0.0 || !std::isfinite(value)) {
        if (std::isnan(value)) return "NaN";
        if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
        return "0";
    }
    // Whole numbers below 10^15, the usual caption, need no rounding.
    if (digits == 15 && std::fabs(value) < 1e15 && value == std::trunc(value)) {
        char whole[24];
        const auto end = std::to_chars(whole, whole + sizeof whole, static_cast<std::int64_t>(value)).ptr;
        return std::string(whole, end);
    }
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, digits - 1).ptr;
    // buffer: [-]d.dddde[+-]xx
    const std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
    const bool negative = text[0] == '-';
    const std::size_t ePos = text.find('e');
    int exponent = 0;
    std::from_chars(text.data() + ePos + (text[ePos + 1] == '+' ? 2 : 1), text.data() + text.size(), exponent);
    std::string mantissa;
    for (std::size_t i = negative ? 1 : 0; i < ePos; ++i)
        if (text[i] >= '0' && text[i] <= '9') mantissa += text[i];
    while (mantissa.size() > 1 && mantissa.back() == '0') mantissa.pop_back();

    std::string out = negative ? "-" : "";
    if (exponent >= -4 && exponent < 15) {
        if (exponent >= 0) {
            const std::size_t wholeDigits = static_cast<std::size_t>(exponent) + 1;
            if (mantissa.size() <= wholeDigits) {
                out += mantissa + std::string(wholeDigits - mantissa.size(), '0');
            } else {
                out += mantissa.substr(0, wholeDigits) + "." + mantissa.substr(wholeDigits);
            }
        } else {
            out += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + mantissa;
        }
        return out;
    }
    out += mantissa.substr(0, 1);
    if (mantissa.size() > 1) out += "." + mantissa.substr(1);
    out += exponent < 0 ? "E-" : "E+";
    const int magnitude = std::abs(exponent);
    if (magnitude < 10) out += '0';
    return out + std::to_string(magnitude);
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Length of the longest prefix of text that is a number in the accepted form.
std::size_t numberPrefix(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < text.size() && isDigit(text[i])) ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        std::size_t j = i + 1, fraction = 0;
        while (j < text.size() && isDigit(text[j])) ++j, ++fraction;
        if (digits + fraction > 0) i = j, digits += fraction;
    }
    if (digits == 0) return 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        std::size_t expDigits = 0;
        while (j < text.size() && isDigit(text[j])) ++j, ++expDigits;
        if (expDigits > 0) i = j;
    }
    return i;
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

// A number in the accepted form, read with std::from_chars: the nearest
// double, whatever the process locale.
// A whole number of up to 15 digits, with or without a minus, is exact as
// a double: it is read without the general parser (the game's counters and
// mailboxes are read every millisecond). A minus zero stays a minus zero.
std::optional<double> plainWhole(std::string_view number) {
    if (number.size() == 1 && isDigit(number[0])) return number[0] - '0';  // an idle mailbox's "0"
    const bool negative = !number.empty() && number.front() == '-';
    if (number.size() <= std::size_t{negative} || number.size() - negative > 15 ||
        !std::all_of(number.begin() + negative, number.end(), isDigit))
        return std::nullopt;
    std::int64_t whole = 0;
    for (char digit : number.substr(negative)) whole = whole * 10 + (digit - '0');
    const double magnitude = static_cast<double>(whole);
    return negative ? -magnitude : magnitude;
}

double toDouble(std::string_view number) {
    if (!number.empty() && number.front() == '+') number.remove_prefix(1);
    if (const auto whole = plainWhole(number)) return *whole;
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error == std::errc::result_out_of_range) {
        // Beyond the doubles: an infinity or a signed zero, as strtod gives.
        const bool negative = number.front() == '-';
        const std::size_t e = number.find_first_of("eE");
        const bool tiny = e != std::string_view::npos && number.substr(e + 1).find('-') != std::string_view::npos;
        if (tiny) return negative ? -0.0 : 0.0;
        return negative ? -HUGE_VAL : HUGE_VAL;
    }
    (void)end;
    return value;
}

}  // namespace

std::string numberToText(double value) { return formatSignificant(value, 15); }

std::string singleToText(float value) { return formatSignificant(static_cast<double>(value), 7); }

std::string wholeToText(std::int64_t value) {
    char buffer[24];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

std::optional<double> parseNumber(std::string_view text) {
    text = trimmed(text);
    const std::size_t length = numberPrefix(text);
    if (length == 0 || length != text.size()) return std::nullopt;
    return toDouble(text);
}

double textToNumber(std::string_view text) {
    if (const auto whole = plainWhole(text)) return *whole;
    text = trimmed(text);
    const std::size_t length = numberPrefix(text);
    return length == 0 ? 0.0 : toDouble(text.substr(0, length));
}

std::int64_t roundHalfEven(double value) {
    return static_cast<std::int64_t>(std::nearbyint(value));  // default mode: to nearest, ties to even
}

double floorValue(double value) { return std::floor(value); }

std::optional<std::int32_t> textToWhole(std::string_view text) {
    const double value = std::nearbyint(textToNumber(text));
    if (!(value >= std::numeric_limits<std::int32_t>::min() &&
          value <= std::numeric_limits<std::int32_t>::max()))
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

}  // namespace engine
