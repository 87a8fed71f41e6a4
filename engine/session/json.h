// Just enough JSON writing for the replay's output lines: string literals,
// arrays of strings, and objects built key by key, written in the order
// the keys were added.
#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

namespace session::json {

// A JSON string literal; each byte that is not part of well-formed UTF-8 is
// written as U+FFFD.
std::string quote(std::string_view text);

// An object, written as its keys are added:
//   Object().string("kind", "timer").number("interval", 100).text()
//   == {"kind":"timer","interval":100}
class Object {
public:
    Object& string(std::string_view key, std::string_view value) { return member(key, quote(value)); }
    template <std::integral Number>
        requires(!std::same_as<Number, bool>)
    Object& number(std::string_view key, Number value) {
        return member(key, std::to_string(value));
    }
    Object& boolean(std::string_view key, bool value) { return member(key, value ? "true" : "false"); }
    Object& null(std::string_view key) { return member(key, "null"); }
    Object& object(std::string_view key, const Object& value) { return member(key, value.text()); }
    Object& strings(std::string_view key, const std::vector<std::string>& values);  // an array of strings
    // The keys of `more` after these, in their order.
    Object& append(const Object& more);

    std::string text() const { return "{" + members_ + "}"; }

private:
    Object& member(std::string_view key, std::string_view value);
    std::string members_;  // "KEY":VALUE,... without the braces
};

}  // namespace session::json
