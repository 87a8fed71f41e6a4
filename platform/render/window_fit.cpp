/*
 * Works out how far to shrink a window so that its client area and frame fit the room a display
 * offers. It then maps rectangles, points and pixel-sized fonts between designed pixels and the
 * shrunken window. scaleToFit gives the scale that the other functions take. Rectangles round
 * outward in both directions, and points round down.
 */
#include "platform/render/window_fit.h"

#include <algorithm>
#include <cmath>

namespace platform {

double scaleToFit(QSize client, QSize available, QMargins frame) {
    const int roomWidth = available.width() - frame.left() - frame.right();
    const int roomHeight = available.height() - frame.top() - frame.bottom();
    if (client.isEmpty() || roomWidth <= 0 || roomHeight <= 0) return 1.0;
    // Example: a client of 1000×800 with 800×700 of room gives min(0.8, 0.875) = 0.8. Capping at 1
    // means a window that already fits is never enlarged.
    const double fit = std::min(roomWidth / double(client.width()), roomHeight / double(client.height()));
    return std::min(1.0, fit);
}

QRect scaledRect(const QRect& designed, double scale) {
    if (scale == 1.0) return designed;
    const int left = static_cast<int>(std::floor(designed.left() * scale));
    const int top = static_cast<int>(std::floor(designed.top() * scale));
    // A hair less, so that a product that should be whole is not rounded up.
    const int right = static_cast<int>(std::ceil((designed.right() + 1) * scale - 1e-9));
    const int bottom = static_cast<int>(std::ceil((designed.bottom() + 1) * scale - 1e-9));
    // Right and bottom become exclusive edges, are rounded up and then made inclusive again. For
    // example, right 99 at scale 0.5 gives an edge of 50, so the rectangle ends at 49.
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

QRect unscaledRect(const QRect& onWindow, double scale) { return scaledRect(onWindow, 1.0 / scale); }

QPoint unscaledPoint(QPointF onWindow, double scale) {
    return QPoint(static_cast<int>(std::floor(onWindow.x() / scale)), static_cast<int>(std::floor(onWindow.y() / scale)));
}

QFont scaledFont(QFont font, double scale) {
    // A font whose pixelSize() is not positive (one set by point size) comes back unchanged, and a
    // scaled size never drops below one pixel.
    if (scale != 1.0 && font.pixelSize() > 0)
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(font.pixelSize() * scale))));
    return font;
}

}  // namespace platform
