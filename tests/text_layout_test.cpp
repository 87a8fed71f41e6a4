// Labels and buttons break their text as typeset Japanese: between its
// phrases, never before 。、」, and never leaving one
// or two characters alone on the last row where the row before can spare
// a phrase.
#include <QFontMetrics>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "content/afterword_texts.h"
#include "content/phrase_breaks.h"
#include "content/texts.h"
#include "platform/render/box_text.h"
#include "platform/render/fonts.h"
#include "platform/render/line_breaks.h"
#include "support/replay_process.h"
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

namespace {

// The words of a catalogue entry, by its id ("shop.holy_sword.opening").
std::string wordsOf(std::string_view id) {
    for (const content::catalogue::Entry& entry : content::catalogue::all())
        if (entry.context == id) return std::string(entry.words);
    ADD_FAILURE() << "no text " << id;
    return {};
}

// The rows a text is shown in where the game shows it: the shop's story
// panel, the bonus game's story box, or a box (the afterword's too).
std::vector<std::string> rowsWhereShown(std::string_view id, const std::string& text) {
    if (id.starts_with("shop.") && !id.starts_with("shop.afterword")) return rowsShown("F2", "li", text);
    if (id.starts_with("bonus.")) return rowsShown("F1", "sr", text);
    return testing_support::boxRowsShown(text);
}

}  // namespace

// Breaks an editor rejected, each between the two pieces given: inside a
// set phrase, a stutter or a word and the word it goes with, or past a
// sentence's end that fell late in the row. None is made.
TEST(TextLayout, NoRowEndsWhereAnEditorWouldNot) {
    const struct {
        const char* id;
        const char* before;  // a row does not end with this
        const char* after;   // where the next begins with this
    } rejected[] = {
        {"shop.holy_sword.opening", "竜の", "洞窟に"},
        {"shop.holy_sword.408", "竜の", "洞窟は"},
        {"shop.holy_sword.413", "竜の", "洞窟から"},
        {"shop.rumour.102.5", "瞬間移動", "できる"},
        {"shop.settlement.500.quota_met", "こ、", "これは"},
        {"shop.settlement.500.quota_missed", "ご機嫌", "うるわしゅう"},
        {"shop.settlement.519.otherwise", "しか", "ないな"},
        {"shop.showdown.541", "まだ", "ましです"},
        {"shop.showdown.532", "根気も", "ない"},
        {"shop.day_end.manager_sums_up.3", "今日も", "一日"},
        {"shop.anniversary.211", "よろず屋の", "社長さん"},
        {"shop.rumour.101", "出せなく", "なっちゃいます"},
        {"bonus.story.52", "な、", "なんだって"},
        {"bonus.story.23", "つい", "さっき"},
        {"bonus.story.152", "当の", "本人"},
        {"bonus.story.153", "詫びの", "しるし"},
        {"bonus.arrival.90", "活気に", "あふれている"},
        {"bonus.arrival.210", "あの", "お客さん"},
        {"bonus.story.274", "今", "おまえさん"},
        {"bonus.story.21", "そういう", "話"},
        {"message.save.unconfirmed", "切れたり", "すると"},
        {"message.save.failed", "前回の", "セーブデータ"},
        {"shop.afterword.2", "あると", "すれば"},
    };
    for (const auto& r : rejected) {
        std::string text = wordsOf(r.id);
        if (const auto at = text.find("{old_save_kept}"); at != std::string::npos)
            text.replace(at, 15, wordsOf("message.save.old_kept"));
        const std::vector<std::string> rows = rowsWhereShown(r.id, text);
        std::string shown;
        for (const std::string& row : rows) shown += (shown.empty() ? "" : "／") + row;
        EXPECT_EQ(shown.find(std::string(r.before) + "／" + r.after), std::string::npos) << r.id << ": " << shown;
    }
}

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

namespace {

// How many rows a line takes with each row filled to its last break
// between phrases that fits: the most the layout may give it.
std::size_t filledRowCount(const std::string& line, double points, int width) {
    const QString text = QString::fromStdString(line);
    const QFontMetrics metrics(platform::gameFont(points));
    const std::vector<int> breaks = platform::breakPoints(text, platform::BreakBetween::Phrases);
    std::size_t rows = 0;
    for (int start = 0; start < text.size(); ++rows) {
        int end = -1;
        for (const int at : breaks) {
            QString row = text.mid(start, at - start);
            while (!row.isEmpty() && row.back().isSpace()) row.chop(1);
            if (at > start && metrics.horizontalAdvance(row) <= width) end = at;
        }
        if (end < 0) return 0;  // a phrase wider than the row: not counted
        start = end;
    }
    return rows;
}

}  // namespace

// Narrower and wider than any label of the game: every row fits, unless a
// single phrase is wider than the row, there are no more rows than filling
// each would take, and the last row is never a stray one or two characters.
TEST(TextLayout, AtAnyWidthRowsFitAndTheLastRowIsNoStray) {
    for (int width = 160; width <= 430; width += 15) {
        for (const std::string& line : testing_support::shopLines()) {
            const std::vector<testing_support::Row> rows = rowsAtWidth(line, 14.25, width);
            if (const std::size_t filled = filledRowCount(line, 14.25, width); filled > 0) {
                EXPECT_EQ(rows.size(), filled) << width << ": " << line;
            }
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

// A number is one row however narrow its label, and the fit check takes it
// as fitting, condensed to the label's width; a caption that only holds a
// number among words still breaks, and does not fit a one-row label.
TEST(TextLayout, ANumberIsNeverBrokenAndFitsItsLabelCondensed) {
    const struct {
        const char* screen;
        const char* label;
    } numberLabels[] = {{"F2", "tks"}, {"F2", "kane"}, {"F2", "sys"}, {"F2", "bd"},
                        {"F2", "sd"},  {"F2", "rks"},  {"F1", "kane"}};
    for (const auto& label : numberLabels) {
        for (const std::string number : {"0", "78350359", "-1234567890", "99999999999", "-12345.678", "1.5E+16"}) {
            EXPECT_EQ(rowsShown(label.screen, label.label, number), std::vector<std::string>{number})
                << label.label << " " << number;
            EXPECT_TRUE(testing_support::fitsLabel(label.screen, label.label, number)) << label.label << " " << number;
        }
    }
    EXPECT_FALSE(testing_support::fitsLabel("F2", "kane", "資金 78350359"));
    for (const std::string notANumber : {"1-2", "--5", "12a", "E+5", "."})
        EXPECT_GT(rowsAtWidth(notANumber + notANumber + notANumber, 14.25, 12).size(), 1u) << notANumber;
}

// Text inside a frame keeps clear of it: laid out narrower than the label,
// by the frame's line and a gap on each side.
TEST(TextLayout, FramedTextIsLaidOutInsideTheFrame) {
    const std::string line = "本：通りを行く者はほとんどなく、町の復興が急がれる。筆者はこの先の洞窟にて――";
    for (const std::string& row : rowsShown("F1", "sr", line)) {
        const auto widths = rowsAtWidth(row, 18, 10000);
        ASSERT_EQ(widths.size(), 1u);
        EXPECT_LE(widths.front().width, 601 - 6) << row;
    }
}

namespace {

// Every text a box of the game shows in the golden plays (both stories to
// their endings, free mode, the bonus game to the inn), and the afterword.
std::vector<std::string> everyBoxText() {
    std::set<std::string> texts = {std::string(content::words(text::shop_afterword_1)), std::string(content::words(text::shop_afterword_2))};
    for (const char* name : {"story_crowd_served", "story_never_restocks", "free_month", "load", "bonus",
                             "bonus_load", "bonus_to_the_inn", "title"}) {
        std::ifstream in(std::string(NORUFEN_SOURCE_DIR) + "/tests/golden/scripts/" + name + ".txt");
        std::string script, line;
        while (std::getline(in, line))
            if (line.rfind("shot ", 0) != 0) script += line + "\n";
        const testing_support::ReplayResult result = testing_support::runReplay(script, "--seed 1");
        for (const std::string& event : result.events("box"))
            texts.insert(testing_support::json::parse(event)["text"].string());
        for (const std::string& event : result.events("input"))
            texts.insert(testing_support::json::parse(event)["prompt"].string());
    }
    return {texts.begin(), texts.end()};
}

}  // namespace

// Boxes are set by the game's own rules at their width: no character lost,
// no row wider than the box or starting with a closing mark, every break
// one between phrases; the afterword's paragraphs open with an indent.
TEST(BoxText, EveryBoxTextIsSetByTheGamesRulesAtTheBoxWidth) {
    const std::vector<std::string> texts = everyBoxText();
    ASSERT_GT(texts.size(), 10u);
    for (const std::string& text : texts) {
        const std::vector<std::string> rows = testing_support::boxRowsShown(text);
        std::string paragraphsJoined = text;
        std::erase(paragraphsJoined, '\n');
        expectSoundRows(paragraphsJoined, rows);
        const bool prose = content::isAfterword(text);
        const QStringList paragraphs = QString::fromStdString(text).split(QLatin1Char('\n'));
        std::size_t row = 0;
        for (const QString& paragraph : paragraphs) {
            const std::vector<int> phrases = platform::breakPoints(paragraph, platform::BreakBetween::Phrases);
            int at = 0;
            for (bool first = true; row < rows.size(); first = false) {
                QString shown = QString::fromStdString(rows[row++]);
                EXPECT_LE(testing_support::rowsAtWidth(rows[row - 1], 9, 100000).front().width, platform::kBoxTextWidth)
                    << rows[row - 1];
                if (first && !paragraph.isEmpty()) {
                    EXPECT_EQ(shown.startsWith(QChar(0x3000)), prose) << rows[row - 1];
                    if (prose) shown.remove(0, 1);
                }
                ASSERT_EQ(paragraph.mid(at, shown.size()), shown) << text;
                at += static_cast<int>(shown.size());
                while (at < paragraph.size() && paragraph.at(at).isSpace()) ++at;
                if (at >= paragraph.size()) break;
                ASSERT_LT(row, rows.size()) << text;
                EXPECT_TRUE(std::find(phrases.begin(), phrases.end(), at) != phrases.end())
                    << "「" << rows[row - 1] << "／" << rows[row] << "」";
            }
        }
        EXPECT_EQ(row, rows.size()) << text;
    }
}
