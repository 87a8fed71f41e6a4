/*
 * The two default lines have no sales limit. The low-sales lines come after them, so they win when
 * they apply.
 */
#include "shop/day_end_lines.h"

#include <limits>

namespace shop {

using Whose = DayEndLine::Whose;
// Every finite sales figure is below infinity.
inline constexpr double kAnySales = std::numeric_limits<double>::infinity();

const std::array<DayEndLine, 4> kDayEndLines = {{
    {Whose::ManagersDay, kAnySales, "店長：やれやれ、今日もよく働きましたね。お疲れさまでした。", "t1"},
    {Whose::ClerksDay, kAnySales, "店員：今日もがんばりました！", "t3"},
    {Whose::ManagersDay, 2, "店長：今日もお客さんは来ませんでしたね…。品ぞろえが悪かったんでしょうか。", "t1"},
    {Whose::ClerksDay, 50, "店員：ぜんぜん売れません！なにがいけないんでしょう？", "t3"},
}};

}  // namespace shop
