/*
 * Draws a rectangle's outline as four filled strips on device pixels. The designed rectangle is
 * mapped through the painter's full device transform and its edges are rounded to whole pixels.
 * Each strip is as thick as the transform's scale rounded, never less than one pixel and never
 * more than the rectangle's own width or height.
 */
#include "platform/render/frame_lines.h"

#include <algorithm>
#include <cmath>

namespace platform {

void drawFrame(QPainter& painter, const QRect& r, const QColor& colour) {
    const QTransform toDevice = painter.deviceTransform();
    const QRectF onDevice = toDevice.mapRect(QRectF(r));
    const int left = static_cast<int>(std::lround(onDevice.left()));
    const int top = static_cast<int>(std::lround(onDevice.top()));
    const int right = static_cast<int>(std::lround(onDevice.right()));
    const int bottom = static_cast<int>(std::lround(onDevice.bottom()));
    // With no rotation or shear, m11 and m22 are the horizontal and vertical scales; a scale of
    // 0.4 rounds to 0 and is raised to 1.
    const int across = std::max(1, static_cast<int>(std::lround(toDevice.m11())));
    const int down = std::max(1, static_cast<int>(std::lround(toDevice.m22())));
    if (right <= left || bottom <= top) return;
    painter.save();
    // Device pixels as the painter's units: what the world transform leaves
    // to the device (its pixel ratio) is undone with it.
    painter.setWorldTransform(toDevice.inverted() * painter.worldTransform());
    painter.setRenderHint(QPainter::Antialiasing, false);
    const int width = right - left, height = bottom - top;
    painter.fillRect(QRect(left, top, width, std::min(down, height)), colour);
    painter.fillRect(QRect(left, bottom - std::min(down, height), width, std::min(down, height)), colour);
    painter.fillRect(QRect(left, top, std::min(across, width), height), colour);
    painter.fillRect(QRect(right - std::min(across, width), top, std::min(across, width), height), colour);
    painter.restore();
}

}  // namespace platform
