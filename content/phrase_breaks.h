// Where the game's fixed texts may break between phrases (文節), worked out
// by the build with a morphological analyser (tools/write_phrase_breaks.cpp)
// and stored here, keyed by the text itself, one paragraph (a text without
// line feeds) an entry. The game needs no dictionary to use them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace content {

namespace stored {

// A fixed paragraph and its breaks: kBreakOffsets[first, first + count),
// offsets in characters (code points), ascending. 0 is among them when the
// paragraph's start may follow something else as a new phrase, its length
// when its end may.
struct StoredText {
    std::string_view text;
    std::uint32_t first;
    std::uint16_t count;
};

// The generated table, in byte order of the texts.
extern const std::uint16_t kBreakOffsets[];
extern const StoredText kTexts[];
extern const std::size_t kTextCount;

}  // namespace stored

// The stored breaks of one fixed paragraph, or nothing when the build
// stored none for it.
std::optional<std::span<const std::uint16_t>> storedBreaks(std::string_view paragraph);

// A paragraph as laid out: where it may break between phrases (offsets in
// characters, strictly inside it, ascending), and the runs of it that no
// stored text covers.
struct PhraseBreaks {
    std::vector<int> breaks;
    std::vector<std::pair<int, int>> uncovered;  // [begin, end) in characters
};

// A fixed paragraph takes its stored breaks. A paragraph built at run time
// takes the stored breaks of the fixed pieces it is made of (the longest
// stored text at each place, from the start); a run that no stored text
// covers (a number, a typed name) is one word, breaking only after a blank
// in it. Two pieces side by side break where the first may end and the
// second begin a phrase. A number (digits with a leading minus or a decimal
// point) never breaks.
PhraseBreaks phraseBreaksOf(std::string_view paragraph);

}  // namespace content
