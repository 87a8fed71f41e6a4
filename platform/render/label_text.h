// How labels and buttons lay out their captions, the one layout the screens
// draw with and the fit check measures.
#pragma once

#include <QFontMetrics>
#include <QPainter>
#include <QRect>
#include <QString>
#include <QStringList>
#include <string>

#include "engine/widget.h"

namespace platform {

QRect toPixels(const engine::Rect& twips);
QString qtext(const std::string& text);  // the game's UTF-8 text for Qt

// The rows of a text laid out `width` pixels wide, as labels and buttons
// show it: each row ends at the last break between phrases that fits
// (line_breaks.h); a phrase wider than a whole row breaks between
// characters; a last row of one or two characters takes a phrase or more
// from the row before where it still fits; a line feed always starts a row.
QStringList layOutRows(const QString& text, const QFontMetrics& metrics, int width);

// A label's text as it is drawn: its rows, laid out as above in the
// label's font and width, joined by line feeds.
QString labelCaption(const engine::Widget& label, const std::string& text);

// Draws the label's caption, laid out as above in the label's font, left,
// right or centred as the label says, from the top.
void drawLabelText(QPainter& painter, const engine::Widget& label);

// A push button's caption as it is drawn: laid out as above within the
// button's frame.
QString buttonCaption(const engine::Widget& button, const std::string& text);

// A label's or a button's caption as it is drawn: its rows, top to bottom
// (those cut off below the box too; none for an empty caption), and
// whether every row lies whole inside the widget's box (a button's within
// its frame).
struct CaptionRows {
    QStringList rows;
    bool fits = false;
};
CaptionRows captionRows(const engine::Widget& widget);

// Whether the text, drawn in the label with its own font, stays inside the
// label's rectangle. Needs a running Qt GUI application.
bool textFitsLabel(const engine::Widget& label, const std::string& text);

}  // namespace platform
