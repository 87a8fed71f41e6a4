#include "phrase_rule.h"

#include <mecab.h>

#include "set_phrases.h"

#include <algorithm>
#include <iterator>
#include <sstream>

namespace phrases {
namespace {

// One word as the analyser sees it: where it lies (bytes) and the IPADIC
// features (part of speech, its subdivisions, conjugation, base form).
struct Word {
    std::size_t begin = 0, end = 0;
    std::vector<std::string> features;
    std::string surface;
    bool known = true;  // in the dictionary

    const std::string& feature(std::size_t i) const {
        static const std::string none = "*";
        return i < features.size() ? features[i] : none;
    }
    const std::string& partOfSpeech() const { return feature(0); }
    const std::string& subdivision() const { return feature(1); }
    const std::string& conjugatedForm() const { return feature(5); }
    const std::string& baseForm() const { return feature(6); }
    const std::string& reading() const { return feature(7); }  // in katakana; "*" for an unknown word
    bool is(std::string_view pos) const { return partOfSpeech() == pos; }
    // Brackets are known by their look too: the dictionary takes ASCII
    // ones for nouns.
    bool opensBracket() const {
        return (is("記号") && subdivision() == "括弧開") || surface == "(" || surface == "[";
    }
    bool closesBracket() const {
        return (is("記号") && subdivision() == "括弧閉") || surface == ")" || surface == "]";
    }
    bool isSymbol() const { return is("記号") || opensBracket() || closesBracket(); }
    // 。、！？：; and the full-width space: what comes after begins anew.
    bool endsAClause() const {
        static const std::string marks[] = {"。", "、", "！", "？", "：", "；", "　", "!", "?", ":", ";"};
        return std::find(std::begin(marks), std::end(marks), surface) != std::end(marks);
    }
};

std::vector<std::string> split(const std::string& text, char at) {
    std::vector<std::string> out;
    std::string piece;
    std::istringstream in(text);
    while (std::getline(in, piece, at)) out.push_back(piece);
    return out;
}

// Whether a word always joins the word before it: particles, auxiliaries,
// suffixes and dependent words, and (as an editor adds) every mark but an
// opening bracket: 。、」！？… and the full-width space end the phrase they
// follow.
bool joinsTheWordBefore(const Word& w) {
    if (w.is("助詞") || w.is("助動詞")) return true;
    if (w.subdivision() == "接尾" || w.subdivision() == "非自立") return true;
    return w.isSymbol() && !w.opensBracket();
}

// Whether a word always joins the word after it: prefixes, opening
// brackets, and (as an editor adds) わが, which reads as a prefix (わが社).
bool joinsTheWordAfter(const Word& w) {
    if (w.is("接頭詞") || w.opensBracket()) return true;
    return w.is("連体詞") && (w.baseForm() == "わが" || w.baseForm() == "我が");
}

// Whether a text is all kanji (CJK ideographs and 々).
bool allKanji(const std::string& text) {
    for (const std::string& c : characters(text))
        if (!(c == "々" || (c.size() == 3 && c >= "\u4E00" && c <= "\u9FFF"))) return false;
    return !text.empty();
}

// Nouns that make one compound side by side (薬草＋売数, 瞬間＋移動), a
// number's digits, and a number with a unit the dictionary does not know
// (３００＋G, START＋１). Not a pronoun, nor a number after a word
// (おまえたち／三人), nor an unknown word after a word (２０万G／用意); after
// a noun that reads as an adverb (ひと月／返事) or a suffix (城ごと／魔界),
// only kanji with kanji (人間界＋征服).
bool compoundNouns(const Word& before, const Word& after) {
    if (!before.is("名詞") || !after.is("名詞")) return false;
    const bool beforeNumber = before.subdivision() == "数", afterNumber = after.subdivision() == "数";
    if (beforeNumber && (afterNumber || !after.known)) return true;
    if (!before.known && afterNumber) return true;
    if (!before.known || !after.known || afterNumber) return false;
    if (before.subdivision() == "代名詞" || after.subdivision() == "代名詞") return false;
    if (before.subdivision() == "副詞可能" || before.subdivision() == "接尾")
        return allKanji(before.surface) && allKanji(after.surface);
    return true;
}

// Whether a text is one or two kana, as a stuttered syllable is (こ, ちょ).
bool shortKana(const std::string& text) {
    const std::vector<std::string> chars = characters(text);
    if (chars.empty() || chars.size() > 2) return false;
    return std::all_of(chars.begin(), chars.end(),
                       [](const std::string& c) { return c.size() == 3 && c >= "\u3041" && c <= "\u30FA"; });
}

// Katakana for hiragana, as the dictionary writes readings.
std::string katakana(const std::string& text) {
    std::string out;
    for (std::string c : characters(text)) {
        if (c.size() == 3 && c >= "\u3041" && c <= "\u3096") {
            // U+3041..U+3096 to U+30A1..U+30F6: 0x60 further on.
            unsigned code = ((c[0] & 0x0Fu) << 12) | ((c[1] & 0x3Fu) << 6) | (c[2] & 0x3Fu);
            code += 0x60;
            c = {static_cast<char>(0xE0 | (code >> 12)), static_cast<char>(0x80 | ((code >> 6) & 0x3F)),
                 static_cast<char>(0x80 | (code & 0x3F))};
        }
        out += c;
    }
    return out;
}

// Words an editor keeps on one row though each is a phrase of its own:
// a 連体詞 with the word it qualifies (あの／お客さん, そういう／話), a
// one-character adverb with the word after it (今／おまえさん), a サ変 noun
// with できる as with する (移動／できる), ない after しか or も (しか／ない,
// 根気も／ない), the たり form with its する (切れたり／すると), なく with
// なる (出せなく／なっちゃいます), and a quoting と with する (あると／すれば).
bool keptTogether(const Word& before, const Word& after) {
    if (after.isSymbol()) return false;
    if (before.is("連体詞")) return true;
    // 今 is an adverb the dictionary takes for a noun; other such nouns
    // (前, 後) are nouns after の (店の前／勇者が).
    if ((before.is("副詞") || before.surface == "今") && characters(before.surface).size() == 1) return true;
    if (before.is("名詞") && before.subdivision() == "サ変接続" && after.is("動詞") && after.baseForm() == "できる")
        return true;
    if ((before.surface == "しか" || before.surface == "も") && before.is("助詞") && after.baseForm() == "ない" &&
        (after.is("形容詞") || after.is("助動詞")))
        return true;
    if ((before.surface == "たり" || before.surface == "だり") && after.baseForm() == "する") return true;
    if (before.surface == "なく" && before.baseForm() == "ない" && after.baseForm() == "なる") return true;
    return before.surface == "と" && before.feature(2) == "引用" && after.baseForm() == "する";
}

// Whether two words side by side are one phrase. Words the analyser found
// apart, with blanks between them, never are; nor is a word after the end
// of a clause (店員：／でも, 。／では), though the analyser may take it for a
// particle.
bool samePhrase(const Word& before, const Word& after) {
    if (after.begin > before.end) return false;
    if (before.endsAClause() && !after.isSymbol()) return false;
    if (joinsTheWordBefore(after) || joinsTheWordAfter(before)) return true;
    // まし and でし go on into the next word (現れまし＋たっ), and an
    // interjection straight after a verb is its cry (くら＋えっ).
    if (before.is("助動詞") && (before.baseForm() == "ます" || before.baseForm() == "です") &&
        before.conjugatedForm().rfind("連用", 0) == 0)
        return true;
    if (before.is("動詞") && after.is("感動詞")) return true;
    // 屋 names a trade after any word (よろず＋屋), though the dictionary
    // does not always take it for a suffix.
    if (after.is("名詞") && after.surface == "屋") return true;
    // A noun and its する (研究／して, 食／される).
    if (before.is("名詞") && after.is("動詞") && after.baseForm() == "する") return true;
    // As an editor adds: compound nouns and numbers, and a compound verb
    // (取り＋戻す, 買い＋すぎる), a verb in its continuative form followed by
    // another.
    if (compoundNouns(before, after)) return true;
    if (before.is("動詞") && after.is("動詞") && before.conjugatedForm().rfind("連用", 0) == 0) return true;
    return keptTogether(before, after);
}

// Whether words[i] goes on a stutter (こ、／これは; な、／なんだって; き、／貴様):
// one or two kana that are a phrase of their own, a 、, and a word that
// begins with the same sound.
bool endsAStutter(const std::vector<Word>& words, std::size_t i) {
    if (i < 2 || words[i - 1].surface != "、") return false;
    const Word& syllable = words[i - 2];
    if (!shortKana(syllable.surface)) return false;
    if (i >= 3 && samePhrase(words[i - 3], syllable)) return false;
    const std::string sound = katakana(syllable.surface);
    return words[i].surface.rfind(syllable.surface, 0) == 0 || words[i].reading().rfind(sound, 0) == 0;
}

bool startsCharacter(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

// Code points before byte `at`.
int characterOffset(std::string_view text, std::size_t at) {
    int n = 0;
    for (std::size_t i = 0; i < at && i < text.size(); ++i) n += startsCharacter(text[i]);
    return n;
}

bool isDigit(const std::string& c) {
    return (c.size() == 1 && c[0] >= '0' && c[0] <= '9') || (c >= "０" && c <= "９" && c.size() == 3);
}
bool isMinus(const std::string& c) { return c == "-" || c == "−" || c == "－"; }
bool isDecimalPoint(const std::string& c) { return c == "." || c == "．"; }

// Offsets strictly inside a number (digits, with a leading minus or a
// decimal point between digits): a number never breaks.
std::vector<bool> insideNumbers(const std::vector<std::string>& chars) {
    std::vector<bool> inside(chars.size() + 1, false);
    const std::size_t n = chars.size();
    for (std::size_t i = 0; i < n;) {
        std::size_t j = i;
        if (isMinus(chars[j]) && j + 1 < n && isDigit(chars[j + 1])) ++j;
        if (!isDigit(chars[j])) {
            ++i;
            continue;
        }
        while (j < n && (isDigit(chars[j]) || (isDecimalPoint(chars[j]) && j + 1 < n && isDigit(chars[j + 1]) &&
                                               j > 0 && isDigit(chars[j - 1]))))
            ++j;
        for (std::size_t k = i + 1; k < j; ++k) inside[k] = true;
        i = j;
    }
    return inside;
}

}  // namespace

std::vector<std::string> characters(std::string_view text) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t j = i + 1;
        while (j < text.size() && !startsCharacter(text[j])) ++j;
        out.emplace_back(text.substr(i, j - i));
        i = j;
    }
    return out;
}

PhraseAnalyser::PhraseAnalyser(const std::string& dictionaryFolder) {
    const std::string arguments = "-d " + dictionaryFolder;
    tagger_.reset(MeCab::createTagger(arguments.c_str()));
    if (!tagger_) error_ = std::string("MeCab cannot start: ") + MeCab::getTaggerError();
}

PhraseAnalyser::~PhraseAnalyser() = default;

std::vector<int> PhraseAnalyser::breaks(std::string_view line) {
    const std::string text(line);
    std::vector<Word> words;
    for (const MeCab::Node* node = tagger_->parseToNode(text.c_str()); node; node = node->next) {
        if (node->stat == MECAB_BOS_NODE || node->stat == MECAB_EOS_NODE || node->length == 0) continue;
        const std::size_t begin = static_cast<std::size_t>(node->surface - text.c_str());
        words.push_back({begin, begin + node->length, split(node->feature, ','), text.substr(begin, node->length),
                         node->stat != MECAB_UNK_NODE});
    }
    std::vector<int> out;
    if (words.empty()) return out;
    const int length = characterOffset(text, text.size());
    if (!joinsTheWordBefore(words.front())) out.push_back(0);
    for (std::size_t i = 1; i < words.size(); ++i) {
        // A prefix with an auxiliary after it is a word the dictionary
        // lacks (お＋ぬ＋しら): the word after goes with them.
        const bool lostAfterAPrefix = i >= 2 && words[i - 2].is("接頭詞") && words[i - 1].is("助動詞");
        // ん？ after a mark is the cry "hm?", though the dictionary takes ん
        // for an auxiliary (……／ん？).
        const bool cry = words[i].surface == "ん" && words[i - 1].isSymbol() && i + 1 < words.size() &&
                         words[i + 1].surface == "？";
        if (cry || (!lostAfterAPrefix && !samePhrase(words[i - 1], words[i]) && !endsAStutter(words, i)))
            out.push_back(characterOffset(text, words[i].begin));
    }
    if (!joinsTheWordAfter(words.back())) out.push_back(length);
    // Set phrases the analyser parts stay whole.
    for (const std::string_view phrase : kSetPhrases)
        for (std::size_t at = text.find(phrase); at != std::string::npos; at = text.find(phrase, at + 1)) {
            const int from = characterOffset(text, at), to = characterOffset(text, at + phrase.size());
            out.erase(std::remove_if(out.begin(), out.end(), [&](int b) { return b > from && b < to; }), out.end());
        }
    // Blanks the analyser skips (ASCII spaces) stay at the end of the row
    // before; and a number is never cut.
    const std::vector<bool> inNumber = insideNumbers(characters(text));
    out.erase(std::remove_if(out.begin(), out.end(), [&](int at) { return at > 0 && at < length && inNumber[at]; }),
              out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

std::string PhraseAnalyser::marked(std::string_view line) {
    const std::vector<int> at = breaks(line);
    const std::vector<std::string> chars = characters(line);
    std::string out;
    for (std::size_t i = 0; i < chars.size(); ++i) {
        if (i > 0 && std::binary_search(at.begin(), at.end(), static_cast<int>(i))) out += "／";
        out += chars[i];
    }
    return out;
}

}  // namespace phrases
