// Screens drawn smaller than designed: a window that would not fit the room
// its display offers (a large scale factor on a small display) draws its
// screen scaled down, so that every button stays on the display, and maps
// the pointer back to the screen's own pixels.
#pragma once

#include <QFont>
#include <QMargins>
#include <QPointF>
#include <QRect>
#include <QSize>

namespace platform {

// The scale (at most 1) at which a client area of this size, with its
// window frame around it, fits the available area.
double scaleToFit(QSize client, QSize available, QMargins frame);

QRect scaledRect(const QRect& designed, double scale);    // covers every pixel the designed rect touches
QRect unscaledRect(const QRect& onWindow, double scale);  // the designed pixels a window area shows
QPoint unscaledPoint(QPointF onWindow, double scale);
QFont scaledFont(QFont font, double scale);               // pixel-sized fonts, as the game's are

}  // namespace platform
