#include "platform/render/box_manners.h"

#include <QApplication>
#include <QFont>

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
    // A message box fixes its own size as it appears; the width is fixed
    // anew, the height it chose kept.
    if (box.minimumWidth() == box.maximumWidth()) box.setFixedWidth(needed);
    else box.setMinimumWidth(needed);
    box.resize(needed, box.height());
}

}  // namespace platform
