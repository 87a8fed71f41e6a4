// The author's afterword, shown in two boxes by the button that appears at
// the end of the story. The texts are assets (assets/texts/afterword_*.txt)
// built into the program.
#pragma once

#include <string_view>

namespace content {

extern const std::string_view kAfterwordFirst;
extern const std::string_view kAfterwordSecond;

// Whether a box's text is one of the afterword's: prose, whose paragraphs
// are set with an indent when drawn.
bool isAfterword(std::string_view text);

}  // namespace content
