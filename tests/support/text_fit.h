// Whether a line of the game's text fits the label it is written into,
// laid out with the real font at the real size, as the screens draw it.
#pragma once

#include <string>
#include <vector>

namespace testing_support {

// Starts an off-screen Qt GUI application first if none is running.
bool fitsLabel(const std::string& screen, const std::string& label, const std::string& text);
// The same for a label or a button.
bool fitsWidget(const std::string& screen, const std::string& widget, const std::string& text);

// The rows a label or a button shows the text in, as they are drawn.
std::vector<std::string> rowsShown(const std::string& screen, const std::string& widget, const std::string& text);

// The rows of the text laid out in the game's font at that size, that many
// pixels wide, and the width each row takes.
struct Row {
    std::string text;
    int width;
};
std::vector<Row> rowsAtWidth(const std::string& text, double points, int width);

// The rows a message or input box shows the text in, as the desktop sets
// them, at the boxes' text width (box_text.h).
std::vector<std::string> boxRowsShown(const std::string& text);

}  // namespace testing_support
