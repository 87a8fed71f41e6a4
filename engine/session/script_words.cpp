#include "engine/session/script_words.h"

#include "engine/session/base64.h"

namespace session::script {
namespace {

std::string words(std::string_view first, std::string_view second) {
    return std::string(first) + ' ' + std::string(second);
}

std::string number(std::uint64_t n) { return std::to_string(n); }

// " after MS" when the box stayed open a while, else nothing.
std::string afterPart(std::uint64_t keptOpen) {
    return keptOpen ? " " + words(kAfter, number(keptOpen)) : std::string();
}

}  // namespace

std::string seedLine(std::uint64_t seed) { return words(kSeed, number(seed)); }

std::string fileLine(std::string_view name, std::string_view bytes) {
    return words(words(kFile, name), base64Encode(bytes));
}

std::string waitLine(std::uint64_t ms) { return words(kWait, number(ms)); }

std::string clickLine(std::string_view screen, std::string_view widget) {
    return words(kClick, std::string(screen) + '.' + std::string(widget));
}

std::string closeLine(std::string_view screen) { return words(kClose, screen); }

std::string answerLine(std::string_view answer, std::uint64_t keptOpen) {
    return words(kAnswer, answer) + afterPart(keptOpen);
}

std::string inputLine(std::string_view typed, std::uint64_t keptOpen) {
    return keptOpen ? words(words(kInputAfter, number(keptOpen)), typed) : words(kInput, typed);
}

std::string cancelLine(std::uint64_t keptOpen) { return std::string(kCancel) + afterPart(keptOpen); }

}  // namespace session::script
