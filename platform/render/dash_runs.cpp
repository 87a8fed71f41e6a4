/*
 * Joins runs of horizontal bars by painting one filled rectangle over each. measureBar finds the
 * bar's ink box by drawing the glyph into an image and scanning its pixels, and barInk caches the
 * result by font key. joinDashRuns then works out again where drawText put each row and each run,
 * and fills from the first bar's left ink edge to the last bar's right ink edge.
 */
#include "platform/render/dash_runs.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>

#include <cmath>

namespace platform {
namespace {

constexpr QChar kBar(0x2015);

// Where a bar's stroke lies, against its pen position on the baseline.
struct BarInk {
    qreal left = 0, right = 0, top = 0, bottom = 0;
    bool found = false;
};

// Read off the glyph itself, drawn once for each font: the rows and columns
// it covers at least half.
BarInk measureBar(const QFont& font) {
    const QFontMetricsF metrics(font);
    // A margin around the image, so ink lying slightly outside the advance or the line height is
    // still caught.
    constexpr int kPad = 4;
    QImage image(static_cast<int>(std::ceil(metrics.horizontalAdvance(kBar))) + 2 * kPad,
                 static_cast<int>(std::ceil(metrics.height())) + 2 * kPad, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const QPointF pen(kPad, kPad + std::round(metrics.ascent()));
    {
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(pen, QString(kBar));
    }
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) >= 128) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    // No pixel reached half alpha, as when the font draws nothing for the bar: found stays false
    // and joinDashRuns paints nothing.
    if (right < 0) return {};
    // right and bottom are inclusive pixel indices, hence + 1 to make them edges; all four become
    // offsets from the pen point.
    return {left - pen.x(), right + 1 - pen.x(), top - pen.y(), bottom + 1 - pen.y(), true};
}

const BarInk& barInk(const QFont& font) {
    static QHash<QString, BarInk> measured;  // screens draw on one thread
    const QString key = font.key();
    auto it = measured.find(key);
    if (it == measured.end()) it = measured.insert(key, measureBar(font));
    return *it;
}

}  // namespace

void joinDashRuns(QPainter& painter, const QRect& area, Qt::Alignment alignment, const QStringList& rows) {
    bool any = false;
    // A quick check first: if no row holds two bars side by side, the font need not be measured at
    // all.
    for (const QString& row : rows) any = any || row.contains(QString(2, kBar));
    if (!any) return;
    const QFont font = painter.font();
    const BarInk& ink = barInk(font);
    if (!ink.found) return;
    const QFontMetricsF metrics(font);
    const qreal bar = metrics.horizontalAdvance(kBar);
    // drawText sets its rows one under another, each as high as the font
    // with the leading between them.
    const qreal step = metrics.ascent() + metrics.descent() + metrics.leading();
    for (int i = 0; i < rows.size(); ++i) {
        const QString& row = rows[i];
        const qreal width = metrics.horizontalAdvance(row);
        qreal left = area.left();
        if (alignment & Qt::AlignRight) left = area.left() + area.width() - width;
        else if (alignment & Qt::AlignHCenter) left = area.left() + (area.width() - width) / 2;
        const qreal baseline = area.top() + i * step + metrics.ascent();
        for (int start = 0; start < row.size();) {
            if (row.at(start) != kBar) {
                ++start;
                continue;
            }
            int end = start;
            while (end < row.size() && row.at(end) == kBar) ++end;
            if (end - start >= 2) {
                const qreal x = left + metrics.horizontalAdvance(row.left(start));
                // The fill runs to the last bar's ink: the run's advance less one bar gives that
                // bar's start, plus ink.right, less ink.left because x already includes it. Three
                // bars of advance 12 with ink from 1 to 11: runWidth 36 and width 36 - 12 + 11 - 1
                // = 34, so the fill spans x + 1 to x + 35, the last bar's right ink edge.
                const qreal runWidth = metrics.horizontalAdvance(row.mid(start, end - start));
                painter.fillRect(QRectF(x + ink.left, baseline + ink.top, runWidth - bar + ink.right - ink.left,
                                        ink.bottom - ink.top),
                                 painter.pen().color());
            }
            start = end;
        }
    }
}

}  // namespace platform
