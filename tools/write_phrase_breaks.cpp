// Works out where each fixed text may break between phrases, for the build:
//
//   norufen_phrase_breaks DICTIONARY LIST OUTPUT
//
// reads LIST, a plain list of texts (one a line, a line without line
// feeds), analyses each with MeCab over the IPADIC dictionary in the
// folder DICTIONARY (phrase_rule.h), and writes OUTPUT, the C++ table the
// game looks the breaks up in, keyed by the text itself
// (content/phrase_breaks.h).
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "cpp_literal.h"
#include "phrase_rule.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: norufen_phrase_breaks DICTIONARY LIST OUTPUT\n";
        return 2;
    }
    std::ifstream list(argv[2], std::ios::binary);
    if (!list) {
        std::cerr << "norufen_phrase_breaks: cannot read " << argv[2] << "\n";
        return 1;
    }
    phrases::PhraseAnalyser analyser(argv[1]);
    if (!analyser.ready()) {
        std::cerr << "norufen_phrase_breaks: " << analyser.error() << "\n";
        return 1;
    }
    // In byte order, as the game searches it.
    std::map<std::string, std::vector<int>> table;
    for (std::string text; std::getline(list, text);)
        if (!text.empty()) table.emplace(text, analyser.breaks(text));

    std::ostringstream offsets, entries;
    std::size_t first = 0;
    for (const auto& [text, breaks] : table) {
        for (const int at : breaks) offsets << at << ",";
        offsets << "\n";
        entries << "    {" << cppLiteral(text) << ", " << first << ", " << breaks.size() << "},\n";
        first += breaks.size();
    }
    std::ostringstream out;
    out << "// Written by norufen_phrase_breaks from the list of fixed texts: do not edit.\n"
        << "#include \"content/phrase_breaks.h\"\n\n"
        << "namespace content::stored {\n\n"
        << "const std::uint16_t kBreakOffsets[] = {\n" << offsets.str() << "0};\n\n"
        << "constinit const StoredText kTexts[] = {\n" << entries.str() << "};\n\n"
        << "const std::size_t kTextCount = " << table.size() << ";\n\n"
        << "}  // namespace content::stored\n";
    std::ofstream file(argv[3], std::ios::binary | std::ios::trunc);
    file << out.str();
    if (!file.flush()) {
        std::cerr << "norufen_phrase_breaks: cannot write " << argv[3] << "\n";
        return 1;
    }
    return 0;
}
