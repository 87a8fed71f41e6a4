/*
 * Centres each box on a window chosen by anchorWindow: the one an OpeningWindow currently marks,
 * else a visible ScreenView. placeBox takes that window's screen and frame, estimates the box's
 * frame, and lets centredCorner clamp the corner to the screen's available area. OpeningWindow
 * objects nest like a stack, each restoring the mark it displaced.
 */
#include "platform/render/box_placement.h"

#include <QApplication>
#include <QScreen>

#include <algorithm>

#include "platform/render/screen_view.h"

namespace platform {
namespace {

// Null while no handler is running; being a QPointer, it also turns null once the marked window is
// destroyed.
QPointer<QWidget> openingWindow;

bool isGameWindowOnView(QWidget* window) { return qobject_cast<ScreenView*>(window) && window->isVisible(); }

QWidget* anchorWindow() {
    if (openingWindow && openingWindow->isVisible()) return openingWindow;
    if (QWidget* active = QApplication::activeWindow(); isGameWindowOnView(active)) return active;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (isGameWindowOnView(window)) return window;
    return nullptr;
}

}  // namespace

OpeningWindow::OpeningWindow(QWidget* window) : previous_(openingWindow) { openingWindow = window; }
OpeningWindow::~OpeningWindow() { openingWindow = previous_; }

QPoint centredCorner(QSize frame, const QRect& anchor, const QRect& available) {
    const QPoint centre = anchor.center();
    int x = centre.x() - (frame.width() - 1) / 2;
    int y = centre.y() - (frame.height() - 1) / 2;
    // right() is one less than the far edge, so right() + 1 - width is the last corner that keeps
    // the frame inside; max comes last, so a frame larger than the area is pinned to its left
    // edge.
    x = std::max(available.left(), std::min(x, available.right() + 1 - frame.width()));
    y = std::max(available.top(), std::min(y, available.bottom() + 1 - frame.height()));
    return {x, y};
}

void placeBox(QWidget& box) {
    QWidget* anchor = anchorWindow();
    QScreen* screen = anchor ? anchor->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect anchorRect = anchor ? anchor->frameGeometry() : screen->availableGeometry();
    // Before a box first appears its frame is not known yet: take it to be
    // as wide as the anchor window's.
    QSize frame = box.frameGeometry().size();
    if (anchor && frame == box.size()) frame += anchor->frameGeometry().size() - anchor->size();
    box.move(centredCorner(frame, anchorRect, screen->availableGeometry()));
}

}  // namespace platform
