// What the manager or the clerk says at the end of a business day, chosen by
// the day roll and the sales figure; each row says it in a few ways, taken
// in turn by the day, so no random draw goes into the choice.
#pragma once

#include <array>
#include <cmath>
#include <span>

#include "content/text_id.h"

namespace shop {

struct DayEndLine {
    enum class Whose { ManagersDay, ClerksDay };  // day roll above 14 / below 16 (15 is both)
    Whose whose;
    double salesBelow;  // the row applies only when the sales figure is below this
    std::span<const text::TextId> lines;  // the same thing said in different words
    const char* face;

    bool applies(double dayRoll, double salesFigure) const {
        const bool rollFits = whose == Whose::ManagersDay ? dayRoll > 14 : dayRoll < 16;
        return rollFits && salesFigure < salesBelow;
    }

    // The wording for this day counter: the next one each day, round and round.
    text::TextId lineOn(double day) const {
        const double turn = std::isfinite(day) ? std::fmod(std::floor(std::fabs(day)), static_cast<double>(lines.size())) : 0;
        return lines[static_cast<std::size_t>(turn)];
    }
};

// Applied in this order; a later row that applies replaces an earlier one.
extern const std::array<DayEndLine, 4> kDayEndLines;

}  // namespace shop
