// The language the game speaks: Japanese, the source of every text, or
// English. It is chosen once at start-up, before the first text is read
// (the story tables take their words when they are first built), and holds
// for the whole process.
#pragma once

#include <optional>
#include <string_view>

namespace content {

enum class Language { Japanese, English };

// The language of a code: "ja" or "en". Nothing for any other.
std::optional<Language> languageNamed(std::string_view code);
std::string_view codeOf(Language language);

void useLanguage(Language language);
Language currentLanguage();

}  // namespace content
