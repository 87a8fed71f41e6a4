#include "game/shop/scene_openings.h"

#include "content/texts.h"

namespace shop {

using On = SceneOpening::On;

const std::array<SceneOpening, 7> kSceneOpenings = {{
    // The settlement: every business day after day 180 while the story runs.
    {On::DayAbove, 180, text::shop_settlement_opening,
     "t2", true, 500, 0, std::nullopt},
    // The holy sword.
    {On::Day, 150, text::shop_holy_sword_opening,
     "t6", true, 400, 0, std::nullopt},
    // The castle.
    {On::Day, 119,
     text::shop_castle_opening,
     "t2", true, 300, 0, std::nullopt},
    // The anniversary.
    {On::Day, 100, text::shop_anniversary_opening, "t4", false, 210, 0, std::nullopt},
    // The complaint.
    {On::Day, 90,
     text::shop_complaint_opening,
     "t2", false, 200, 0, std::nullopt},
    // The rumour: the face goes, the popularity falls and the music turns sad.
    {On::Day, 60, text::shop_rumour_opening, nullptr,
     false, 100, -200, content::ShopMusic::Tsukinos},
    // The president's visit.
    {On::Day, 30, text::shop_presidents_visit_opening,
     "t1", false, 70, 0, std::nullopt},
}};

}  // namespace shop
