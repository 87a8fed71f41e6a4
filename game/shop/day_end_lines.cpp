#include "game/shop/day_end_lines.h"

#include <limits>

#include "content/texts.h"

namespace shop {
namespace {

using Whose = DayEndLine::Whose;
inline constexpr double kAnySales = std::numeric_limits<double>::infinity();

// Another day of hard work is over.
constexpr text::TextId kManagerSumsUp[] = {
    text::shop_day_end_manager_sums_up_1,
    text::shop_day_end_manager_sums_up_2,
    text::shop_day_end_manager_sums_up_3,
    text::shop_day_end_manager_sums_up_4,
};

// Worked hard today.
constexpr text::TextId kClerkSumsUp[] = {
    text::shop_day_end_clerk_sums_up_1,
    text::shop_day_end_clerk_sums_up_2,
    text::shop_day_end_clerk_sums_up_3,
};

// Again no customers came; perhaps the assortment was poor.
constexpr text::TextId kManagerSeesNoCustomers[] = {
    text::shop_day_end_manager_sees_no_customers_1,
    text::shop_day_end_manager_sees_no_customers_2,
    text::shop_day_end_manager_sees_no_customers_3,
};

// Nothing sells; what can be wrong.
constexpr text::TextId kClerkSeesNothingSell[] = {
    text::shop_day_end_clerk_sees_nothing_sell_1,
    text::shop_day_end_clerk_sees_nothing_sell_2,
    text::shop_day_end_clerk_sees_nothing_sell_3,
    text::shop_day_end_clerk_sees_nothing_sell_4,
};

}  // namespace

const std::array<DayEndLine, 4> kDayEndLines = {{
    {Whose::ManagersDay, kAnySales, kManagerSumsUp, "t1"},
    {Whose::ClerksDay, kAnySales, kClerkSumsUp, "t3"},
    {Whose::ManagersDay, 2, kManagerSeesNoCustomers, "t1"},
    {Whose::ClerksDay, 50, kClerkSeesNothingSell, "t3"},
}};

}  // namespace shop
