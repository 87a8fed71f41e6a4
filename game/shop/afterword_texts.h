// The author's afterword, shown in two boxes by the button that appears at
// the end of the story. The texts are assets (assets/texts/afterword_*.txt)
// built into the program.
#pragma once

#include <string_view>

namespace shop {

extern const std::string_view kAfterwordFirst;
extern const std::string_view kAfterwordSecond;

}  // namespace shop
