#include "platform/render/paragraph_rows.h"

#include <QHash>

#include <algorithm>
#include <limits>
#include <vector>

#include "content/language.h"
#include "platform/render/line_breaks.h"

namespace platform {
namespace {

bool inEnglish() { return content::currentLanguage() == content::Language::English; }

QString withoutTrailingBlanks(QString text) {
    while (!text.isEmpty() && text.back().isSpace()) text.chop(1);
    return text;
}

// Characters a row shows, blanks at its end not counted.
int shownLength(const QString& row) { return static_cast<int>(withoutTrailingBlanks(row).toUcs4().size()); }

bool isOneWord(const QString& row) { return !withoutTrailingBlanks(row).contains(QLatin1Char(' ')); }

// A last row too short to stand alone: one or two characters, or in
// English one word of a few letters ("it.", "to me!").
bool isLoneShortRow(const QString& row) {
    constexpr int kShortWord = 8;
    if (!inEnglish()) return shownLength(row) <= 2;
    return isOneWord(row) && shownLength(row) <= kShortWord;
}

// What the rows are weighed by: a row's share of the width left empty,
// squared, so that one very short row weighs more than two a little short.
// A row that ends a sentence may end this much (squared) shorter than one
// that does not; one that ends a clause, less.
constexpr double kSentenceEnd = 0.25;  // up to some half of the row
constexpr double kClauseEnd = 0.04;    // up to some 20%
// The last row is weighed only where it fills less than this share of the
// width, and then heavily: it may stop short, but not be left a stub of the
// sentence before it. A sentence of its own may be short.
constexpr double kLastRowShare = 0.4;
constexpr double kShortLastRow = 24.0;
// A last row that stands alone (one or two characters; in English one word).
constexpr double kLoneLastRow = 100.0;

// How the row's end reads: after 。！？ (with any closing bracket or quote
// after it), after 、 or an ellipsis, or elsewhere.
double endBonus(const QString& row) {
    QString shown = withoutTrailingBlanks(row);
    while (!shown.isEmpty() && QStringLiteral("」』）)”’\"").contains(shown.back())) shown.chop(1);
    if (shown.isEmpty()) return 0;
    const QChar last = shown.back();
    if (QStringLiteral("。！？.!?").contains(last)) return kSentenceEnd;
    if (QStringLiteral("、…,;").contains(last)) return kClauseEnd;
    return 0;
}

bool isKanji(const QString& text, qsizetype at) {
    return at >= 0 && at < text.size() && text.at(at).script() == QChar::Script_Han;
}

bool isLoneLastRow(const QString& row) { return inEnglish() ? isOneWord(row) : shownLength(row) <= 2; }

// The starts of `rowCount` rows at the given breaks that weigh least, as
// above; empty when no such rows fit.
std::vector<int> weighedStarts(const QString& paragraph, const std::vector<int>& phrases, std::size_t rowCount,
                               const QFontMetrics& metrics, int width) {
    std::vector<int> at = {0};
    for (const int b : phrases)
        if (b > 0) at.push_back(b);
    const std::size_t n = at.size();
    if (at.back() != paragraph.size()) return {};
    constexpr double kNone = std::numeric_limits<double>::infinity();
    // cost[k][j]: the least weight of k rows ending at at[j]; from[k][j]: where the last began.
    std::vector<std::vector<double>> cost(rowCount + 1, std::vector<double>(n, kNone));
    std::vector<std::vector<std::size_t>> from(rowCount + 1, std::vector<std::size_t>(n, 0));
    cost[0][0] = 0;
    for (std::size_t i = 0; i + 1 < n; ++i) {
        bool any = false;
        for (std::size_t k = 0; k < rowCount; ++k) any = any || cost[k][i] < kNone;
        if (!any) continue;
        for (std::size_t j = i + 1; j < n; ++j) {
            const QString row = paragraph.mid(at[i], at[j] - at[i]);
            const int rowWidth = metrics.horizontalAdvance(withoutTrailingBlanks(row));
            if (rowWidth > width) break;
            const double share = static_cast<double>(rowWidth) / width;
            const bool last = j + 1 == n;
            double weight = 0;
            if (!last) {
                weight = (1 - share) * (1 - share) - endBonus(row);
            } else {
                const bool ownSentence = i > 0 && endBonus(paragraph.left(at[i])) == kSentenceEnd;
                if (share < kLastRowShare && !ownSentence)
                    weight = kShortLastRow * (kLastRowShare - share) * (kLastRowShare - share);
                if (isLoneLastRow(row)) weight += kLoneLastRow;
            }
            for (std::size_t k = 0; k < rowCount; ++k) {
                if (cost[k][i] == kNone) continue;
                const double total = cost[k][i] + weight;
                if (total < cost[k + 1][j]) {
                    cost[k + 1][j] = total;
                    from[k + 1][j] = i;
                }
            }
        }
    }
    if (cost[rowCount][n - 1] == kNone) return {};
    std::vector<int> starts(rowCount);
    for (std::size_t k = rowCount, j = n - 1; k > 0; --k) {
        j = from[k][j];
        starts[k - 1] = at[j];
    }
    return starts;
}

QStringList setRows(const QString& paragraph, const QFontMetrics& metrics, int width) {
    const auto rowFits = [&](qsizetype from, qsizetype to) {
        return metrics.horizontalAdvance(withoutTrailingBlanks(paragraph.mid(from, to - from))) <= width;
    };
    const std::vector<int> phrases = breakPoints(paragraph, BreakBetween::Phrases);
    const std::vector<int> characters = breakPoints(paragraph, BreakBetween::Characters);
    // Of those, the ones that do not part two kanji (a word's own).
    std::vector<int> besideKana;
    for (const int at : characters)
        if (at == paragraph.size() || !isKanji(paragraph, at - 1) || !isKanji(paragraph, at)) besideKana.push_back(at);
    // The furthest of the breaks after `start` at which the row still fits; -1: none.
    const auto furthestFitting = [&](const std::vector<int>& breaks, int start) {
        int end = -1;
        for (const int at : breaks) {
            if (at <= start) continue;
            if (!rowFits(start, at)) break;
            end = at;
        }
        return end;
    };
    // Each row filled as far as it goes: the fewest rows.
    std::vector<int> starts;
    bool wholePhrases = true;
    for (int start = 0; start < paragraph.size();) {
        starts.push_back(start);
        int end = furthestFitting(phrases, start);
        if (end < 0) {  // a phrase wider than a whole row: not inside a word, if it can
            wholePhrases = false;
            end = furthestFitting(besideKana, start);
            if (end < 0) end = furthestFitting(characters, start);
        }
        if (end < 0) {  // a word wider than a whole row: as many characters as fit, one at least
            end = start + (paragraph.at(start).isHighSurrogate() ? 2 : 1);
            for (int at = end + 1; at <= paragraph.size() && rowFits(start, at); ++at)
                if (at == paragraph.size() || !paragraph.at(at).isLowSurrogate()) end = at;
        }
        start = end;
    }
    if (starts.empty()) starts.push_back(0);
    // As many rows, set as they read best.
    if (wholePhrases && starts.size() >= 2)
        if (std::vector<int> set = weighedStarts(paragraph, phrases, starts.size(), metrics, width); !set.empty())
            starts = set;
    // A last row of one or two characters (「ございま／す。」), or in
    // English a lone short word, that no break between phrases could give
    // company takes a few characters from the row before, where it then
    // still fits.
    const std::size_t n = starts.size();
    const auto takeFromRowBefore = [&](const std::vector<int>& breaks) {
        for (auto at = breaks.rbegin(); at != breaks.rend(); ++at) {
            if (*at >= starts[n - 1] || *at <= starts[n - 2]) continue;
            if (!rowFits(*at, paragraph.size())) return false;
            if (shownLength(paragraph.mid(*at)) > 2) {
                starts[n - 1] = *at;
                return true;
            }
        }
        return false;
    };
    if (n >= 2 && isLoneShortRow(paragraph.mid(starts[n - 1])) && !takeFromRowBefore(phrases))
        takeFromRowBefore(characters);
    QStringList rows;
    for (std::size_t i = 0; i < n; ++i) {
        const qsizetype end = i + 1 < n ? starts[i + 1] : paragraph.size();
        rows << withoutTrailingBlanks(paragraph.mid(starts[i], end - starts[i]));
    }
    return rows;
}

}  // namespace

QStringList paragraphRows(const QString& paragraph, const QFontMetrics& metrics, int width) {
    // Set once for each text, font and width: a screen draws its captions
    // at every frame, and weighing the rows measures many of them. The
    // font is known by its measures (the game uses one face).
    static QHash<QString, QStringList> known;
    const QString key = QStringLiteral("%1 %2 %3 %4 %5|")
                            .arg(width)
                            .arg(metrics.height())
                            .arg(metrics.ascent())
                            .arg(metrics.averageCharWidth())
                            .arg(metrics.horizontalAdvance(QStringLiteral("\u3042W"))) +
                        paragraph;
    if (const auto found = known.constFind(key); found != known.constEnd()) return *found;
    if (known.size() > 4096) known.clear();
    return *known.insert(key, setRows(paragraph, metrics, width));
}

}  // namespace platform
