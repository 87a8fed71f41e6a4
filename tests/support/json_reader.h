// Reads the replay's output lines back: a small JSON parser, so that tests
// look values up by key instead of searching the text.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace testing_support::json {

class Value {
public:
    enum class Kind { Null, Boolean, Number, String, Array, Object };

    Kind kind() const { return kind_; }
    bool isNull() const { return kind_ == Kind::Null; }
    // Each throws std::logic_error when the value is of another kind, so a
    // test shows what it got instead of comparing a default.
    bool boolean() const;
    double number() const;
    const std::string& string() const;
    const std::vector<Value>& items() const;                             // an array's
    const std::vector<std::pair<std::string, Value>>& members() const;  // an object's, in order
    // An object's member; throws std::out_of_range when there is none.
    const Value& operator[](std::string_view key) const;
    const Value* find(std::string_view key) const;  // null when there is none
    // The value's own text as it stood in the line.
    const std::string& source() const { return source_; }

private:
    friend class Reader;
    Kind kind_ = Kind::Null;
    bool boolean_ = false;
    double number_ = 0;
    std::string string_;
    std::vector<Value> items_;
    std::vector<std::pair<std::string, Value>> members_;
    std::string source_;
};

// One JSON text; throws std::invalid_argument naming the offset of the
// first fault (anything after the value but blanks is one).
Value parse(std::string_view text);

}  // namespace testing_support::json
