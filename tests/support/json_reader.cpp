/*
 * Parses one JSON text into a tree of Value objects by recursive descent. Reader walks a single
 * cursor over the text, and value() chooses what to parse from the first non-blank character.
 * Because Reader is a friend of Value, it fills Value's private fields directly. Each Value also
 * keeps a copy of the exact text it was read from. Syntax faults throw std::invalid_argument, and
 * a Value read as the wrong kind throws std::logic_error.
 */
#include "support/json_reader.h"

#include <charconv>
#include <stdexcept>

namespace testing_support::json {

// Reader only views the text, so the text must outlive the parse. The Values it builds hold their
// own copies of strings.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    // Only blanks may follow the top-level value. For example, "1 2" fails at offset 2.
    Value document() {
        Value v = value();
        blanks();
        if (at_ != text_.size()) fail("text after the value");
        return v;
    }

private:
    // The offset reported is wherever the cursor stands when the fault is found.
    [[noreturn]] void fail(const std::string& what) const {
        throw std::invalid_argument("JSON: " + what + " at offset " + std::to_string(at_));
    }
    void blanks() {
        while (at_ < text_.size() && std::string_view(" \t\n\r").find(text_[at_]) != std::string_view::npos) ++at_;
    }
    // Returns '\0' at the end of the text. Since no caller expects '\0', running off the end
    // surfaces as an ordinary mismatch.
    char peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }
    void expect(char c) {
        if (peek() != c) fail(std::string("expected '") + c + "'");
        ++at_;
    }
    // Moves the cursor only on a full match. substr clamps at the end of the text, so a short tail
    // simply fails to match.
    bool word(std::string_view w) {
        if (text_.substr(at_, w.size()) != w) return false;
        at_ += w.size();
        return true;
    }

    Value value() {
        blanks();
        // start is taken after the blanks, so source_ excludes leading whitespace.
        const std::size_t start = at_;
        Value v;
        const char c = peek();
        if (c == '{') {
            v.kind_ = Value::Kind::Object;
            members(v);
        } else if (c == '[') {
            v.kind_ = Value::Kind::Array;
            items(v);
        } else if (c == '"') {
            v.kind_ = Value::Kind::String;
            v.string_ = string();
        } else if (word("true") || word("false")) {
            v.kind_ = Value::Kind::Boolean;
            // word() has already moved the cursor past the literal, so the value is read from the
            // first character at start.
            v.boolean_ = text_[start] == 't';
        } else if (word("null")) {
            v.kind_ = Value::Kind::Null;
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            v.kind_ = Value::Kind::Number;
            v.number_ = number();
        } else {
            fail("no value");
        }
        // source_ is the whole span consumed, inner blanks included. For example, "[1, 2]" keeps
        // its space.
        v.source_ = std::string(text_.substr(start, at_ - start));
        return v;
    }

    // Duplicate keys are all kept, in order. After a comma, string() requires a quote, so
    // "{"a":1,}" fails with expected '"'.
    void members(Value& v) {
        expect('{');
        blanks();
        if (peek() == '}') {
            ++at_;
            return;
        }
        for (;;) {
            blanks();
            std::string key = string();
            blanks();
            expect(':');
            v.members_.emplace_back(std::move(key), value());
            blanks();
            if (peek() == '}') break;
            expect(',');
        }
        // Consumes the '}' that peek() found.
        ++at_;
    }

    // A trailing comma fails in value() with "no value". For example, "[1,]" fails that way.
    void items(Value& v) {
        expect('[');
        blanks();
        if (peek() == ']') {
            ++at_;
            return;
        }
        for (;;) {
            v.items_.push_back(value());
            blanks();
            if (peek() == ']') break;
            expect(',');
        }
        ++at_;
    }

    // Checks the JSON number grammar before from_chars converts the span. A leading 0 stops the
    // integer part, so in "01" the '1' is left for the caller to reject.
    double number() {
        const std::size_t start = at_;
        const auto digits = [&] {
            const std::size_t from = at_;
            while (peek() >= '0' && peek() <= '9') ++at_;
            if (at_ == from) fail("expected a digit");
        };
        if (peek() == '-') ++at_;
        if (peek() == '0') ++at_;
        else digits();
        if (peek() == '.') {
            ++at_;
            digits();
        }
        if (peek() == 'e' || peek() == 'E') {
            ++at_;
            if (peek() == '+' || peek() == '-') ++at_;
            digits();
        }
        double n = 0;
        std::from_chars(text_.data() + start, text_.data() + at_, n);
        return n;
    }

    // Reads exactly four hex digits, most significant first. For example, "00e9" gives 0xE9.
    unsigned hex4() {
        unsigned code = 0;
        for (int i = 0; i < 4; ++i, ++at_) {
            const char c = peek();
            code <<= 4;
            if (c >= '0' && c <= '9') code |= c - '0';
            else if (c >= 'a' && c <= 'f') code |= c - 'a' + 10;
            else if (c >= 'A' && c <= 'F') code |= c - 'A' + 10;
            else fail("bad \\u escape");
        }
        return code;
    }

    // Encodes one code point as one to four UTF-8 bytes. For example, 0xE9 becomes C3 A9.
    static void appendUtf8(std::string& out, unsigned code) {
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

    // Bytes other than escapes are copied through as they stand, so UTF-8 text passes unchanged.
    std::string string() {
        expect('"');
        std::string out;
        for (;;) {
            if (at_ >= text_.size()) fail("unterminated string");
            const char c = text_[at_++];
            if (c == '"') return out;
            if (static_cast<unsigned char>(c) < 0x20) {
                // Steps back so the reported offset points at the control character itself.
                --at_;
                fail("control character in a string");
            }
            if (c != '\\') {
                out += c;
                continue;
            }
            const char e = peek();
            ++at_;
            switch (e) {
                case '"': out += '"'; break;
                case '\\': out += '\\'; break;
                case '/': out += '/'; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                case 'u': {
                    unsigned code = hex4();
                    if (code >= 0xD800 && code <= 0xDBFF && word("\\u")) {
                        const unsigned low = hex4();
                        if (low < 0xDC00 || low > 0xDFFF) fail("bad surrogate pair");
                        code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                    } else if (code >= 0xD800 && code <= 0xDFFF) {
                        fail("lone surrogate");
                    }
                    appendUtf8(out, code);
                    break;
                }
                default: --at_; fail("bad escape");
            }
        }
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

namespace {

// Names a kind for the mismatch message built by require().
const char* kindName(Value::Kind kind) {
    switch (kind) {
        case Value::Kind::Null: return "null";
        case Value::Kind::Boolean: return "a boolean";
        case Value::Kind::Number: return "a number";
        case Value::Kind::String: return "a string";
        case Value::Kind::Array: return "an array";
        case Value::Kind::Object: return "an object";
    }
    return "?";
}

void require(const Value& v, Value::Kind kind) {
    if (v.kind() != kind)
        throw std::logic_error(std::string("JSON: wanted ") + kindName(kind) + ", got " + v.source());
}

}  // namespace

bool Value::boolean() const {
    require(*this, Kind::Boolean);
    return boolean_;
}

double Value::number() const {
    require(*this, Kind::Number);
    return number_;
}

const std::string& Value::string() const {
    require(*this, Kind::String);
    return string_;
}

const std::vector<Value>& Value::items() const {
    require(*this, Kind::Array);
    return items_;
}

const std::vector<std::pair<std::string, Value>>& Value::members() const {
    require(*this, Kind::Object);
    return members_;
}

// A linear search in which the first of any duplicate keys wins. members() throws if this value is
// not an object.
const Value* Value::find(std::string_view key) const {
    for (const auto& [name, value] : members())
        if (name == key) return &value;
    return nullptr;
}

const Value& Value::operator[](std::string_view key) const {
    if (const Value* v = find(key)) return *v;
    // Only the first 200 characters of the object's text go into the message.
    throw std::out_of_range("JSON: no key \"" + std::string(key) + "\" in " + source_.substr(0, 200));
}

Value parse(std::string_view text) { return Reader(text).document(); }

}  // namespace testing_support::json
