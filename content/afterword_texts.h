// The author's afterword, shown in two boxes by the button that appears at
// the end of the story; its texts are in the catalogue
// (text::shop_afterword_1 and text::shop_afterword_2).
#pragma once

#include <string_view>

namespace content {

// Whether a box's text is one of the afterword's: prose, whose paragraphs
// are set with an indent when drawn.
bool isAfterword(std::string_view text);

}  // namespace content
