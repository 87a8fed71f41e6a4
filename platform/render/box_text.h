// How the message and input boxes set their text: broken into rows by the
// game's own rules (layOutRows in label_text.h) at the boxes' one text
// width, in the boxes' font, and shown with those row breaks and no
// wrapping of the box's own. The text itself stays as the game gave it.
#pragma once

#include <QFont>
#include <QInputDialog>
#include <QMessageBox>
#include <QStringList>

#include <string>

namespace platform {

// The width a box's text is set to: thirty-five characters of the boxes'
// font, a comfortable measure for prose.
constexpr int kBoxTextWidth = 420;

// The rows a box shows the text in, set in `font`. The afterword's
// paragraphs each begin with a full-width indent, as prose is set.
QStringList boxRows(const std::string& text, const QFont& font);

// Sets the box's message or the input box's prompt to its rows.
void setBoxText(QMessageBox& box, const std::string& text);
void setBoxPrompt(QInputDialog& box, const std::string& prompt);

}  // namespace platform
