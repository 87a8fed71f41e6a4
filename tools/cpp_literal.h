// A text as a C++ string literal, for the tools that write the build's
// tables: UTF-8 as it is, quotes, backslashes and control characters
// escaped (three octal digits, so that no character after one can be read
// as part of it).
#pragma once

#include <string>

inline std::string cppLiteral(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || byte == 0x7F) {
            const char octal[] = {'\\', static_cast<char>('0' + (byte >> 6)), static_cast<char>('0' + ((byte >> 3) & 7)),
                                  static_cast<char>('0' + (byte & 7)), 0};
            out += octal;
        } else {
            out += c;
        }
    }
    return out + "\"";
}
