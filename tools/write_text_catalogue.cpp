// Compiles the catalogue of texts (a PO template, Japanese the source
// language) for the build:
//
//   norufen_text_catalogue CATALOGUE OUTPUT_DIR [ENGLISH]
//
// writes OUTPUT_DIR/text/ids.h (one typed id a text, named after its
// context: "shop.castle.300" is text::shop_castle_300, so a misspelt id
// does not compile), OUTPUT_DIR/text_table.cpp (the Japanese texts, a
// constant table in the order of the catalogue) and OUTPUT_DIR/fixed_texts.txt
// (every fixed piece of every text: the runs between placeholders, cut at
// line feeds, each once, in byte order, for the phrase breaks). With
// ENGLISH (a PO file of the same texts: msgctxt the id, msgid the Japanese,
// msgstr the English) the table holds kEnglish too, in the template's
// order; a text it lacks, an id the template does not have, a msgid that is
// not the template's, an empty msgstr or other placeholders than the
// Japanese ones is an error naming the line. The ids
// are left alone when their text is unchanged, so that new words rebuild
// only the table.
//
// The reader takes the small part of PO the catalogue is written in: an
// entry is msgctxt, msgid and msgstr, each a quoted string that may go on
// in further quoted lines; escapes \n \t \" \\; comments start with #, and
// an extracted comment (#.) says where the text is shown. The header entry
// (no context, empty msgid) is skipped. Anything else is an error, with
// its line.
#include <algorithm>
#include <cctype>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cpp_literal.h"

namespace {

struct Entry {
    int line = 0;
    std::string context, id, translation, shownIn;
};

class CatalogueError {
public:
    CatalogueError(int line, std::string why) : line(line), why(std::move(why)) {}
    int line;
    std::string why;
    bool inTemplate = false;  // a translation's fault found at the template's line
};

// A quoted PO string at the start of text (after blanks), unescaped.
std::string unquote(const std::string& text, int line) {
    std::size_t i = text.find_first_not_of(" \t");
    if (i == std::string::npos || text[i] != '"') throw CatalogueError(line, "a quoted string expected");
    std::string out;
    for (++i; i < text.size() && text[i] != '"'; ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        if (++i == text.size()) break;
        switch (text[i]) {
            case 'n': out += '\n'; break;
            case 't': out += '\t'; break;
            case '"': out += '"'; break;
            case '\\': out += '\\'; break;
            default: throw CatalogueError(line, std::string("unknown escape \\") + text[i]);
        }
    }
    if (i >= text.size()) throw CatalogueError(line, "the string is not closed");
    if (text.find_first_not_of(" \t", i + 1) != std::string::npos) throw CatalogueError(line, "text after the string");
    return out;
}

std::vector<Entry> readCatalogue(std::istream& in) {
    std::vector<Entry> entries;
    Entry entry;
    std::string* field = nullptr;  // the string a continued line goes on
    std::string shownIn;
    bool started = false;
    const auto finish = [&](int line) {
        if (!started) return;
        if (field != &entry.translation) throw CatalogueError(entry.line, "an entry without msgstr");
        if (!(entry.context.empty() && entry.id.empty())) {
            if (entry.context.empty()) throw CatalogueError(entry.line, "an entry without msgctxt");
            entries.push_back(entry);
        }
        entry = Entry{};
        entry.line = line;
        field = nullptr;
        started = false;
    };
    int number = 0;
    for (std::string text; std::getline(in, text);) {
        ++number;
        if (!text.empty() && text.back() == '\r') text.pop_back();
        if (text.empty()) continue;
        if (text[0] == '#') {
            if (field == &entry.translation) finish(number);
            if (text.starts_with("#. ")) shownIn = text.substr(3);
            continue;
        }
        if (text[0] == '"') {
            if (field == nullptr) throw CatalogueError(number, "a continued string outside an entry");
            *field += unquote(text, number);
            continue;
        }
        const auto keyword = [&](const char* word) {
            const std::string w = word;
            return text.starts_with(w + " ") ? std::optional<std::string>(text.substr(w.size())) : std::nullopt;
        };
        // An entry starts at its msgctxt, or at its msgid where it has none.
        const auto start = [&] {
            started = true;
            entry.line = number;
            entry.shownIn = shownIn;
            shownIn.clear();
        };
        if (auto rest = keyword("msgctxt")) {
            finish(number);
            start();
            entry.context = unquote(*rest, number);
            field = &entry.context;
        } else if (auto rest = keyword("msgid")) {
            if (field == &entry.translation) finish(number);
            if (field != nullptr && field != &entry.context) throw CatalogueError(number, "msgid out of place");
            if (!started) start();
            entry.id = unquote(*rest, number);
            field = &entry.id;
        } else if (auto rest = keyword("msgstr")) {
            if (field != &entry.id) throw CatalogueError(number, "msgstr without msgid");
            entry.translation = unquote(*rest, number);
            field = &entry.translation;
        } else {
            throw CatalogueError(number, "not a line of the catalogue: " + text);
        }
    }
    finish(number + 1);
    return entries;
}

// "shop.castle.306.5" is shop_castle_306_5.
std::string identifierOf(const std::string& context, int line) {
    std::string out;
    for (const char c : context) {
        if (c == '.' || c == '-') out += '_';
        else if (std::isalnum(static_cast<unsigned char>(c)) || c == '_') out += c;
        else throw CatalogueError(line, "a context may hold only letters, digits, '.', '-' and '_': " + context);
    }
    if (out.empty() || std::isdigit(static_cast<unsigned char>(out[0])))
        throw CatalogueError(line, "a context must start with a letter: " + context);
    return out;
}

// The names of a text's placeholders ({money}), in order, each once.
std::vector<std::string> placeholdersIn(const std::string& text, int line) {
    std::vector<std::string> names;
    for (std::size_t at = text.find('{'); at != std::string::npos; at = text.find('{', at + 1)) {
        const std::size_t end = text.find('}', at);
        if (end == std::string::npos) throw CatalogueError(line, "a placeholder is not closed");
        const std::string name = text.substr(at + 1, end - at - 1);
        if (name.empty() || !std::all_of(name.begin(), name.end(), [](char c) {
                return std::islower(static_cast<unsigned char>(c)) || c == '_';
            }))
            throw CatalogueError(line, "a placeholder is named in small letters: {" + name + "}");
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    }
    if (text.find('}') != std::string::npos && names.empty()) throw CatalogueError(line, "a stray }");
    return names;
}

std::vector<std::string> placeholdersOf(const Entry& entry) { return placeholdersIn(entry.id, entry.line); }

std::vector<std::string> sorted(std::vector<std::string> names) {
    std::sort(names.begin(), names.end());
    return names;
}

// The translation's words for each text of the template, in the template's
// order, checked against it (see the top of this file).
std::vector<std::string> translationsFor(const std::vector<Entry>& templateEntries,
                                         const std::vector<Entry>& translated) {
    std::vector<const Entry*> byText(templateEntries.size(), nullptr);
    for (const Entry& entry : translated) {
        const auto found = std::find_if(templateEntries.begin(), templateEntries.end(),
                                        [&](const Entry& t) { return t.context == entry.context; });
        if (found == templateEntries.end())
            throw CatalogueError(entry.line, "a text the template does not have: " + entry.context);
        const auto at = static_cast<std::size_t>(found - templateEntries.begin());
        if (byText[at] != nullptr) throw CatalogueError(entry.line, "a second text named " + entry.context);
        if (entry.id != found->id)
            throw CatalogueError(entry.line, "the msgid of " + entry.context + " is not the template's");
        if (entry.translation.empty()) throw CatalogueError(entry.line, "no translation of " + entry.context);
        if (sorted(placeholdersIn(entry.translation, entry.line)) != sorted(placeholdersOf(*found)))
            throw CatalogueError(entry.line, "the placeholders of " + entry.context + " are not the template's");
        byText[at] = &entry;
    }
    std::vector<std::string> words;
    for (std::size_t i = 0; i < templateEntries.size(); ++i) {
        if (byText[i] == nullptr) {
            CatalogueError missing(templateEntries[i].line, "no translation has an entry for " + templateEntries[i].context);
            missing.inTemplate = true;
            throw missing;
        }
        words.push_back(byText[i]->translation);
    }
    return words;
}

// A piece of ASCII alone (a bracket, a blank, a unit) is no phrase the
// analyser is asked about.
bool holdsMoreThanAscii(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

// The fixed pieces of a text: the runs between its placeholders, cut at
// line feeds, since rows are laid out a paragraph at a time.
void addFixedPieces(const std::string& text, std::set<std::string>& pieces) {
    std::string run;
    const auto flush = [&] {
        std::istringstream lines(run);
        for (std::string line; std::getline(lines, line);)
            if (holdsMoreThanAscii(line)) pieces.insert(line);
        run.clear();
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '{') {
            flush();
            i = text.find('}', i);
            continue;
        }
        run += text[i];
    }
    flush();
}

bool write(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out.flush());
}

bool writeIfChanged(const std::string& path, const std::string& text) {
    std::ifstream old(path, std::ios::binary);
    if (old && std::string(std::istreambuf_iterator<char>(old), std::istreambuf_iterator<char>()) == text) return true;
    return write(path, text);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::cerr << "usage: norufen_text_catalogue CATALOGUE OUTPUT_DIR [ENGLISH]\n";
        return 2;
    }
    const std::string source = argv[1];
    const std::string output = argv[2];
    std::ifstream in(source, std::ios::binary);
    if (!in) {
        std::cerr << "norufen_text_catalogue: cannot read " << source << "\n";
        return 1;
    }
    std::ostringstream ids, table;
    std::set<std::string> pieces;
    std::vector<Entry> entries;
    try {
        entries = readCatalogue(in);
        std::set<std::string> seen;
        ids << "// Written by norufen_text_catalogue from the catalogue of texts: do not edit.\n"
            << "#pragma once\n\n#include \"content/text_id.h\"\n\nnamespace text {\n\n";
        table << "// Written by norufen_text_catalogue from the catalogue of texts: do not edit.\n"
              << "#include \"content/texts.h\"\n\nnamespace content::catalogue {\n\n"
              << "constinit const Entry kJapanese[] = {\n";
        std::uint16_t index = 0;
        for (const Entry& entry : entries) {
            const std::string name = identifierOf(entry.context, entry.line);
            if (!seen.insert(name).second) throw CatalogueError(entry.line, "a second text named " + entry.context);
            if (entry.id.empty()) throw CatalogueError(entry.line, "an empty text");
            if (entry.shownIn.empty()) throw CatalogueError(entry.line, "no #. line saying where the text is shown");
            placeholdersOf(entry);
            ids << "inline constexpr TextId " << name << "{" << index++ << "};\n";
            table << "    {" << cppLiteral(entry.context) << ", " << cppLiteral(entry.id) << ", " << cppLiteral(entry.shownIn)
                  << "},\n";
            addFixedPieces(entry.id, pieces);
        }
        ids << "\n}  // namespace text\n";
        table << "};\n\nconst std::size_t kCount = " << entries.size() << ";\n";
    } catch (const CatalogueError& error) {
        std::cerr << source << ":" << error.line << ": " << error.why << "\n";
        return 1;
    }
    if (argc == 4) {
        const std::string english = argv[3];
        std::ifstream translation(english, std::ios::binary);
        if (!translation) {
            std::cerr << "norufen_text_catalogue: cannot read " << english << "\n";
            return 1;
        }
        try {
            const std::vector<std::string> words = translationsFor(entries, readCatalogue(translation));
            table << "\nconstinit const Entry kEnglish[] = {\n";
            for (std::size_t i = 0; i < entries.size(); ++i)
                table << "    {" << cppLiteral(entries[i].context) << ", " << cppLiteral(words[i]) << ", "
                      << cppLiteral(entries[i].shownIn) << "},\n";
            table << "};\n";
        } catch (const CatalogueError& error) {
            std::cerr << (error.inTemplate ? source : english) << ":" << error.line << ": " << error.why << "\n";
            return 1;
        }
    }
    table << "\n}  // namespace content::catalogue\n";
    std::string list;
    for (const std::string& piece : pieces) list += piece + "\n";
    if (!writeIfChanged(output + "/text/ids.h", ids.str()) || !write(output + "/text_table.cpp", table.str()) ||
        !write(output + "/fixed_texts.txt", list)) {
        std::cerr << "norufen_text_catalogue: cannot write into " << output << "\n";
        return 1;
    }
    return 0;
}
