#include "platform/render/fonts.h"
#include "content/texts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <cmath>

namespace platform {

using engine::Expected;
using engine::Unexpected;

namespace {
constexpr double kDesignDpi = 96.0;  // 15 twips a pixel
constexpr double kDefaultPoints = 9.0;
const QString kGameFace = QStringLiteral("IPAPGothic");
constexpr const char* kGameFacePackage = "fonts-ipafont-gothic";
}  // namespace

QFont gameFont(double points) {
    QFont font(kGameFace);
    font.setStyleHint(QFont::SansSerif);
    // Pixel sizes keep the layout the same whatever the display's DPI.
    font.setPixelSize(static_cast<int>(std::lround((points > 0 ? points : kDefaultPoints) * kDesignDpi / 72.0)));
    return font;
}

void useGameFontsEverywhere() { QApplication::setFont(gameFont(0)); }

Expected<GameFace> checkGameFont() {
    if (QFontDatabase::families().contains(kGameFace)) return GameFace{};
    const QStringList japanese = QFontDatabase::families(QFontDatabase::Japanese);
    const std::string face = kGameFace.toStdString();
    if (japanese.isEmpty())
        return Unexpected(content::fill(text::platform_font_missing, {{"font", face}, {"package", kGameFacePackage}}));
    return GameFace{content::fill(text::platform_font_replaced, {{"font", face},
                                                                 {"package", kGameFacePackage},
                                                                 {"other_font", japanese.front().toStdString()}})};
}

}  // namespace platform
