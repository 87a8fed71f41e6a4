#include "platform/render/fonts.h"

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
    const std::string missing = "日本語フォント " + kGameFace.toStdString() +
                                " がインストールされていません（Debian のパッケージ " + kGameFacePackage + "）";
    if (japanese.isEmpty()) return Unexpected(missing + "。画面の文字を表示できません");
    return GameFace{missing + "。代わりに " + japanese.front().toStdString() +
                    " で表示するため、文字の配置が本来と違うことがあります"};
}

}  // namespace platform
