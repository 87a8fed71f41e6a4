// The game in English: a process of its own, since the language is chosen
// once at start-up, before the first text is read. Every text is English,
// set between words, and fits where it is shown.
#include <QString>
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>

#include "content/inventory.h"
#include "content/language.h"
#include "content/texts.h"
#include "support/catalogue_fit.h"
#include "support/text_fit.h"

namespace {

// Kana, kanji and the full-width forms: what an English reader cannot read.
bool holdsJapanese(const std::string& text) {
    for (const char32_t c : QString::fromStdString(text).toStdU32String())
        if ((c >= 0x3040 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x9FFF) || (c >= 0xFF01 && c <= 0xFF5E)) return true;
    return false;
}

}  // namespace

TEST(EnglishTexts, EveryTextIsEnglish) {
    ASSERT_EQ(content::catalogue::all().data(), content::catalogue::kEnglish);
    for (const content::catalogue::Entry& entry : content::catalogue::all())
        EXPECT_FALSE(holdsJapanese(std::string(entry.words))) << entry.context << ": " << entry.words;
}

TEST(EnglishTexts, EveryTextFitsWhereItIsShown) { testing_support::expectEveryTextFitsWhereItIsShown(); }

// Rows end between words, never inside one, and the last row is not a
// lone short word while the row before could give it company.
TEST(EnglishTexts, RowsBreakBetweenWordsWithNoLoneShortLastWord) {
    const struct {
        const char* text;
        int width;
    } cases[] = {
        {"Manager: Nothing but road out here... Will a shop really pay, I wonder...", 200},
        {"Clerk: Starting tomorrow, I'll work hard and run the next branch!", 150},
        {"Clerk: Starting tomorrow, I'll work hard and run the next branch!", 260},  // "branch!" alone else
        {"Boss: Don't fret! Travellers stream down this road all day.", 120},
    };
    for (const auto& c : cases) {
        const auto rows = testing_support::rowsAtWidth(c.text, 9, c.width);
        ASSERT_GE(rows.size(), 2u) << c.text;
        std::string joined;
        for (const auto& row : rows) {
            EXPECT_LE(row.width, c.width) << row.text;
            EXPECT_NE(row.text.front(), ' ') << row.text;
            joined += (joined.empty() ? "" : " ") + row.text;
        }
        EXPECT_EQ(joined, c.text);  // every break fell on a blank
        const std::string& last = rows.back().text;
        EXPECT_TRUE(last.find(' ') != std::string::npos || last.size() > 8) << c.text << " ends with " << last;
    }
}

// Every line of the stories and every box as drawn: a line of more than
// one row does not end on one word alone, and no row opens with a dash or
// an ellipsis torn from the word before it.
TEST(EnglishTexts, NoLoneLastWordAndNoTornDash) {
    std::size_t read = 0;
    for (const content::catalogue::Entry& entry : content::catalogue::all()) {
        const std::string words(entry.words);
        std::vector<std::string> rows;
        if (entry.shownIn == "F2.li") rows = testing_support::rowsShown("F2", "li", words);
        else if (entry.shownIn == "F1.sr") rows = testing_support::rowsShown("F1", "sr", words);
        else if (entry.shownIn == "box") rows = testing_support::boxRowsShown(words);
        else continue;
        ++read;
        if (rows.size() > 1) {
            EXPECT_NE(rows.back().find(' '), std::string::npos) << entry.context << " ends with " << rows.back();
        }
        for (std::size_t i = 1; i < rows.size(); ++i)
            for (const char* torn : {"—", "―", "…"})
                EXPECT_NE(rows[i].rfind(torn, 0), 0u) << entry.context << ": " << rows[i - 1] << " / " << rows[i];
    }
    EXPECT_GT(read, 200u);
}

// The house style an editor checks line by line: no Japanese-style dash
// opening a line, a true minus, no run of more than six dots, and every
// message box's last sentence ending with its stop (a closing amount in
// brackets, "(−180G)", or a placeholder may follow it).
TEST(EnglishTexts, EveryTextKeepsTheHouseStyle) {
    for (const content::catalogue::Entry& entry : content::catalogue::all()) {
        const std::string_view words = entry.words;
        if (words.empty()) continue;
        EXPECT_FALSE(words.starts_with("\u2014") || words.starts_with("\u2015") || words.starts_with("-"))
            << entry.context << ": " << words;
        EXPECT_EQ(words.find("(-"), std::string_view::npos) << entry.context << ": a hyphen for a minus";
        EXPECT_EQ(words.find("......."), std::string_view::npos) << entry.context << ": " << words;
        if (entry.shownIn != "box") continue;
        std::string_view end = words;
        while (end.ends_with("}")) end = end.substr(0, end.rfind('{'));
        if (end.ends_with(")")) end = end.substr(0, end.rfind(" ("));
        const bool stopped = end.ends_with(".") || end.ends_with("!") || end.ends_with("?") ||
                             end.ends_with("\u201d") || end.ends_with("...");
        EXPECT_TRUE(stopped) << entry.context << " ends without its stop: " << words;
    }
}

// English prose takes no ideographic indent: the afterword's paragraphs
// stand flush left, one blank row between them, none before or after.
TEST(EnglishTexts, TheAfterwordIsSetAsEnglishProse) {
    for (const text::TextId id : {text::shop_afterword_1, text::shop_afterword_2}) {
        const std::string text(content::words(id));
        const auto rows = testing_support::boxRowsShown(text);
        ASSERT_GE(rows.size(), 3u);
        EXPECT_FALSE(rows.front().empty());
        EXPECT_FALSE(rows.back().empty());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_FALSE(rows[i].starts_with(" ") || rows[i].starts_with("\u3000") || rows[i].starts_with("\u2003"))
                << rows[i];
            EXPECT_FALSE(i > 0 && rows[i].empty() && rows[i - 1].empty()) << "two blank rows";
        }
        const auto paragraphs = std::count(text.begin(), text.end(), '\n') + 1;
        EXPECT_EQ(std::count(rows.begin(), rows.end(), std::string()), paragraphs - 1);
    }
}

// The status captions are words, wider than two kanji: in English the
// captions are wider and the values moved right, so that each caption
// ends before its value begins and the values end on the panel's edge
// (that every caption fits its label is checked with every other text).
TEST(EnglishTexts, TheStatusPanelHoldsWholeWordsWithoutOverlap) {
    const engine::ScreenDefinition shop = content::shopScreen();
    const auto widget = [&](const std::string& name) {
        const auto at = std::find_if(shop.widgets.begin(), shop.widgets.end(),
                                     [&](const engine::Widget& w) { return w.name == name; });
        if (at == shop.widgets.end()) throw std::invalid_argument("no widget " + name);
        return at->rect;
    };
    const engine::Rect panel = widget("Label7");
    const struct {
        const char* caption;
        const char* value;
    } rows[] = {{"Label2", "tks"}, {"Label1", "kane"}, {"Label5", "sys"},
                {"Label3", "bd"},  {"Label6", "sd"},   {"Label4", "rks"}};
    for (const auto& row : rows) {
        const engine::Rect caption = widget(row.caption), value = widget(row.value);
        EXPECT_EQ(caption.top, value.top) << row.caption;
        EXPECT_LE(caption.left + caption.width, value.left) << row.caption;
        EXPECT_EQ(value.left + value.width, panel.left + panel.width) << row.value;
    }
}

int main(int argc, char** argv) {
    content::useLanguage(content::Language::English);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
