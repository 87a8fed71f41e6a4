#include "platform/locale_language.h"

#include <cstdlib>
#include <optional>

namespace platform {
namespace {

// The language part of a locale name: "en" of "en_GB.UTF-8@euro".
std::string_view languagePart(std::string_view name) { return name.substr(0, name.find_first_of("_.@")); }

// C and POSIX, with or without a codeset (C.UTF-8): no language chosen,
// the untranslated texts, which are Japanese.
bool isPlainLocale(std::string_view name) {
    const std::string_view part = languagePart(name);
    return part == "C" || part == "POSIX";
}

// The language the game speaks for a locale name, or nothing when it
// speaks none of that name.
std::optional<content::Language> spokenFor(std::string_view name) {
    if (isPlainLocale(name)) return content::Language::Japanese;
    return content::languageNamed(languagePart(name));
}

std::string_view variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

content::Language languageOfLocale(const LocaleVariables& locale) {
    std::string_view named = "C";
    for (const std::string_view value : {locale.all, locale.messages, locale.lang})
        if (!value.empty()) {
            named = value;
            break;
        }
    if (!isPlainLocale(named)) {
        for (std::string_view list = locale.language; !list.empty();) {
            const std::size_t colon = list.find(':');
            const std::string_view entry = list.substr(0, colon);
            list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
            if (const auto spoken = spokenFor(entry); !entry.empty() && spoken) return *spoken;
        }
    }
    return spokenFor(named).value_or(content::Language::Japanese);
}

LocaleVariables localeOfEnvironment() {
    return {variable("LANGUAGE"), variable("LC_ALL"), variable("LC_MESSAGES"), variable("LANG")};
}

}  // namespace platform
