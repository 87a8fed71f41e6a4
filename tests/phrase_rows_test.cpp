// Rows break only between phrases (文節): the build's analyser on the
// sentences where a word breaker once split words, the breaks of texts made
// at run time, and the rows as drawn through whole games, read with `rows`
// and checked by the analyser itself.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "content/inventory.h"
#include "content/phrase_breaks.h"
#include "content/texts.h"
#include "phrase_rule.h"
#include "set_phrases.h"
#include "support/replay_process.h"

namespace {

using testing_support::json::Value;

phrases::PhraseAnalyser& analyser() {
    static phrases::PhraseAnalyser a(NORUFEN_IPADIC_DIR);
    return a;
}

bool contains(const std::vector<int>& breaks, int at) { return std::find(breaks.begin(), breaks.end(), at) != breaks.end(); }

int characterCount(const std::string& text) { return static_cast<int>(phrases::characters(text).size()); }

// The text with "／" at character offset `at`, a few characters either side.
std::string shownBreak(const std::string& text, int at) {
    const auto chars = phrases::characters(text);
    std::string out;
    for (int i = std::max(0, at - 8); i < at + 8 && i < std::ssize(chars); ++i) out += (i == at ? "／" : "") + chars[i];
    return out;
}

}  // namespace

// Each of these words was once split on screen; the analyser keeps every
// one whole in the line it stands in.
TEST(PhraseBreaks, WordsOnceSplitStayWhole) {
    const struct {
        const char* sentence;
        const char* before;  // the break that must not be: after this
        const char* after;   // and before this
    } cases[] = {
        {"社長：心配いらん！　わが社はいずれ洞窟の奥にも店を出すつもりだ。しっかりやれ！", "わが", "社"},
        {"瀕死の戦士：あ、明日じゃ間に合わん……今日、開けてくれ……", "開け", "てくれ"},
        {"よろず屋の社長：差額分、しっかり働いて返してもらいますぞ。", "しても", "らいます"},
        {"店長：これでしばらくは、泥棒に入られる心配もなさそうですね。", "なさ", "そう"},
        {"社長：その必要はない！　あの店員がおるのだ、すみずみまでピカピカに決まっておるわ！", "すみ", "ずみ"},
        {"店員：今日もがんばりました！", "がん", "ばり"},
        {"コルメに行くときれやすくなるからよろず屋に行くべきだと噂が立ち人気が落ちました", "行くべ", "き"},
        {"店員：このままじゃ、新しい支店も出せなくなっちゃいます……", "なっ", "ちゃいます"},
        {"店長：隣村のみなさんに、よろず屋の社長さんまで……。", "社長", "さん"},
        {"最初のお客さん：あの日は開店前なのに店を開けてくれて、本当に助かったよ。", "開け", "てくれて"},
        {"社長：あ、あれは魔王！　新しい城を建てるとは聞いていたが、まさかここだったとは……。", "聞い", "ていた"},
        {"店員：大丈夫です！　きっと伝説の勇者が倒しに来てくれます！", "来", "てくれます"},
        {"店長：あの……わたしたち、ここで店をやっておりまして。", "おり", "まして"},
        {"店員：えっ、あのお金って支店を出すためじゃなかったんですか？", "なかっ", "たんですか"},
        {"社長：この聖剣を持って瞬間移動し、惜しいが勇者に渡してやる。", "渡", "して"},
        {"魔王：き、貴様、謀ったな！？　それでは我も魔物たちも、勇者に倒されてしまうではないか！", "魔物", "たち"},
        {"勇者：来ないさ。あの学者は勇者の援助で研究している。俺には逆らえないんだよ。", "研究して", "いる"},
        {"店長：今日もお客さんは来ませんでしたね……。品ぞろえが悪かったんでしょうか。", "んで", "しょう"},
        {"「この宝石を買ってくれたら、教えてあげますよ。ちょいとお高いですけどね、へへ」", "お", "高い"},
        {"この本、東の町で書かれたものなのか……。な、なんだって！？", "なん", "だって"},
        {"やっぱり盗賊団は東にいるんだ！　町に活気を取り戻さないと。", "取り", "戻さ"},
        {"住民：ああ、その本か。うん、勇者って人が盗賊をやっつけてくれたのは本当だよ。", "やっつけ", "て"},
        {"……と思ったけど、本を買いすぎてお金がすっかりなくなってたんだ。", "なくなって", "たんだ"},
        {"宿屋の人：その力とその斧なら、薪だって割れる。今おまえさんがやってるようにな。", "おまえ", "さん"},
    };
    ASSERT_TRUE(analyser().ready()) << analyser().error();
    for (const auto& c : cases) {
        const std::string sentence = c.sentence;
        const std::string joined = std::string(c.before) + c.after;
        const auto found = sentence.find(joined);
        ASSERT_NE(found, std::string::npos) << c.sentence;
        const int at = characterCount(sentence.substr(0, found) + c.before);
        EXPECT_FALSE(contains(analyser().breaks(sentence), at)) << analyser().marked(sentence);
    }
}

// The rule's own joins, and a number kept whole by it.
TEST(PhraseBreaks, TheRuleJoinsWhatAnEditorWould) {
    const struct {
        const char* sentence;
        const char* marked;
    } cases[] = {
        {"勇者：来ないさ。", "勇者：／来ないさ。"},                  // a mark ends its phrase
        {"店員：でも許せません！", "店員：／でも／許せません！"},      // and what follows begins one
        {"「証拠もある。」と言った", "「証拠も／ある。」と／言った"},  // brackets with their words
        {"１８０００G盗まれた", "１８０００G／盗まれた"},              // a number with its unit
        {"資金 -12.5円", "資金 ／-12.5円"},                            // a blank ends a phrase
        {"研究している", "研究している"},                              // a noun and its する
        {"本を買いすぎてしまった", "本を／買いすぎてしまった"},        // a compound verb
        {"わしの瞬間移動で", "わしの／瞬間移動で"},                    // a compound noun
        {"おまえたち三人は", "おまえたち／三人は"},                    // but not a number after a word
        {"勇者どもが現れましたっ！", "勇者どもが／現れましたっ！"},    // ましたっ
        {"おぬしらの支店を", "おぬしらの／支店を"},                    // a word the dictionary lacks
        {"よろず屋の社長さん", "よろず屋の社長さん"},                  // a set phrase
        {"ん？　こ、これは魔王様！", "ん？　／こ、これは／魔王様！"},  // a stutter
        {"魔王：き、貴様、謀ったな", "魔王：／き、貴様、／謀ったな"},  // a stutter by its sound
        {"え、本当ですか", "え、／本当ですか"},                        // but not another word
        {"瞬間移動できる", "瞬間移動できる"},                          // a サ変 noun with できる
        {"もらうしかないな", "もらうしかないな"},                      // しか with ない
        {"根気もない、", "根気もない、"},                              // and も
        {"あのお客さん", "あのお客さん"},                              // a 連体詞 with its word
        {"今おまえさんが", "今おまえさんが"},                          // a one-character adverb
        {"店の前に勇者が", "店の／前に／勇者が"},                      // but not a noun
        {"電源が切れたりすると", "電源が／切れたりすると"},            // the たり form with する
        {"出せなくなっちゃいます", "出せなくなっちゃいます"},          // なく with なる
        {"あるとすれば", "あるとすれば"},                              // と with する
    };
    for (const auto& c : cases) EXPECT_EQ(analyser().marked(c.sentence), c.marked);
}

// Each set phrase stays whole in every fixed text that holds it, and each
// is held by one at least: a phrase no text needs is taken off the list.
TEST(PhraseBreaks, SetPhrasesStayWholeWhereverTheyStand) {
    for (const std::string_view phrase : phrases::kSetPhrases) {
        int found = 0;
        for (const content::catalogue::Entry& entry : content::catalogue::all()) {
            std::istringstream lines{std::string(entry.words)};
            for (std::string line; std::getline(lines, line);) {
                for (auto at = line.find(phrase); at != std::string::npos; at = line.find(phrase, at + 1)) {
                    ++found;
                    const int from = characterCount(line.substr(0, at));
                    const int to = from + characterCount(std::string(phrase));
                    for (const int b : analyser().breaks(line))
                        EXPECT_FALSE(b > from && b < to) << entry.context << ": " << analyser().marked(line);
                }
            }
        }
        EXPECT_GT(found, 0) << phrase;
    }
}

// A text made at run time takes the breaks of its fixed pieces; what no
// piece covers (a number, a typed name) stays whole.
TEST(PhraseBreaks, TextsMadeAtRunTimeTakeTheirPiecesBreaks) {
    // A fixed text is found as it is.
    const std::string fixed = "１８０００G盗まれた";
    const auto stored = content::storedBreaks(fixed);
    ASSERT_TRUE(stored) << "the build stored no breaks for " << fixed;
    EXPECT_EQ(content::phraseBreaksOf(fixed).breaks, std::vector<int>({6}));  // １８０００G／盗まれた
    EXPECT_TRUE(content::phraseBreaksOf(fixed).uncovered.empty());

    // A piece, a typed number and a piece: the number is one word.
    const std::string piece = "保存できませんでした。";
    ASSERT_TRUE(content::storedBreaks(piece));
    const auto made = content::phraseBreaksOf(piece + "-123456.75" + piece);
    const std::vector<std::pair<int, int>> numberRun = {{11, 21}};
    EXPECT_EQ(made.uncovered, numberRun);
    for (const int at : made.breaks) EXPECT_TRUE(at <= 11 || at >= 21) << at;
    EXPECT_TRUE(contains(made.breaks, 11));  // after 。 a new phrase may begin

    // A typed name breaks only after a blank in it.
    const auto named = content::phraseBreaksOf("Taro Yamada");
    EXPECT_EQ(named.breaks, std::vector<int>({5}));
    // Nothing stored: no breaks, the whole text uncovered.
    EXPECT_EQ(content::phraseBreaksOf("zzzz").uncovered, (std::vector<std::pair<int, int>>{{0, 4}}));
}

// `rows` prints a caption as drawn: its rows spell the caption, and an
// empty caption has none.
TEST(Rows, TheReplayPrintsACaptionRowByRow) {
    const auto result = testing_support::runReplay(
        "wait 20\nclick F1.C01\nwait 10\nrows F2.li\nrows F2.Command8\nrows F1.sr\ndump F2\n");
    ASSERT_EQ(result.status, 0) << result.errors;
    const auto rows = result.events("rows");
    ASSERT_EQ(rows.size(), 3u);
    const Value li = testing_support::json::parse(rows[0]);
    EXPECT_EQ(li["widget"].string(), "F2.li");
    std::string joined;
    for (const Value& row : li["rows"].items()) joined += row.string();
    EXPECT_GE(li["rows"].items().size(), 2u);
    EXPECT_EQ(joined, testing_support::captionIn(result.lastDump(), "F2", "li"));
    EXPECT_TRUE(li["fits"].boolean());
    EXPECT_EQ(rows[1].substr(rows[1].find("\"event\"")),
              R"("event":"rows","widget":"F2.Command8","rows":["▼"],"fits":true})");
    EXPECT_EQ(rows[2].substr(rows[2].find("\"event\"")), R"("event":"rows","widget":"F1.sr","rows":[],"fits":true})");
}

namespace {

// One caption as read with `rows`, with its text from the dump after it.
struct Reading {
    std::string widget;
    std::vector<std::string> rows;
    bool fits = false;
    bool visible = false;
    std::string caption;
};

// A golden script, with every label's and button's rows read and the
// screen dumped after each click.
std::string withRows(const std::string& name, const std::string& scratch) {
    std::ifstream in(std::string(NORUFEN_SOURCE_DIR) + "/tests/golden/scripts/" + name);
    std::map<std::string, std::vector<std::string>> captioned;
    for (const auto& screen : content::allScreens())
        for (const auto& w : screen.widgets)
            if (w.kind == engine::WidgetKind::Label || w.kind == engine::WidgetKind::Button)
                captioned[screen.name].push_back(w.name);
    std::string out;
    for (std::string line; std::getline(in, line);) {
        for (std::size_t at; (at = line.find("/OUT/")) != std::string::npos;) line.replace(at, 5, scratch + "/");
        out += line + "\n";
        if (line.rfind("click ", 0) != 0) continue;
        const std::string screen = line.substr(6, line.find('.') - 6);
        for (const auto& widget : captioned[screen]) out += "rows " + screen + "." + widget + "\n";
        out += "dump " + screen + "\n";
    }
    return out;
}

// Paragraphs of a caption, and the character offsets inside each at which
// the rows broke it; fails when the rows do not spell the caption.
bool breaksOf(const Reading& r, std::vector<std::pair<std::string, std::vector<int>>>& out, std::string& why) {
    if (r.caption.empty()) return r.rows.empty() || (why = "rows for an empty caption", false);
    std::istringstream lines(r.caption + "\n");
    std::size_t row = 0;
    for (std::string paragraph; std::getline(lines, paragraph);) {
        const auto chars = phrases::characters(paragraph);
        std::vector<int> breaks;
        std::size_t at = 0;
        do {
            if (row >= r.rows.size()) return why = "fewer rows than the caption holds", false;
            const auto shown = phrases::characters(r.rows[row++]);
            for (const auto& c : shown)
                if (at >= chars.size() || chars[at++] != c) return why = "rows differ from the caption", false;
            while (at < chars.size() && (chars[at] == " " || chars[at] == "　")) ++at;
            if (at < chars.size()) breaks.push_back(static_cast<int>(at));
        } while (at < chars.size());
        out.emplace_back(paragraph, breaks);
    }
    return true;
}

bool plainRun(const std::string& run, const std::set<std::string>& typed) {
    if (std::all_of(run.begin(), run.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) return true;
    for (const auto& c : phrases::characters(run))
        if (!(c == "　" || c == "－" || c == "．" || (c >= "０" && c <= "９" && c.size() == 3))) {
            return std::any_of(typed.begin(), typed.end(), [&](const std::string& t) { return t.find(run) != std::string::npos; });
        }
    return true;
}

bool onlyANumber(const std::string& caption) {
    return !caption.empty() && caption.find_first_not_of("-.0123456789") == std::string::npos;
}

const std::string kNoRowStart[] = {"。", "、", "」", "』", "）", "！", "？", "…", "ー", "ぁ", "ぃ", "ぅ", "ぇ", "ぉ",
                                   "っ", "ゃ", "ゅ", "ょ", "ァ", "ィ", "ゥ", "ェ", "ォ", "ッ", "ャ", "ュ", "ョ", "，", "．"};

}  // namespace

// Both stories to their endings, free mode, and the bonus game to the inn,
// and every other golden script: every caption on every screen after every click breaks only between
// phrases, never before a closing mark, and fits its box; every text laid
// out is a stored text, or made of stored pieces and numbers or typed text.
TEST(PhraseBreaks, EveryRowAsDrawnBreaksBetweenPhrasesAndFits) {
    ASSERT_TRUE(analyser().ready()) << analyser().error();
    const testing_support::TemporaryFolder scratch;
    std::set<std::string> checked, faults;
    std::size_t rowsRead = 0, breaksRead = 0;
    // Every golden script: those that play to the endings must run through;
    // the others (LOADs without their saves, boxes left unanswered) may stop
    // early, but what they showed until then is read too.
    const std::set<std::string> wholeGames = {"story_crowd_served.txt", "story_crowd_unserved.txt",
                                              "story_never_restocks.txt", "free_month.txt", "bonus_to_the_inn.txt"};
    std::set<std::string> scripts;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(NORUFEN_SOURCE_DIR) + "/tests/golden/scripts"))
        scripts.insert(entry.path().filename().string());
    for (const std::string& name : wholeGames) ASSERT_TRUE(scripts.count(name)) << name;
    for (const std::string& script : scripts) {
        const auto result = testing_support::runReplay(withRows(script, scratch.path), "--seed 1");
        if (wholeGames.count(script)) {
            ASSERT_EQ(result.status, 0) << script << ": " << result.errors;
        }
        std::vector<Reading> pending;
        std::set<std::string> typed, laidOut;
        for (const std::string& line : result.lines) {
            const Value event = testing_support::json::parse(line);
            const std::string kind = event["event"].string();
            if (kind == "input") typed.insert(event["answer"].string());
            if (kind == "box") {
                laidOut.insert(event["text"].string());
                if (!event["title"].isNull()) laidOut.insert(event["title"].string());
            }
            if (kind == "rows") {
                Reading r{event["widget"].string(), {}, event["fits"].boolean(), false, {}};
                for (const Value& row : event["rows"].items()) r.rows.push_back(row.string());
                pending.push_back(r);
            }
            if (kind != "dump") continue;
            for (const auto& [screen, state] : event["screens"].members())
                for (const auto& [name, widget] : state["widgets"].members())
                    if (const Value* caption = widget.find("caption")) laidOut.insert(caption->string());
            for (Reading& r : pending) {
                const auto dot = r.widget.find('.');
                const Value& widget = event["screens"][r.widget.substr(0, dot)]["widgets"][r.widget.substr(dot + 1)];
                r.caption = widget["caption"].string();
                r.visible = widget["visible"].boolean();
                std::string key = r.widget + "\t" + r.caption;
                for (const auto& row : r.rows) key += "\t" + row;
                // A number alone in its label is not a phrase to break: it is
                // drawn whole, condensed where it is wider than its label.
                if (!r.visible || onlyANumber(r.caption) || !checked.insert(key).second) continue;
                ++rowsRead;
                if (!r.fits) faults.insert(r.widget + " does not fit: " + r.caption);
                std::vector<std::pair<std::string, std::vector<int>>> paragraphs;
                std::string why;
                if (!breaksOf(r, paragraphs, why)) {
                    faults.insert(r.widget + ": " + why + ": " + r.caption);
                    continue;
                }
                for (const auto& [paragraph, breaks] : paragraphs) {
                    const std::vector<int> allowed = analyser().breaks(paragraph);
                    const auto chars = phrases::characters(paragraph);
                    for (const int at : breaks) {
                        ++breaksRead;
                        if (!contains(allowed, at)) faults.insert(r.widget + " breaks inside a phrase: " + shownBreak(paragraph, at));
                        if (std::find(std::begin(kNoRowStart), std::end(kNoRowStart), chars[at]) != std::end(kNoRowStart))
                            faults.insert(r.widget + " starts a row with " + chars[at] + ": " + shownBreak(paragraph, at));
                    }
                }
            }
            pending.clear();
        }
        for (const std::string& text : laidOut) {
            std::istringstream paragraphs(text);
            for (std::string paragraph; std::getline(paragraphs, paragraph);)
                for (const auto& [from, to] : content::phraseBreaksOf(paragraph).uncovered) {
                    const auto chars = phrases::characters(paragraph);
                    std::string run;
                    for (int i = from; i < to; ++i) run += chars[i];
                    if (!plainRun(run, typed)) faults.insert(script + ": not a stored text: 「" + run + "」 in " + paragraph);
                }
        }
    }
    EXPECT_GT(rowsRead, 150u);  // the shop story has some 130 lines, the bonus story some 60
    EXPECT_GT(breaksRead, 150u);
    for (const std::string& fault : faults) ADD_FAILURE() << fault;
}
