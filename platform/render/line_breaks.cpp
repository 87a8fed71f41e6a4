#include "platform/render/line_breaks.h"

#include <unicode/brkiter.h>
#include <unicode/unistr.h>

#include <memory>

namespace platform {
namespace {

// "lw=phrase" keeps the phrases that the dictionary finds in Japanese whole;
// plain "ja" allows a break between any two characters that the rules for
// Japanese lines allow.
std::unique_ptr<icu::BreakIterator> makeLineBreaker(const char* locale) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> breaker(icu::BreakIterator::createLineInstance(icu::Locale(locale), status));
    if (U_FAILURE(status)) return nullptr;
    return breaker;
}

bool isHan(const QString& text, int at) {
    return at >= 0 && at < text.size() && text.at(at).script() == QChar::Script_Han;
}

}  // namespace

std::vector<int> breakPoints(const QString& text, BreakBetween between) {
    // Made once: building them loads the dictionary. Screens draw on one thread.
    static const std::unique_ptr<icu::BreakIterator> phrases = makeLineBreaker("ja@lw=phrase");
    static const std::unique_ptr<icu::BreakIterator> characters = makeLineBreaker("ja");
    icu::BreakIterator* breaker = between == BreakBetween::Phrases ? phrases.get() : characters.get();
    std::vector<int> breaks;
    if (text.isEmpty()) return breaks;
    if (!breaker) {  // without ICU's data a row may end after any character
        for (int i = 1; i <= text.size(); ++i)
            if (i == text.size() || !text.at(i).isLowSurrogate()) breaks.push_back(i);
        return breaks;
    }
    // QString and ICU both count in UTF-16 units, so the offsets carry over.
    const icu::UnicodeString unicode(false, reinterpret_cast<const UChar*>(text.utf16()), text.size());
    breaker->setText(unicode);
    for (int at = breaker->next(); at != icu::BreakIterator::DONE; at = breaker->next()) {
        // The dictionary misses some of our compounds (聖｜剣): a phrase never
        // ends between two kanji.
        if (between == BreakBetween::Phrases && isHan(text, at - 1) && isHan(text, at)) continue;
        breaks.push_back(at);
    }
    return breaks;
}

}  // namespace platform
