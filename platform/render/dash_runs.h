// Two or more horizontal bars (「――」) make one unbroken line in Japanese
// text, but the game's face leaves a gap between each bar and the next.
// Drawn text is joined up by painting one stroke over each such run; the
// text and its layout stay as they are.
#pragma once

#include <QPainter>
#include <QRect>
#include <QStringList>

namespace platform {

// Paints over each run of two or more bars in `rows`, as QPainter::drawText
// laid them out in `area` from the top with the given horizontal alignment
// in the painter's font: one stroke across the whole run, as thick and as
// high as the bar's own, in the pen's colour.
void joinDashRuns(QPainter& painter, const QRect& area, Qt::Alignment alignment, const QStringList& rows);

}  // namespace platform
