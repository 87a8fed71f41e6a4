#include "platform/render/fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QRawFont>

#include <cmath>
#include <map>

#include "content/language.h"
#include "content/texts.h"
#include "platform/render/font_names.h"

namespace platform {

using engine::Expected;
using engine::Unexpected;

namespace {
constexpr double kDesignDpi = 96.0;  // 15 twips a pixel
constexpr double kDefaultPoints = 9.0;
const QString kGameFace = QStringLiteral("IPAPGothic");
constexpr const char* kGameFacePackage = "fonts-ipafont-gothic";
// English is set in a narrow sans serif (fonts-dejavu-extra) of the same
// plain, even stroke as the Japanese face, which stays behind it for the
// few signs it lacks. Its rows are taller at the same size, so it is set
// at the largest size whose rows are no taller than the Japanese face's:
// every caption keeps the rows it was laid out for, and its small letters
// come out as tall as the Japanese face's own Latin ones.
const QString kEnglishFace = QStringLiteral("DejaVu Sans Condensed");

int pixelsOf(double points) {
    return static_cast<int>(std::lround((points > 0 ? points : kDefaultPoints) * kDesignDpi / 72.0));
}

QFont faceAt(const QStringList& families, int pixels) {
    QFont font(families.front());
    if (families.size() > 1) font.setFamilies(families);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels);
    return font;
}

int englishPixels(int japanesePixels) {
    static std::map<int, int> known;  // made once a size; screens draw on one thread
    if (const auto found = known.find(japanesePixels); found != known.end()) return found->second;
    const qreal rowHeight = QFontMetricsF(faceAt({kGameFace}, japanesePixels)).height();
    int pixels = japanesePixels;
    while (pixels > japanesePixels * 3 / 4 &&
           QFontMetricsF(faceAt({kEnglishFace, kGameFace}, pixels)).height() > rowHeight)
        --pixels;
    return known[japanesePixels] = pixels;
}

// Whether a font Qt drew with is the game's face, by the names the file
// gives itself rather than the one the locale shows.
bool isTheGameFace(const QRawFont& drawn) {
    return drawn.isValid() &&
           (drawn.familyName() == kGameFace || nameTableCallsFamily(drawn.fontTable("name"), kGameFace));
}

}  // namespace

QFont gameFont(double points) {
    // Pixel sizes keep the layout the same whatever the display's DPI.
    const int pixels = pixelsOf(points);
    if (content::currentLanguage() == content::Language::English)
        return faceAt({kEnglishFace, kGameFace}, englishPixels(pixels));
    return faceAt({kGameFace}, pixels);
}

void useGameFontsEverywhere() { QApplication::setFont(gameFont(0)); }

Expected<GameFace> checkGameFont() {
    // Asked first: without a single font, Qt's raw font of a face is not
    // one that can be read.
    const QStringList japanese = QFontDatabase::families(QFontDatabase::Japanese);
    const std::string face = kGameFace.toStdString();
    if (japanese.isEmpty())
        return Unexpected(content::fill(text::platform_font_missing, {{"font", face}, {"package", kGameFacePackage}}));
    const QFont font = faceAt({kGameFace}, pixelsOf(0));
    const QRawFont drawn = QRawFont::fromFont(font);
    if (isTheGameFace(drawn)) return GameFace{};
    // The face that stands in, named as the player's system names it.
    const QString standIn =
        drawn.isValid() && drawn.supportsCharacter(QChar(0x3042)) ? QFontInfo(font).family() : japanese.front();
    return GameFace{content::fill(text::platform_font_replaced, {{"font", face},
                                                                 {"package", kGameFacePackage},
                                                                 {"other_font", standIn.toStdString()}})};
}

}  // namespace platform
