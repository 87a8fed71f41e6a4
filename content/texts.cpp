/*
 * Looks up each text's words in the table of the language chosen at start-up and fills in their
 * brace placeholders. fill makes one pass over the words through appendFilled. FilledText instead
 * splits the words into pieces once, when it is made, and fillInto only joins those pieces with
 * the values. words() indexes the current table by the id's index, and both ways of filling read a
 * placeholder the same way. The pieces are string_views into the constant table, so no words are
 * copied.
 */
#include "content/texts.h"

#include <algorithm>

#include "content/language.h"

namespace content {

namespace {

// The table of the language chosen at start-up.
const catalogue::Entry* currentTable() {
    // Any language other than English reads the Japanese table.
    return currentLanguage() == Language::English ? catalogue::kEnglish : catalogue::kJapanese;
}

}  // namespace

std::span<const catalogue::Entry> catalogue::all() { return {currentTable(), kCount}; }

std::string_view words(text::TextId id) { return currentTable()[id.index].words; }

namespace {

void appendFilled(std::string& out, std::string_view text, std::initializer_list<Filling> fillings) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t open = text.find('{', i);
        // close stays npos both when no '{' is left and when a '{' has no '}' after it. In either
        // case the rest of the text is copied unchanged, so "a{b" comes out as "a{b".
        const std::size_t close = open == std::string_view::npos ? open : text.find('}', open);
        if (close == std::string_view::npos) {
            out += text.substr(i);
            break;
        }
        out += text.substr(i, open - i);
        // The name is whatever lies between the braces, so "{}" gives an empty name.
        const std::string_view name = text.substr(open + 1, close - open - 1);
        const auto found = std::find_if(fillings.begin(), fillings.end(), [&](const Filling& f) { return f.name == name; });
        if (found != fillings.end()) out += found->value;
        else out += text.substr(open, close + 1 - open);
        i = close + 1;
    }
}

}  // namespace

std::string fill(std::string_view text, std::initializer_list<Filling> fillings) {
    std::string out;
    out.reserve(text.size());
    appendFilled(out, text, fillings);
    return out;
}

std::string fill(text::TextId id, std::initializer_list<Filling> fillings) { return fill(words(id), fillings); }

FilledText::FilledText(text::TextId id, std::initializer_list<std::string_view> names) {
    // The same reading as appendFilled: a placeholder not among the names
    // stays as written, with the words around it.
    const std::string_view text = words(id);
    std::size_t from = 0;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t open = text.find('{', i);
        const std::size_t close = open == std::string_view::npos ? open : text.find('}', open);
        if (close == std::string_view::npos) break;
        const std::string_view name = text.substr(open + 1, close - open - 1);
        // Names are compared whole: the piece's value is the name's place in the list the
        // FilledText was made with.
        const auto found = std::find(names.begin(), names.end(), name);
        if (found != names.end()) {
            // from only moves past a placeholder whose name was found. A placeholder that was not
            // found therefore stays inside the next piece's words, braces and all.
            pieces_.push_back({text.substr(from, open - from), static_cast<std::size_t>(found - names.begin())});
            from = close + 1;
        }
        i = close + 1;
    }
    // The closing piece holds the words after the last filled placeholder, and kNone gives it no
    // value.
    pieces_.push_back({text.substr(from), kNone});
}

void FilledText::fillInto(std::string& out, std::initializer_list<std::string_view> values) const {
    auto value = [&](const Piece& piece) {
        // A place beyond the values given, kNone included, fills with nothing.
        return piece.value < values.size() ? values.begin()[piece.value] : std::string_view();
    };
    std::size_t length = 0;
    for (const Piece& piece : pieces_) length += piece.words.size() + value(piece).size();
    // The exact length is counted first, so one resize makes room for everything. For example,
    // "You have {money}." made with {"money"} and filled with {"300"} gives pieces {"You have ",
    // 0} and {".", kNone}, and a length of 9 + 3 + 1 = 13.
    out.resize(length);
    char* at = out.data();
    for (const Piece& piece : pieces_) {
        at = std::copy(piece.words.begin(), piece.words.end(), at);
        const std::string_view filling = value(piece);
        at = std::copy(filling.begin(), filling.end(), at);
    }
}

}  // namespace content
