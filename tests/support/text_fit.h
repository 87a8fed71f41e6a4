// Whether a line of the game's text fits the label it is written into,
// laid out with the real font at the real size, as the screens draw it.
#pragma once

#include <string>

namespace testing_support {

// Starts an off-screen Qt GUI application first if none is running.
bool fitsLabel(const std::string& screen, const std::string& label, const std::string& text);

}  // namespace testing_support
