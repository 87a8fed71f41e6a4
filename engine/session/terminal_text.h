// Text from outside the game (a script line, a file name, typed text) made
// safe to quote in a message on a terminal: no control character reaches
// it, so a line cannot clear the screen or retitle the window.
#pragma once

#include <string>
#include <string_view>

namespace session {

// The text with every control character (U+0000–U+001F, U+007F–U+009F) and
// every byte that is not part of well-formed UTF-8 written as \xHH; all
// else, Japanese included, kept as it is.
std::string printable(std::string_view text);

// Whether the text is well-formed UTF-8 throughout.
bool isWellFormedUtf8(std::string_view text);

}  // namespace session
