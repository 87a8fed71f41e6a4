/*
 * Turns a typed order answer into a quantity. Full-width characters are first folded to plain ones
 * by matching bytes against kFolds. The folded text is then parsed with engine::parseNumber and
 * kept only if it is finite, whole and at least one.
 */
#include "game/shop/typed_quantity.h"

#include <cmath>

#include "engine/caption_value.h"

namespace shop {
namespace {

struct Fold {
    std::string_view wide;
    char plain;
};
// U+FF10..U+FF19 are the digits; then ＋ － ． and the minus sign, and the
// ideographic space.
constexpr Fold kFolds[] = {
    {"０", '0'}, {"１", '1'}, {"２", '2'}, {"３", '3'}, {"４", '4'}, {"５", '5'}, {"６", '6'},
    {"７", '7'}, {"８", '8'}, {"９", '9'}, {"＋", '+'}, {"－", '-'}, {"−", '-'}, {"．", '.'},
    {"　", ' '},
};

}  // namespace

std::string foldFullWidth(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    // At each position the first table entry whose bytes match is used; an unmatched byte is
    // copied alone, so characters not in the table pass through byte by byte unchanged.
    for (std::size_t i = 0; i < text.size();) {
        bool folded = false;
        for (const Fold& f : kFolds) {
            if (text.substr(i, f.wide.size()) == f.wide) {
                plain += f.plain;
                i += f.wide.size();
                folded = true;
                break;
            }
        }
        if (!folded) plain += text[i++];
    }
    return plain;
}

std::optional<double> readTypedQuantity(std::string_view answer) {
    const std::optional<double> value = engine::parseNumber(foldFullWidth(answer));
    // Example: "３．０" folds to "3.0" and parses as 3, and trunc(3) equals 3, so 3 is returned;
    // "0.5" fails the below-one test.
    if (!value || !std::isfinite(*value) || *value < 1 || std::trunc(*value) != *value) return std::nullopt;
    return value;
}

}  // namespace shop
