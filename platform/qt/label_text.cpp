/*
 * Converts the game's twip layout and UTF-8 text into Qt's terms, and measures captions in the
 * game font. Captions are wrapped and labels measured with the same font and flags the screens
 * draw with.
 */
#include "platform/qt/label_text.h"

#include <QFontMetrics>
#include <cmath>

#include "app/picture_catalogue.h"
#include "platform/qt/fonts.h"

namespace platform {
namespace {

// Rounds to the nearest pixel.
int px(int twips) { return static_cast<int>(std::lround(twips / static_cast<double>(app::kTwipsPerPixel))); }

Qt::Alignment alignmentOf(app::Align align) {
    switch (align) {
        case app::Align::Right: return Qt::AlignRight;
        case app::Align::Centre: return Qt::AlignHCenter;
        // Left falls through to the AlignLeft below.
        case app::Align::Left: break;
    }
    return Qt::AlignLeft;
}

}  // namespace

// Passing the size explicitly converts exactly text.size() bytes, without relying on a terminating
// null.
QString qtext(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<int>(text.size())); }

QRect toPixels(const app::Rect& r) {
    const int x0 = px(r.left), y0 = px(r.top);
    // Each edge is rounded, and the width is the rounded right edge minus the rounded left edge,
    // so touching rectangles stay touching after rounding.
    return QRect(x0, y0, px(r.left + r.width) - x0, px(r.top + r.height) - y0);
}

int labelTextFlags(const app::Widget& label) {
    return static_cast<int>(alignmentOf(label.align) | Qt::AlignTop | Qt::TextWordWrap);
}

QString buttonCaption(const app::Widget& button, const std::string& text) {
    constexpr int kPadding = 8;  // the frame and margins of a push button
    const QString caption = qtext(text);
    const QFontMetrics metrics(gameFont(button.fontPoints));
    const int room = toPixels(button.rect).width() - kPadding;
    // A caption that fits is returned without any line breaks.
    if (metrics.horizontalAdvance(caption) <= room) return caption;
    // Japanese breaks between any two characters; a blank is a better place.
    QString wrapped, line;
    // Greedy wrapping by character: a line ends just before the character that would overflow it.
    // Trimming drops any blanks at the break, and a character wider than the room still gets a
    // line of its own, because a line must hold something before it can break.
    for (const QChar c : caption) {
        if (!line.isEmpty() && metrics.horizontalAdvance(line + c) > room) {
            wrapped += line.trimmed() + QLatin1Char('\n');
            line.clear();
        }
        line += c;
    }
    return wrapped + line.trimmed();
}

bool textFitsLabel(const app::Widget& label, const std::string& text) {
    const QRect area = toPixels(label.rect);
    const QFontMetrics metrics(gameFont(label.fontPoints));
    // Measured inside the label's own size with its drawing flags, so wrapping matches what is
    // drawn.
    const QRect needed = metrics.boundingRect(QRect(0, 0, area.width(), area.height()), labelTextFlags(label), qtext(text));
    // A word too long for a line spills sideways instead of wrapping.
    return needed.width() <= area.width() && needed.height() <= area.height();
}

}  // namespace platform
