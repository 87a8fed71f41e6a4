// Where a caption may go on to a new row. Japanese text breaks between its
// phrases (文節: a word with its particles, auxiliaries and suffixes, a
// prefix with its word), as the build worked them out for every fixed text
// (content/phrase_breaks.h); a text made at run time takes the breaks of
// its fixed pieces, and a number never breaks. Rows never begin with
// 。、」！？…ー or a small kana, nor end with 「. English text breaks
// between words only, by ICU's rules for English lines, and never before a
// dash or an ellipsis that closes up to the word before it.
#pragma once

#include <QString>

#include <vector>

namespace platform {

enum class BreakBetween {
    Phrases,     // where a row should end
    Characters,  // where a row may end at all: inside a phrase too wide for a whole row
};

// The offsets (in UTF-16 units of the text) at which a row may end, in
// ascending order; the last is the text's length. Empty for an empty text.
std::vector<int> breakPoints(const QString& text, BreakBetween between);

}  // namespace platform
