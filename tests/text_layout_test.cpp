// Labels and buttons break their text as typeset Japanese: between its
// phrases, never before 。、」, and never leaving one
// or two characters alone on the last row where the row before can spare
// a phrase.
#include <gtest/gtest.h>

#include <QString>
#include <algorithm>

#include "content/phrase_breaks.h"
#include "support/story_lines.h"
#include "support/text_fit.h"

using testing_support::rowsAtWidth;
using testing_support::rowsShown;

namespace {

std::u32string chars(const std::string& text) { return QString::fromStdString(text).toStdU32String(); }

std::u32string withoutBlanks(std::u32string text) {
    std::erase_if(text, [](char32_t c) { return c == U'　' || c == U' '; });
    return text;
}

bool isKanji(char32_t c) { return QChar::script(c) == QChar::Script_Han; }

// Where in the text (in characters) a row that follows `before` starts:
// after the same characters, blanks not counted, and the blanks after them.
int rowStart(const std::u32string& text, const std::u32string& before) {
    const std::size_t shown = withoutBlanks(before).size();
    std::size_t at = 0;
    for (std::size_t counted = 0; at < text.size() && counted < shown; ++at)
        if (text[at] != U'　' && text[at] != U' ') ++counted;
    while (at < text.size() && (text[at] == U'　' || text[at] == U' ')) ++at;
    return static_cast<int>(at);
}

// What breaks a line of text into rows may not lose, add or reorder a
// character, start a row with a mark that closes what came before, nor
// part two kanji but between phrases (「俺が聖／剣で」, but 「一日／早く」).
void expectSoundRows(const std::string& text, const std::vector<std::string>& rows) {
    std::string joined;
    const std::vector<int> phraseBreaks = content::phraseBreaksOf(text).breaks;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string before = joined;
        joined += rows[i];
        if (i == 0 || rows[i].empty() || rows[i - 1].empty()) continue;
        const char32_t first = chars(rows[i]).front(), lastBefore = chars(rows[i - 1]).back();
        EXPECT_EQ(std::u32string(U"。、」）！？…ー").find(first), std::u32string::npos)
            << "row " << i << " of " << text << " starts with 「" << rows[i] << "」";
        const bool betweenPhrases = std::count(phraseBreaks.begin(), phraseBreaks.end(), rowStart(chars(text), chars(before))) > 0;
        EXPECT_FALSE(isKanji(lastBefore) && isKanji(first) && !betweenPhrases)
            << text << ": 「" << rows[i - 1] << "／" << rows[i] << "」";
    }
    EXPECT_EQ(withoutBlanks(chars(joined)), withoutBlanks(chars(text))) << text;
}

}  // namespace

TEST(TextLayout, TheAfterwordButtonBreaksBetweenWords) {
    EXPECT_EQ(rowsShown("F2", "kahok", "この作品の勇者を思いついた理由"),
              (std::vector<std::string>{"この作品の勇者を", "思いついた理由"}));
    EXPECT_EQ(rowsShown("F2", "Command4", "営業開始"), std::vector<std::string>{"営業開始"});
}

TEST(TextLayout, EveryStoryLineKeepsItsCharactersAndEndsOnARealRow) {
    const struct {
        const char* screen;
        const char* label;
        std::vector<std::string> lines;
    } labels[] = {{"F2", "li", testing_support::shopLines()}, {"F1", "sr", testing_support::bonusLines()}};
    for (const auto& label : labels) {
        for (const std::string& line : label.lines) {
            const std::vector<std::string> rows = rowsShown(label.screen, label.label, line);
            expectSoundRows(line, rows);
            if (rows.size() > 1) {
                EXPECT_GT(chars(rows.back()).size(), 2u) << line;
            }
        }
    }
}

// Narrower and wider than any label of the game: every row fits, unless a
// single phrase is wider than the row, and the last row is never a stray
// one or two characters.
TEST(TextLayout, AtAnyWidthRowsFitAndTheLastRowIsNoStray) {
    for (int width = 160; width <= 430; width += 15) {
        for (const std::string& line : testing_support::shopLines()) {
            const std::vector<testing_support::Row> rows = rowsAtWidth(line, 14.25, width);
            std::vector<std::string> texts;
            for (const auto& row : rows) {
                texts.push_back(row.text);
                EXPECT_LE(row.width, width) << row.text;
            }
            expectSoundRows(line, texts);
            if (rows.size() > 1) {
                EXPECT_GT(chars(rows.back().text).size(), 2u) << width << ": " << line;
            }
        }
    }
}

TEST(TextLayout, APhraseWiderThanTheRowBreaksBetweenCharactersAndLineFeedsStartRows) {
    const std::vector<testing_support::Row> rows = rowsAtWidth(std::string(60, 'W') + "\nあ", 14.25, 200);
    ASSERT_GE(rows.size(), 3u);
    for (const auto& row : rows) EXPECT_LE(row.width, 200);
    EXPECT_EQ(rows.back().text, "あ");
}
