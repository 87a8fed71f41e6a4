#include "platform/qt/fonts.h"

#include <QApplication>
#include <cmath>

namespace platform {
namespace {
constexpr double kDesignDpi = 96.0;  // 15 twips a pixel
constexpr double kDefaultPoints = 9.0;
}  // namespace

QFont gameFont(double points) {
    QFont font(QStringLiteral("IPAPGothic"));
    font.setStyleHint(QFont::SansSerif);
    // Pixel sizes keep the layout the same whatever the display's DPI.
    font.setPixelSize(static_cast<int>(std::lround((points > 0 ? points : kDefaultPoints) * kDesignDpi / 72.0)));
    return font;
}

void useGameFontsEverywhere() { QApplication::setFont(gameFont(0)); }

}  // namespace platform
