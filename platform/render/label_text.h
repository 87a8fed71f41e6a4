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

// Whether a text is one number as the game writes them: digits, with a
// leading minus, a decimal point or an exponent ("-1200", "0.5", "1.5E+16").
// A number is never broken: cut in two, it would show a wrong number.
bool isNumberText(const QString& text);

// The rows of a text laid out `width` pixels wide, as labels, buttons and
// boxes show it: each row ends at the last break between phrases that fits
// (line_breaks.h); a phrase wider than a whole row breaks between
// characters; a last row of one or two characters takes a phrase or more
// from the row before where it still fits; a line feed always starts a row.
// A paragraph that is a number stays one row, however wide.
QStringList layOutRows(const QString& text, const QFontMetrics& metrics, int width);

// Where a label's text lies: its rectangle less its margin, kept a little
// clear of its frame where it has one. Its text is laid out to this width.
QRect textArea(const engine::Widget& label);

// A label's text as it is drawn: its rows, laid out as above in the
// label's font and its text area's width, joined by line feeds.
QString labelCaption(const engine::Widget& label, const std::string& text);

// Draws the label's caption, laid out as above in the label's font, left,
// right or centred as the label says, from the top. A number wider than
// the label is drawn condensed to the label's width; a run of dashes
// (――) is drawn as one unbroken line.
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
// label's text area (a number condensed to its width fits). Needs a running
// Qt GUI application.
bool textFitsLabel(const engine::Widget& label, const std::string& text);

}  // namespace platform
