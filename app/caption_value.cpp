/*
 * Converts between numbers and caption text. Doubles print with 15 significant digits and floats
 * with 7: plain decimal for decimal exponents -4 to 14, and otherwise a mantissa with E and a
 * signed exponent of at least two digits. Parsing trims blanks and recognises one number form: an
 * optional sign, digits with an optional fraction, and an optional exponent. parseNumber demands
 * that the whole text match, while textToNumber and textToWhole take the longest matching prefix
 * and fall back to zero.
 */
#include "app/caption_value.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace app {
namespace {

// Writes value with the given number of significant digits, plain decimal
// inside [0.0001, 1e15) and "d.dddE+xx" outside it.
std::string formatSignificant(double value, int digits) {
    // Zero and non-finite values are settled first, since the digit extraction below needs a
    // finite nonzero value; negative zero prints as 0.
    if (value == 0.0 || !std::isfinite(value)) {
        if (std::isnan(value)) return "NaN";
        if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
        return "0";
    }
    char buffer[64];
    // Rounding to the requested digits happens here, so a carry such as 9.99e2 at 2 digits
    // becoming 1.0e+03 already shows in the exponent read below.
    std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, value);
    // buffer: [-]d.ddddde[+-]xx
    std::string text(buffer);
    const bool negative = text[0] == '-';
    const std::size_t ePos = text.find('e');
    const int exponent = std::atoi(text.c_str() + ePos + 1);
    std::string mantissa;
    // Collects the digits without sign or point, then trims trailing zeros: 1234.5 at 15 digits
    // gives mantissa 12345 and exponent 3.
    for (std::size_t i = negative ? 1 : 0; i < ePos; ++i)
        if (std::isdigit(static_cast<unsigned char>(text[i]))) mantissa += text[i];
    while (mantissa.size() > 1 && mantissa.back() == '0') mantissa.pop_back();

    std::string out = negative ? "-" : "";
    if (exponent >= -4 && exponent < 15) {
        if (exponent >= 0) {
            // With exponent 3, four digits go before the point, giving 1234.5; 1200 has mantissa
            // 12 and is padded to 1200.
            const std::size_t wholeDigits = static_cast<std::size_t>(exponent) + 1;
            if (mantissa.size() <= wholeDigits) {
                out += mantissa + std::string(wholeDigits - mantissa.size(), '0');
            } else {
                out += mantissa.substr(0, wholeDigits) + "." + mantissa.substr(wholeDigits);
            }
        } else {
            // 0.012 has exponent -2 and mantissa 12, so one zero after the point gives 0.012.
            out += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + mantissa;
        }
        return out;
    }
    out += mantissa.substr(0, 1);
    if (mantissa.size() > 1) out += "." + mantissa.substr(1);
    char expText[16];
    // 1e20 prints as 1E+20.
    std::snprintf(expText, sizeof expText, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return out + expText;
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Length of the longest prefix of text that is a number in the accepted form.
std::size_t numberPrefix(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        std::size_t j = i + 1, fraction = 0;
        while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) ++j, ++fraction;
        // A point counts only beside some digit, so '.' alone is no number while '5.' and '.5'
        // are.
        if (digits + fraction > 0) i = j, digits += fraction;
    }
    if (digits == 0) return 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        std::size_t expDigits = 0;
        while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) ++j, ++expDigits;
        // An exponent needs digits; in '2e+' only '2' is taken.
        if (expDigits > 0) i = j;
    }
    return i;
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

double toDouble(std::string_view number) {
    // strtod needs a null-terminated string, which a string_view does not guarantee.
    const std::string copy(number);
    return std::strtod(copy.c_str(), nullptr);
}

}  // namespace

std::string numberToText(double value) { return formatSignificant(value, 15); }

std::string singleToText(float value) { return formatSignificant(static_cast<double>(value), 7); }

std::string wholeToText(std::int64_t value) { return std::to_string(value); }

std::optional<double> parseNumber(std::string_view text) {
    text = trimmed(text);
    const std::size_t length = numberPrefix(text);
    // Strict: ' 12 ' gives 12, while '12abc' and '' give nothing.
    if (length == 0 || length != text.size()) return std::nullopt;
    return toDouble(text);
}

double textToNumber(std::string_view text) {
    text = trimmed(text);
    const std::size_t length = numberPrefix(text);
    // Lenient: '12abc' gives 12 and 'abc' gives 0.
    return length == 0 ? 0.0 : toDouble(text.substr(0, length));
}

std::int64_t roundHalfEven(double value) {
    return static_cast<std::int64_t>(std::nearbyint(value));  // default mode: to nearest, ties to even
}

double floorValue(double value) { return std::floor(value); }

std::optional<std::int32_t> textToWhole(std::string_view text) {
    const double value = std::nearbyint(textToNumber(text));
    // The negated range test also rejects NaN; '2.5' rounds to 2, while '1e999' becomes infinity
    // and gives nothing.
    if (!(value >= std::numeric_limits<std::int32_t>::min() &&
          value <= std::numeric_limits<std::int32_t>::max()))
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

}  // namespace app
