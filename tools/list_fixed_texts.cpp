// Lists every fixed text a player can read, for the build: the string
// literals that hold anything but ASCII in the sources named (story tables,
// inventories, messages and their pieces; literals side by side joined as
// the compiler joins them), and every line of the plain texts named (the
// afterword). Each text is cut at its line feeds, since rows are laid out a
// paragraph at a time; the list holds each paragraph once, one a line, in
// byte order:
//
//   norufen_fixed_texts OUTPUT FILE...
//
// A FILE ending in .txt is a plain text, anything else C++.
#include <algorithm>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string readWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void appendUtf8(std::string& out, unsigned long code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

bool isHex(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

// Reads C++ source text: comments, character literals and string literals.
class SourceReader {
public:
    explicit SourceReader(std::string text) : s_(std::move(text)) {}

    // Every string literal, those side by side joined.
    std::vector<std::string> literals() {
        std::vector<std::string> out;
        while (i_ < s_.size()) {
            if (skipComment()) continue;
            if (s_[i_] == '\'' && !(i_ > 0 && isHex(s_[i_ - 1]))) {  // not a digit separator
                skipQuoted('\'');
                continue;
            }
            if (startsLiteral()) {
                std::string joined = readLiteral();
                while (true) {
                    const std::size_t back = i_;
                    skipBlanksAndComments();
                    if (!startsLiteral()) {
                        i_ = back;
                        break;
                    }
                    joined += readLiteral();
                }
                out.push_back(joined);
                continue;
            }
            ++i_;
        }
        return out;
    }

private:
    bool skipComment() {
        if (s_.compare(i_, 2, "//") == 0) {
            i_ = s_.find('\n', i_);
            if (i_ == std::string::npos) i_ = s_.size();
            return true;
        }
        if (s_.compare(i_, 2, "/*") == 0) {
            const std::size_t end = s_.find("*/", i_ + 2);
            i_ = end == std::string::npos ? s_.size() : end + 2;
            return true;
        }
        return false;
    }
    void skipBlanksAndComments() {
        while (i_ < s_.size()) {
            if (std::isspace(static_cast<unsigned char>(s_[i_]))) ++i_;
            else if (!skipComment()) return;
        }
    }
    void skipQuoted(char quote) {
        for (++i_; i_ < s_.size() && s_[i_] != quote; ++i_)
            if (s_[i_] == '\\') ++i_;
        ++i_;
    }
    // A literal starts here: "…" or u8"…", not part of a longer name.
    bool startsLiteral() const {
        if (i_ >= s_.size()) return false;
        if (s_[i_] == '"') return true;
        if (s_.compare(i_, 3, "u8\"") != 0) return false;
        return i_ == 0 || !(std::isalnum(static_cast<unsigned char>(s_[i_ - 1])) || s_[i_ - 1] == '_');
    }
    std::string readLiteral() {
        if (s_[i_] == 'u') i_ += 2;
        std::string out;
        for (++i_; i_ < s_.size() && s_[i_] != '"'; ++i_) {
            if (s_[i_] != '\\') {
                out += s_[i_];
                continue;
            }
            const char c = ++i_ < s_.size() ? s_[i_] : '\\';
            switch (c) {
                case 'n': out += '\n'; break;
                case 't': out += '\t'; break;
                case 'r': out += '\r'; break;
                case 'x': {
                    unsigned long code = 0;
                    while (i_ + 1 < s_.size() && isHex(s_[i_ + 1])) code = code * 16 + std::stoul(std::string(1, s_[++i_]), nullptr, 16);
                    out += static_cast<char>(code);
                    break;
                }
                case 'u':
                case 'U': {
                    const std::size_t digits = c == 'u' ? 4 : 8;
                    appendUtf8(out, std::stoul(s_.substr(i_ + 1, digits), nullptr, 16));
                    i_ += digits;
                    break;
                }
                default:
                    if (c >= '0' && c <= '7') {
                        unsigned long code = c - '0';
                        for (int k = 0; k < 2 && i_ + 1 < s_.size() && s_[i_ + 1] >= '0' && s_[i_ + 1] <= '7'; ++k)
                            code = code * 8 + (s_[++i_] - '0');
                        out += static_cast<char>(code);
                    } else {
                        out += c;  // \" \\ \' \?
                    }
            }
        }
        ++i_;
        return out;
    }

    std::string s_;
    std::size_t i_ = 0;
};

bool holdsMoreThanAscii(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

void addParagraphs(const std::string& text, std::set<std::string>& out) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (holdsMoreThanAscii(line)) out.insert(line);
    }
}

bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: norufen_fixed_texts OUTPUT FILE...\n";
        return 2;
    }
    std::set<std::string> texts;
    for (int i = 2; i < argc; ++i) {
        const std::string path = argv[i];
        std::ifstream probe(path);
        if (!probe) {
            std::cerr << "norufen_fixed_texts: cannot read " << path << "\n";
            return 1;
        }
        const std::string whole = readWhole(path);
        if (endsWith(path, ".txt")) {
            addParagraphs(whole, texts);
            continue;
        }
        for (const std::string& literal : SourceReader(whole).literals())
            if (holdsMoreThanAscii(literal)) addParagraphs(literal, texts);
    }
    std::string list;
    for (const std::string& text : texts) list += text + "\n";
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out << list;
    if (!out.flush()) {
        std::cerr << "norufen_fixed_texts: cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
