#include "game/shop/day_end_lines.h"

#include <limits>

namespace shop {
namespace {

using Whose = DayEndLine::Whose;
inline constexpr double kAnySales = std::numeric_limits<double>::infinity();

// Another day of hard work is over.
constexpr const char* kManagerSumsUp[] = {
    "店長：やれやれ、今日もよく働きましたね。お疲れさまでした。",
    "店長：ふう、今日の営業もこれでおしまいですね。ゆっくり休んでください。",
    "店長：さて、そろそろ店じまいにしましょうか。今日も一日、お疲れさまでした。",
    "店長：今日もなんとか一日が終わりましたね。明日もこの調子でいきましょう。",
};

// Worked hard today.
constexpr const char* kClerkSumsUp[] = {
    "店員：今日もがんばりました！",
    "店員：今日もいっぱい働きました！　明日もがんばります！",
    "店員：ふう、今日もよく働いたなあ。店長、お疲れさまでした！",
};

// Again no customers came; perhaps the assortment was poor.
constexpr const char* kManagerSeesNoCustomers[] = {
    "店長：今日もお客さんは来ませんでしたね……。品ぞろえが悪かったんでしょうか。",
    "店長：今日も誰も来ませんでしたね……。棚の品ぞろえを見直したほうがいいんでしょうか。",
    "店長：お客さん、今日も来ませんでしたか……。うちの品ぞろえ、何か足りないんでしょうかね。",
};

// Nothing sells; what can be wrong.
constexpr const char* kClerkSeesNothingSell[] = {
    "店員：ぜんぜん売れません！　何がいけないんでしょう？",
    "店員：今日もさっぱり売れませんでした……。どこがだめなんでしょう？",
    "店員：うーん、売れないなあ。店長、何が足りないんでしょうか？",
    "店員：また売れ残っちゃいました！　ぼくたち、何か間違えてるんでしょうか？",
};

}  // namespace

const std::array<DayEndLine, 4> kDayEndLines = {{
    {Whose::ManagersDay, kAnySales, kManagerSumsUp, "t1"},
    {Whose::ClerksDay, kAnySales, kClerkSumsUp, "t3"},
    {Whose::ManagersDay, 2, kManagerSeesNoCustomers, "t1"},
    {Whose::ClerksDay, 50, kClerkSeesNothingSell, "t3"},
}};

}  // namespace shop
