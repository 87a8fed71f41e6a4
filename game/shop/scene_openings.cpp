#include "game/shop/scene_openings.h"

namespace shop {

using On = SceneOpening::On;

const std::array<SceneOpening, 7> kSceneOpenings = {{
    // The settlement: every business day after day 180 while the story runs.
    {On::DayAbove, 180, "社長：諸君、ご苦労！　さて、わしが言っておいた額は、ちゃんと集まっておるんだろうな？",
     "t2", true, 500, 0, std::nullopt},
    // The holy sword.
    {On::Day, 150, "魔王の部下：ま、魔王様に申し上げます！　竜の洞窟に、勇者どもが現れましたっ！",
     "t6", true, 400, 0, std::nullopt},
    // The castle.
    {On::Day, 119,
     "社長：うむ、視察に一日早く来てやったぞ！　それにしても、ここは実にのどかでいい所だな……ん？　なんだ、今の音は？",
     "t2", true, 300, 0, std::nullopt},
    // The anniversary.
    {On::Day, 100, "開店１００日目おめでとうございます", "t4", false, 210, 0, std::nullopt},
    // The complaint.
    {On::Day, 90,
     "社長：あの学者め、ひと月も無視するとは卑怯だぞ！　わしはずっと返事を待っておったのに。あんな噂、でたらめに決まっとる！",
     "t2", false, 200, 0, std::nullopt},
    // The rumour: the face goes, the popularity falls and the music turns sad.
    {On::Day, 60, "コルメに行くときれやすくなるからよろず屋に行くべきだと噂が立ち人気が落ちました", nullptr,
     false, 100, -200, content::ShopMusic::Tsukinos},
    // The president's visit.
    {On::Day, 30, "店長：そろそろ社長が視察に来るかもしれません。いつもより念入りに掃除しておいてくださいね。",
     "t1", false, 70, 0, std::nullopt},
}};

}  // namespace shop
