// What the manager or the clerk says at the end of a business day, chosen by
// the day roll and the sales figure.
#pragma once

#include <array>

namespace shop {

struct DayEndLine {
    enum class Whose { ManagersDay, ClerksDay };  // day roll above 14 / below 16 (15 is both)
    Whose whose;
    double salesBelow;  // the row applies only when the sales figure is below this
    const char* line;
    const char* face;

    bool applies(double dayRoll, double salesFigure) const {
        const bool rollFits = whose == Whose::ManagersDay ? dayRoll > 14 : dayRoll < 16;
        return rollFits && salesFigure < salesBelow;
    }
};

// Applied in this order; a later row that applies replaces an earlier one.
extern const std::array<DayEndLine, 4> kDayEndLines;

}  // namespace shop
