#include "platform/render/box_manners.h"

#include <QApplication>
#include <QFont>
#include <QLabel>

#include <algorithm>

namespace platform {
namespace {

// Window managers set titles in their own font, often bold and a little
// larger than the boxes' text, beside an icon and a close button; this is
// room for all of that and a margin on both sides.
constexpr double kTitleFontAllowance = 1.3;
constexpr int kTitleBarFittings = 140;

}  // namespace

void dressAsDialog(QWidget& box) {
    box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                       Qt::WindowCloseButtonHint);
}

int widthForTitle(const QString& title, const QFontMetrics& titleFont) {
    return static_cast<int>(titleFont.horizontalAdvance(title) * kTitleFontAllowance) + kTitleBarFittings;
}

void widenForTitle(QWidget& box) {
    const int needed = widthForTitle(box.windowTitle(), QFontMetrics(box.font()));
    if (box.width() >= needed) return;
    // A message box works its size out afresh from its layout whenever the
    // layout changes, so a width set from outside would not last: the room
    // goes to its text, and the box then takes it from its layout itself.
    if (auto* text = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
        text->setMinimumWidth(std::max(text->minimumWidth(), text->width()) + needed - box.width());
        return;
    }
    box.setMinimumWidth(needed);
    box.resize(needed, box.height());
}

}  // namespace platform
