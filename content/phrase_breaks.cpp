#include "content/phrase_breaks.h"

#include <algorithm>
#include <string>

namespace content {
namespace {

bool startsCharacter(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

// The byte offset of each character of a UTF-8 text, and the text's size.
std::vector<std::size_t> characterStarts(std::string_view text) {
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (startsCharacter(text[i])) starts.push_back(i);
    starts.push_back(text.size());
    return starts;
}

bool isDigit(std::string_view c) { return (c.size() == 1 && c[0] >= '0' && c[0] <= '9') || (c.size() == 3 && c >= "０" && c <= "９"); }
bool isMinus(std::string_view c) { return c == "-" || c == "−" || c == "－"; }
bool isDecimalPoint(std::string_view c) { return c == "." || c == "．"; }
bool isBlank(std::string_view c) { return c == " " || c == "　"; }

}  // namespace

std::optional<std::span<const std::uint16_t>> storedBreaks(std::string_view paragraph) {
    const stored::StoredText* begin = stored::kTexts;
    const stored::StoredText* end = stored::kTexts + stored::kTextCount;
    const auto found = std::lower_bound(begin, end, paragraph,
                                        [](const stored::StoredText& t, std::string_view key) { return t.text < key; });
    if (found == end || found->text != paragraph) return std::nullopt;
    return std::span<const std::uint16_t>(stored::kBreakOffsets + found->first, found->count);
}

PhraseBreaks phraseBreaksOf(std::string_view paragraph) {
    const std::vector<std::size_t> at = characterStarts(paragraph);
    const int n = static_cast<int>(at.size()) - 1;
    const auto character = [&](int i) { return paragraph.substr(at[i], at[i + 1] - at[i]); };
    PhraseBreaks out;
    // Whether a phrase may begin at each offset: true where a stored piece
    // says so, or after a blank in an uncovered run. Where a piece meets
    // what came before it, both sides must allow it.
    std::vector<bool> opens(n + 1, false);
    bool endOpen = false;  // the piece or run before may end its phrase here
    for (int i = 0; i < n;) {
        int length = 0;
        std::span<const std::uint16_t> breaks;
        for (int j = n; j > i; --j) {
            if (const auto stored = storedBreaks(paragraph.substr(at[i], at[j] - at[i]))) {
                length = j - i;
                breaks = *stored;
                break;
            }
        }
        if (length > 0) {
            const bool startOpen = !breaks.empty() && breaks.front() == 0;
            if (i > 0) opens[i] = endOpen && startOpen;
            for (const std::uint16_t b : breaks)
                if (b > 0 && b < length) opens[i + b] = true;
            endOpen = !breaks.empty() && breaks.back() == length;
            i += length;
            continue;
        }
        // An uncovered run: until a stored piece begins.
        int j = i + 1;
        const auto pieceStartsAt = [&](int k) {
            return std::any_of(stored::kTexts, stored::kTexts + stored::kTextCount,
                               [&](const stored::StoredText& t) { return paragraph.substr(at[k]).starts_with(t.text); });
        };
        while (j < n && !pieceStartsAt(j)) ++j;
        out.uncovered.emplace_back(i, j);
        if (i > 0) opens[i] = endOpen;
        for (int k = i + 1; k < j; ++k) opens[k] = isBlank(character(k - 1));
        endOpen = true;
        i = j;
    }
    // A number is never cut.
    for (int i = 0; i < n;) {
        int j = i;
        if (isMinus(character(j)) && j + 1 < n && isDigit(character(j + 1))) ++j;
        if (!isDigit(character(j))) {
            ++i;
            continue;
        }
        while (j < n && (isDigit(character(j)) ||
                         (isDecimalPoint(character(j)) && j + 1 < n && isDigit(character(j + 1)) && isDigit(character(j - 1)))))
            ++j;
        for (int k = i + 1; k < j; ++k) opens[k] = false;
        i = j;
    }
    for (int i = 1; i < n; ++i)
        if (opens[i]) out.breaks.push_back(i);
    return out;
}

}  // namespace content
