#include "platform/render/label_text.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "content/picture_catalogue.h"
#include "platform/render/dash_runs.h"
#include "platform/render/fonts.h"
#include "platform/render/paragraph_rows.h"

namespace platform {
namespace {

// How far a framed label's text keeps from the frame: the frame's line and
// a gap of two pixels on the left, the right and above. Below, the last
// row's own descent keeps the text clear of the line, and the story box
// keeps the room for its two rows.
constexpr int kFrameInset = 3;
constexpr int kFrameLine = 1;

int px(int twips) { return static_cast<int>(std::lround(twips / static_cast<double>(content::kTwipsPerPixel))); }

Qt::Alignment alignmentOf(engine::Align align) {
    switch (align) {
        case engine::Align::Right: return Qt::AlignRight;
        case engine::Align::Centre: return Qt::AlignHCenter;
        case engine::Align::Left: break;
    }
    return Qt::AlignLeft;
}

// A number too wide for its label, drawn whole on one row, squeezed
// sideways to the label's width.
void drawCondensed(QPainter& painter, const QRect& area, const QString& number, qreal width) {
    painter.save();
    painter.translate(area.left(), area.top());
    painter.scale(area.width() / width, 1.0);
    painter.drawText(QRectF(0, 0, width, area.height()), Qt::AlignLeft | Qt::AlignTop, number);
    painter.restore();
}

}  // namespace

// Digits with at most one point among or before them, a leading minus and
// an exponent: "-1.5", ".5", "1.5E+16". A last line feed may follow.
bool isNumberText(const QString& text) {
    qsizetype end = text.size();
    if (end > 0 && text.at(end - 1) == u'\n') --end;
    qsizetype at = 0;
    const auto digits = [&] {
        const qsizetype from = at;
        while (at < end && text.at(at) >= u'0' && text.at(at) <= u'9') ++at;
        return at - from;
    };
    const auto take = [&](char16_t sign) {
        if (at == end || text.at(at) != sign) return false;
        ++at;
        return true;
    };
    take(u'-');
    const qsizetype whole = digits();
    const bool point = take(u'.');
    const qsizetype fraction = digits();
    if (whole == 0 && (!point || fraction == 0)) return false;
    if (take(u'E') && !((take(u'+') || take(u'-')) && digits() > 0)) return false;
    return at == end;
}

QRect textArea(const engine::Widget& label) {
    const engine::TextMargin& m = label.margin;
    const QRect r = toPixels(label.rect).adjusted(px(m.left), px(m.top), -px(m.right), 0);
    return label.framed ? r.adjusted(kFrameInset, kFrameInset, -kFrameInset, -kFrameLine) : r;
}

QString labelCaption(const engine::Widget& label, const std::string& text) {
    const QFontMetrics metrics(gameFont(label.fontPoints));
    return layOutRows(qtext(text), metrics, textArea(label).width()).join(QLatin1Char('\n'));
}

QStringList layOutRows(const QString& text, const QFontMetrics& metrics, int width) {
    if (!text.contains(QLatin1Char('\n')) && metrics.horizontalAdvance(text) <= width) return {text};
    QStringList rows;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        if (isNumberText(paragraph)) rows << paragraph;
        else rows << paragraphRows(paragraph, metrics, width);
    }
    return rows;
}

QString qtext(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<int>(text.size())); }

QRect toPixels(const engine::Rect& r) {
    const int x0 = px(r.left), y0 = px(r.top);
    return QRect(x0, y0, px(r.left + r.width) - x0, px(r.top + r.height) - y0);
}

void drawLabelText(QPainter& painter, const engine::Widget& label) {
    const QFont font = gameFont(label.fontPoints);
    painter.setFont(font);
    const QRect area = textArea(label);
    const QString text = qtext(label.caption);
    if (isNumberText(text)) {
        const qreal width = QFontMetricsF(font).horizontalAdvance(text);
        if (width > area.width()) return drawCondensed(painter, area, text, width);
    }
    const Qt::Alignment alignment = alignmentOf(label.align);
    const QStringList rows = layOutRows(text, QFontMetrics(font), area.width());
    painter.drawText(area, static_cast<int>(alignment | Qt::AlignTop), rows.join(QLatin1Char('\n')));
    joinDashRuns(painter, area, alignment, rows);
}

constexpr int kButtonPadding = 8;  // the frame and margins of a push button

QString buttonCaption(const engine::Widget& button, const std::string& text) {
    const QFontMetrics metrics(gameFont(button.fontPoints));
    return layOutRows(qtext(text), metrics, toPixels(button.rect).width() - kButtonPadding).join(QLatin1Char('\n'));
}

CaptionRows captionRows(const engine::Widget& widget) {
    if (widget.caption.empty()) return {{}, true};  // nothing drawn
    const QFontMetrics metrics(gameFont(widget.fontPoints));
    const QRect area = toPixels(widget.rect);
    if (widget.kind != engine::WidgetKind::Button) {
        const QString caption = labelCaption(widget, widget.caption);
        return {caption.split(QLatin1Char('\n')), textFitsLabel(widget, widget.caption)};
    }
    const int width = area.width() - kButtonPadding;
    CaptionRows drawn{layOutRows(qtext(widget.caption), metrics, width), true};
    for (const QString& row : drawn.rows) drawn.fits = drawn.fits && metrics.horizontalAdvance(row) <= width;
    drawn.fits = drawn.fits && drawn.rows.size() * metrics.lineSpacing() <= area.height();
    return drawn;
}

bool textFitsLabel(const engine::Widget& label, const std::string& text) {
    const QRect area = textArea(label);
    const QFontMetrics metrics(gameFont(label.fontPoints));
    if (isNumberText(qtext(text))) return metrics.height() <= area.height();  // condensed to the width
    const QStringList rows = layOutRows(qtext(text), metrics, area.width());
    // Each row as wide as the layout measured it (rounded as it rounds, so
    // that a row the layout let fit is not refused by a fraction of a pixel),
    // and the rows as high as they are drawn.
    int widest = 0;
    for (const QString& row : rows) widest = std::max(widest, metrics.horizontalAdvance(row));
    const int flags = static_cast<int>(alignmentOf(label.align) | Qt::AlignTop);
    const int height = metrics.boundingRect(area, flags, rows.join(QLatin1Char('\n'))).height();
    return widest <= area.width() && height <= area.height();
}

}  // namespace platform
