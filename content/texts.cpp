#include "content/texts.h"

#include <algorithm>

#include "content/language.h"

namespace content {

namespace {

// The table of the language chosen at start-up.
const catalogue::Entry* currentTable() {
    return currentLanguage() == Language::English ? catalogue::kEnglish : catalogue::kJapanese;
}

}  // namespace

std::span<const catalogue::Entry> catalogue::all() { return {currentTable(), kCount}; }

std::string_view words(text::TextId id) { return currentTable()[id.index].words; }

namespace {

void appendFilled(std::string& out, std::string_view text, std::initializer_list<Filling> fillings) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t open = text.find('{', i);
        const std::size_t close = open == std::string_view::npos ? open : text.find('}', open);
        if (close == std::string_view::npos) {
            out += text.substr(i);
            break;
        }
        out += text.substr(i, open - i);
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

void fillInto(std::string& out, text::TextId id, std::initializer_list<Filling> fillings) {
    out.clear();
    appendFilled(out, words(id), fillings);
}

}  // namespace content
