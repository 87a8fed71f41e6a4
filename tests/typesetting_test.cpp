// Every line of the stories is set as Japanese games set text: the ellipsis
// as 「……」, a full-width blank after ！ and ？ where the sentence goes on in
// the same line, and one spelling for each word. The few set texts that the
// game shows letter for letter, as they were given to us, keep their own
// punctuation and are the only exceptions.
#include <QList>
#include <QString>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "support/story_lines.h"

namespace {

// Set texts given to us with 「・・・」 for the ellipsis.
const std::set<std::string> kSetTextsWithTheirOwnPunctuation = {"数時間後・・・・・・", "一同：・・・・・・・・"};

// Words once spelt two ways: the spelling we keep, and the one we do not.
const struct {
    const char* avoided;
    const char* kept;
} kSpellings[] = {{"嘘", "うそ"}, {"お前", "おまえ"}, {"ねぇ", "ねえ"}, {"辺", "へん"}};

std::vector<std::string> everyLine() {
    std::vector<std::string> lines = testing_support::shopLines();
    for (const std::string& line : testing_support::bonusLines()) lines.push_back(line);
    return lines;
}

// What may stand right after ！ or ？: more marks, brackets, the blank, or
// the colon of the stranger's tag 「？：」.
bool goesOnAfterMark(char32_t next) {
    static const std::u32string kMayFollow = U"！？」』）「（　：";
    return kMayFollow.find(next) == std::u32string::npos;
}

// What a line does against the convention; empty when it keeps it.
std::vector<std::string> slips(const std::string& line) {
    std::vector<std::string> found;
    const QList<uint> text = QString::fromStdString(line).toUcs4();
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == U'…') {
            qsizetype run = 0;
            while (i + run < text.size() && text[i + run] == U'…') ++run;
            if (run != 2) found.push_back("an ellipsis of " + std::to_string(run) + " 「…」");
            i += run - 1;
        } else if ((text[i] == U'！' || text[i] == U'？') && i + 1 < text.size() && goesOnAfterMark(text[i + 1])) {
            found.push_back("no full-width blank after ！ or ？ at character " + std::to_string(i));
        }
    }
    for (const char* dots : {"・・", "...", "!", "?"})
        if (line.find(dots) != std::string::npos) found.push_back(std::string("「") + dots + "」");
    for (const auto& spelling : kSpellings)
        if (line.find(spelling.avoided) != std::string::npos)
            found.push_back(std::string(spelling.avoided) + " for " + spelling.kept);
    return found;
}

}  // namespace

TEST(Typesetting, EveryLineOfTheStoriesKeepsTheConvention) {
    const std::vector<std::string> lines = everyLine();
    ASSERT_GT(lines.size(), 150u);
    std::set<std::string> exceptionsSeen;
    for (const std::string& line : lines) {
        if (kSetTextsWithTheirOwnPunctuation.count(line)) {
            exceptionsSeen.insert(line);
            continue;
        }
        for (const std::string& slip : slips(line)) ADD_FAILURE() << line << ": " << slip;
    }
    // An exception that no line needs any more is taken off the list.
    EXPECT_EQ(exceptionsSeen, kSetTextsWithTheirOwnPunctuation);
}

TEST(Typesetting, TheCheckFindsEachKindOfSlip) {
    const struct {
        const char* line;
        std::size_t slips;
    } cases[] = {
        {"店長：やれやれ……。今日も終わりです！　明日も、がんばりましょう？", 0},
        {"魔王：ふはは！？　我が城だ！（ふふ）「まだだ」", 0},
        {"店長：やれやれ…今日も終わり。", 1},
        {"店長：やれやれ………", 1},
        {"社長：心配いらん！この道は", 1},
        {"勇者：何になる？さあ", 1},
        {"一同：・・・", 1},
        {"勇者：お前たちの嘘だ!", 3},
    };
    for (const auto& c : cases) EXPECT_EQ(slips(c.line).size(), c.slips) << c.line;
}
