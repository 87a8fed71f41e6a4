/*
 * Writes JSON text. quote turns a string into a literal, copying well-formed UTF-8 and escaping
 * quotes, backslashes and control bytes. Object builds an object's body in a string one member at
 * a time, and each member's value is already JSON text, from quote or from another writer.
 */
#include "engine/session/json.h"

#include <cstdio>

namespace session::json {
namespace {

// The length of the well-formed UTF-8 character at text[i], or 0 when the
// byte there does not start one (overlong forms, surrogates and code points
// past U+10FFFF are not well formed).
std::size_t wellFormedLength(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    std::size_t length;
    // Overlong forms, surrogates and code points past U+10FFFF are ruled out through the second
    // byte alone: after E0 it must be A0 or more, after ED at most 9F, after F0 at least 90, and
    // after F4 at most 8F.
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    // A character cut short by the end of the text is not well formed.
    if (i + length > text.size() || byte(i + 1) < low || byte(i + 1) > high) return 0;
    for (std::size_t k = 2; k < length; ++k)
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
    return length;
}

}  // namespace

std::string quote(std::string_view text) {
    std::string out = "\"";
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (static_cast<unsigned char>(c) >= 0x80) {
            const std::size_t length = wellFormedLength(text, i);
            // The loop goes on at the very next byte, so C3 followed by 'x' gives U+FFFD and then
            // x.
            if (length == 0) {
                out += "\xEF\xBF\xBD";  // U+FFFD for each byte that is not UTF-8
            } else {
                out.append(text.substr(i, length));
                i += length - 1;
            }
            continue;
        }
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(c));
                    out += escaped;
                } else {
                    out += c;
                }
        }
    }
    return out + "\"";
}

Object& Object::member(std::string_view key, std::string_view value) {
    // A comma goes before every member but the first.
    if (!members_.empty()) members_ += ',';
    members_ += quote(key);
    members_ += ':';
    members_ += value;
    return *this;
}

Object& Object::strings(std::string_view key, const std::vector<std::string>& values) {
    std::string array = "[";
    for (const std::string& value : values) array += (array.size() > 1 ? "," : "") + quote(value);
    return member(key, array + "]");
}

Object& Object::append(const Object& more) {
    // A comma joins the two only when both have members, so appending an empty object adds
    // nothing.
    if (!members_.empty() && !more.members_.empty()) members_ += ',';
    members_ += more.members_;
    return *this;
}

}  // namespace session::json
