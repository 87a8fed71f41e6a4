// A label's frame, drawn on whole device pixels: at any scale the window is
// drawn at (a screen scaled down to fit, a high-density display) each of
// its four lines stays at least one device pixel thick, none falls between
// two pixels and is lost.
#pragma once

#include <QColor>
#include <QPainter>
#include <QRect>

namespace platform {

// The frame around the designed rectangle `r`, one designed pixel thick,
// inside its edges, as the painter's transform places it.
void drawFrame(QPainter& painter, const QRect& r, const QColor& colour);

}  // namespace platform
