// How labels and buttons lay out their captions: the font and flags the
// screens draw with, and whether a text fits a label whole.
#pragma once

#include <QRect>
#include <QString>
#include <string>

#include "app/widget.h"

namespace platform {

QRect toPixels(const app::Rect& twips);
QString qtext(const std::string& text);  // the game's UTF-8 text for Qt

// Left, right or centred as the label says, from the top, wrapped at words.
int labelTextFlags(const app::Widget& label);

// A push button's caption as it is drawn: broken into lines where it is too
// wide for the button, as the game's buttons wrap their captions.
QString buttonCaption(const app::Widget& button, const std::string& text);

// Whether the text, drawn in the label with its own font, stays inside the
// label's rectangle. Needs a running Qt GUI application.
bool textFitsLabel(const app::Widget& label, const std::string& text);

}  // namespace platform
