/*
 * Writes the lines of a replay script in the forms parseReplayLine reads. Words are joined by one
 * blank, which matches the parsers' one-blank rules. Typed text is written plainly or, when it
 * holds a backslash or a control byte, through escapeTyped as an input-escaped line that
 * unescapeTyped reads back.
 */
#include "engine/session/script_words.h"

#include <algorithm>

#include "engine/session/base64.h"

namespace session::script {
namespace {

std::string words(std::string_view first, std::string_view second) {
    return std::string(first) + ' ' + std::string(second);
}

std::string number(std::uint64_t n) { return std::to_string(n); }

// " after MS" when the box stayed open a while, else nothing.
std::string afterPart(std::uint64_t keptOpen) {
    // A box answered at once writes nothing, and the parser reads that back as 0, so 0 and no
    // after part are one case.
    return keptOpen ? " " + words(kAfter, number(keptOpen)) : std::string();
}

// Bytes from 0x80 up are not control bytes here, so UTF-8 text passes through unescaped.
bool isControl(unsigned char c) { return c < 0x20 || c == 0x7F; }

bool needsEscapes(std::string_view typed) {
    return std::any_of(typed.begin(), typed.end(), [](char c) { return c == '\\' || isControl(c); });
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string escapeTyped(std::string_view typed) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : typed) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\') out += "\\\\";
        else if (c == '\n') out += "\\n";
        else if (c == '\r') out += "\\r";
        else if (c == '\t') out += "\\t";
        else if (isControl(byte)) out += std::string("\\x") + kDigits[byte >> 4] + kDigits[byte & 0xF];
        else out += c;
    }
    return out;
}

std::optional<std::string> unescapeTyped(std::string_view escaped) {
    std::string out;
    for (std::size_t i = 0; i < escaped.size(); ++i) {
        if (escaped[i] != '\\') {
            out += escaped[i];
            continue;
        }
        // A backslash at the very end has nothing to escape, and the text fails.
        if (++i == escaped.size()) return std::nullopt;
        switch (escaped[i]) {
            case '\\': out += '\\'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case 'x': {
                // i is on the x, so both hex digits must lie before the end; lower-case and
                // upper-case digits are both taken.
                if (i + 2 >= escaped.size()) return std::nullopt;
                const int high = hexDigit(escaped[i + 1]), low = hexDigit(escaped[i + 2]);
                if (high < 0 || low < 0) return std::nullopt;
                out += static_cast<char>(high * 16 + low);
                i += 2;
                break;
            }
            default: return std::nullopt;
        }
    }
    return out;
}

std::string seedLine(std::uint64_t seed) { return words(kSeed, number(seed)); }

std::string fileLine(std::string_view name, std::string_view bytes) {
    return words(words(kFile, name), base64Encode(bytes));
}

std::string langLine(std::string_view code) { return words(kLang, code); }

std::string waitLine(std::uint64_t ms) { return words(kWait, number(ms)); }

std::string clickLine(std::string_view screen, std::string_view widget) {
    return words(kClick, std::string(screen) + '.' + std::string(widget));
}

std::string closeLine(std::string_view screen) { return words(kClose, screen); }

std::string_view answerWord(engine::BoxAnswer answer) {
    switch (answer) {
        case engine::BoxAnswer::Yes: return kYes;
        case engine::BoxAnswer::No: return kNo;
        // Ok, and any value outside the three, fall through to kOk.
        case engine::BoxAnswer::Ok: break;
    }
    return kOk;
}

std::optional<engine::BoxAnswer> answerNamed(std::string_view word) {
    // Names are matched through answerWord, so reading and writing share one set of words.
    for (const auto answer : {engine::BoxAnswer::Ok, engine::BoxAnswer::Yes, engine::BoxAnswer::No})
        if (word == answerWord(answer)) return answer;
    return std::nullopt;
}

std::string answerLine(engine::BoxAnswer answer, std::uint64_t keptOpen) {
    return words(kAnswer, answerWord(answer)) + afterPart(keptOpen);
}

std::string inputLine(std::string_view typed, std::uint64_t keptOpen) {
    // A newline would end the script line, and a trailing carriage return would be stripped on
    // reading. Such text is therefore always escaped, even when the box did not stay open.
    if (needsEscapes(typed)) return words(words(kInputEscaped, number(keptOpen)), escapeTyped(typed));
    // Empty typed text with no wait gives "input ", which readInput reads back as empty text.
    return keptOpen ? words(words(kInputAfter, number(keptOpen)), typed) : words(kInput, typed);
}

std::string cancelLine(std::uint64_t keptOpen) { return std::string(kCancel) + afterPart(keptOpen); }

}  // namespace session::script
