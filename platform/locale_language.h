// The language the player's locale asks for, read as gettext programs read
// it: LANGUAGE, a colon-separated list whose first entry the game speaks
// decides, unless the locale is C or POSIX; else the locale itself, named
// by LC_ALL, LC_MESSAGES or LANG, the first of them that is set. English
// for en (en, en_GB, en_US.UTF-8 alike), Japanese for ja and for anything
// else, C and POSIX included.
#pragma once

#include <string_view>

#include "content/language.h"

namespace platform {

// The locale's variables as the environment holds them; empty: not set.
struct LocaleVariables {
    std::string_view language, all, messages, lang;  // LANGUAGE, LC_ALL, LC_MESSAGES, LANG
};

content::Language languageOfLocale(const LocaleVariables& locale);

// The variables of this process's environment.
LocaleVariables localeOfEnvironment();

}  // namespace platform
