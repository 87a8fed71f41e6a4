// How a label lays out its caption: the font and flags the screens draw
// with, and whether a text fits the label whole (nothing cut off).
#pragma once

#include <QRect>
#include <QString>
#include <string>

#include "app/widget.h"

namespace platform {

QRect toPixels(const app::Rect& twips);

// Left, right or centred as the label says, from the top, wrapped at words.
int labelTextFlags(const app::Widget& label);

// Whether the text, drawn in the label with its own font, stays inside the
// label's rectangle. Needs a running Qt GUI application.
bool textFitsLabel(const app::Widget& label, const std::string& text);

}  // namespace platform
