// Where a caption may go on to a new row. Japanese text breaks between the
// phrases that ICU's dictionary finds (「この｜作品の｜勇者を｜思い｜ついた｜理由」),
// so never inside a word, nor between two kanji; and never before 。、」 or
// after 「.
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
