// How the message and input boxes behave as windows: dialogs with a title
// and a close button but nothing to minimise or maximise, and wide enough
// that the window manager shows their title whole.
#pragma once

#include <QFontMetrics>
#include <QString>
#include <QWidget>

namespace platform {

// Marks the box as a dialog without minimise and maximise buttons.
void dressAsDialog(QWidget& box);

// The least width of a box whose title bar shows this title whole, beside
// the window manager's icon and buttons.
int widthForTitle(const QString& title, const QFontMetrics& titleFont);

// Widens a box that is narrower than its title needs; its height stays.
void widenForTitle(QWidget& box);

}  // namespace platform
