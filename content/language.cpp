/*
 * Holds the process-wide language choice, which starts as Japanese, and maps the codes "ja" and
 * "en" to and from it.
 */
#include "content/language.h"

namespace content {
namespace {

Language chosen = Language::Japanese;

}  // namespace

std::optional<Language> languageNamed(std::string_view code) {
    if (code == "ja") return Language::Japanese;
    if (code == "en") return Language::English;
    return std::nullopt;
}

// Any value other than English maps to "ja".
std::string_view codeOf(Language language) { return language == Language::English ? "en" : "ja"; }

void useLanguage(Language language) { chosen = language; }

Language currentLanguage() { return chosen; }

}  // namespace content
