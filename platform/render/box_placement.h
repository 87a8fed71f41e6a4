// Where the message and input boxes appear: centred on the game window
// that opened them, or on the primary screen while no game window is on
// view, and never hanging off the edge of the screen.
#pragma once

#include <QCoreApplication>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include "platform/render/box_manners.h"

namespace platform {

// Marks the game window whose click or close is being handled, for as long
// as the handling lasts: the boxes it opens are centred on it.
class OpeningWindow {
public:
    explicit OpeningWindow(QWidget* window);
    ~OpeningWindow();
    OpeningWindow(const OpeningWindow&) = delete;
    OpeningWindow& operator=(const OpeningWindow&) = delete;

private:
    QPointer<QWidget> previous_;
};

// The top-left corner that centres a frame of the given size on the
// anchor, moved inside the available area where it overhangs.
QPoint centredCorner(QSize frame, const QRect& anchor, const QRect& available);

// Centres a box that is about to appear. The anchor is the opening window;
// failing that (a box opened by a timer) the active game window, then any
// game window on view, then the primary screen.
void placeBox(QWidget& box);

// A Qt box that is a plain dialog (see box_manners.h) and places itself
// once it knows its size, before it appears.
template <class Box>
class CentredBox : public Box {
public:
    CentredBox() { dressAsDialog(*this); }

protected:
    void showEvent(QShowEvent* event) override {
        Box::showEvent(event);
        widenForTitle(*this);
        // The box takes its final size from its layout now, not after it
        // has appeared: it is centred at that size.
        QCoreApplication::sendPostedEvents(this, QEvent::LayoutRequest);
        placeBox(*this);
    }
};

}  // namespace platform
