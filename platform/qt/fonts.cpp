/*
 * Chooses the game's font and checks that it is installed. gameFont turns point sizes into pixel
 * sizes at 96 DPI, and useGameFontsEverywhere applies the default size to the whole application.
 * checkGameFont returns an error when no Japanese font exists at all, a warning when a substitute
 * will be used, and nothing when the face is present.
 */
#include "platform/qt/fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <cmath>

namespace platform {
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

FontCheck checkGameFont() {
    // An empty FontCheck carries neither an error nor a warning.
    if (QFontDatabase::families().contains(kGameFace)) return {};
    const QStringList japanese = QFontDatabase::families(QFontDatabase::Japanese);
    const std::string missing = "the Japanese font " + kGameFace.toStdString() + " is not installed (Debian package " +
                                kGameFacePackage + ")";
    if (japanese.isEmpty()) return {missing + ": the screens' texts cannot be drawn", std::nullopt};
    // The substitute named is the first Japanese family Qt lists.
    return {std::nullopt, missing + "; drawing with " + japanese.front().toStdString() +
                              " in its place, so texts may not fit their places as they should"};
}

}  // namespace platform
