#include "platform/render/line_breaks.h"

#include <QHash>
#include <unicode/brkiter.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cstdint>
#include <memory>

#include "content/language.h"
#include "content/phrase_breaks.h"

namespace platform {
namespace {

bool inEnglish() { return content::currentLanguage() == content::Language::English; }

// ICU's plain line breaker of the game's language: in Japanese a break
// between any two characters that the rules for Japanese lines allow, in
// English a break between words (after a blank or a hyphen).
std::unique_ptr<icu::BreakIterator> makeLineBreaker() {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale(inEnglish() ? "en" : "ja");
    std::unique_ptr<icu::BreakIterator> breaker(icu::BreakIterator::createLineInstance(locale, status));
    if (U_FAILURE(status)) return nullptr;
    return breaker;
}

// Whether a row starting at `at` would begin with a dash or an ellipsis
// that belongs to the word before it ("this writer—", "Majes— Ha"): ICU
// lets an English row begin with a dash.
bool tearsFromItsWord(const QString& text, int at) {
    if (at <= 0 || at >= text.size() || text.at(at - 1).isSpace()) return false;
    return QStringView(u"\u2014\u2015\u2026").contains(text.at(at));
}

std::vector<int> characterBreaks(const QString& text) {
    // Made once. Screens draw on one thread.
    static const std::unique_ptr<icu::BreakIterator> breaker = makeLineBreaker();
    std::vector<int> breaks;
    if (!breaker) {  // without ICU's data a row may end after any character
        for (int i = 1; i <= text.size(); ++i)
            if (i == text.size() || !text.at(i).isLowSurrogate()) breaks.push_back(i);
        return breaks;
    }
    // QString and ICU both count in UTF-16 units, so the offsets carry over.
    // ICU counts a text's length in 32 bits; a caption is far shorter.
    const icu::UnicodeString unicode(false, reinterpret_cast<const UChar*>(text.utf16()),
                                     static_cast<std::int32_t>(text.size()));
    breaker->setText(unicode);
    for (int at = breaker->next(); at != icu::BreakIterator::DONE; at = breaker->next())
        if (!tearsFromItsWord(text, at)) breaks.push_back(at);
    return breaks;
}

// The phrase breaks, in UTF-16 units, where the line rules allow them too.
std::vector<int> phraseBreaks(const QString& text, const std::vector<int>& allowed) {
    const content::PhraseBreaks phrases = content::phraseBreaksOf(text.toStdString());
    std::vector<int> breaks;
    int units = 0, characters = 0;
    auto next = phrases.breaks.begin();
    for (; units < text.size(); ++characters) {
        while (next != phrases.breaks.end() && *next < characters) ++next;
        if (next != phrases.breaks.end() && *next == characters && characters > 0 &&
            std::binary_search(allowed.begin(), allowed.end(), units))
            breaks.push_back(units);
        units += text.at(units).isHighSurrogate() && units + 1 < text.size() ? 2 : 1;
    }
    breaks.push_back(static_cast<int>(text.size()));
    return breaks;
}

}  // namespace

std::vector<int> breakPoints(const QString& text, BreakBetween between) {
    if (text.isEmpty()) return {};
    std::vector<int> characters = characterBreaks(text);
    // English rows end between words alone: the phrase table knows only
    // the Japanese texts.
    if (between == BreakBetween::Characters || inEnglish()) return characters;
    // Worked out once a text: a screen lays its captions out at every frame.
    static QHash<QString, std::vector<int>> known;
    if (const auto found = known.constFind(text); found != known.constEnd()) return *found;
    if (known.size() > 4096) known.clear();
    return *known.insert(text, phraseBreaks(text, characters));
}

}  // namespace platform
