/*
 * Holds the travel tick's tables as function-local statics, built on first call and viewed through
 * spans. The tables name F1 widgets by string. travelWidgetNames gathers those names as pictures
 * so they can be checked against the inventory.
 */
#include "game/bonus/travel_tables.h"

#include "content/palette.h"
#include "content/texts.h"

namespace bonus {

std::span<const ChapterMood> chapterMoods() {
    using content::BonusMusic;
    // The row for step 31 has no tune, so the music plays on. Only the rows for 60, 100 and 155
    // set advance.
    static const ChapterMood moods[] = {
        {31, content::palette::kPaleSky, std::nullopt, false},
        {60, 0x00C0C0, BonusMusic::Battle, true},
        {100, 0x0000FF, BonusMusic::Gr5, true},
        {155, 0xFF0000, BonusMusic::Stories, true},
        {217, 0x404040, BonusMusic::Tsukinos, false},
        {240, content::palette::kPaleSky, BonusMusic::Yasuragi, false},
    };
    return moods;
}

std::span<const ObstacleTest> obstacleTests() {
    // The three clears come before the three crashes, and each obstacle has exactly one of each.
    // The kip rows alone leave the walk counter as it is.
    static const ObstacleTest tests[] = {
        {"hap", Clearance::JumpInHouseWindow, true, ""},
        {"iwa", Clearance::Jump, true, ""},
        {"kip", Clearance::Slash, false, ""},
        {"iwa", Clearance::None, true, content::words(text::bonus_crash_rock)},
        {"kip", Clearance::None, false, content::words(text::bonus_crash_tree)},
        {"hap", Clearance::None, true, content::words(text::bonus_crash_house)},
    };
    return tests;
}

std::span<const std::string_view> obstacles() {
    static const std::string_view names[] = {"iwa", "kip", "hap"};
    return names;
}

std::span<const Animal> animals() {
    // States 1 and 2 are the sak values Stage documents, and animalCalls uses the same numbers.
    static const Animal list[] = {{"sp", 1}, {"gsp", 2}};
    return list;
}

std::span<const AnimalCall> animalCalls() {
    // Grouped by state, not by step: seventeen calls of state 1, then ten of state 2, so the steps
    // are not in order across the whole list.
    static const AnimalCall calls[] = {
        {35, 1},  {40, 1},  {47, 1},  {62, 1},  {66, 1},  {73, 1},  {83, 1},  {107, 1}, {113, 1},
        {119, 1}, {125, 1}, {132, 1}, {137, 1}, {161, 1}, {166, 1}, {188, 1}, {203, 1},
        {64, 2},  {70, 2},  {76, 2},  {80, 2},  {88, 2},  {157, 2}, {171, 2}, {178, 2}, {183, 2}, {197, 2},
    };
    return calls;
}

std::span<const Arrival> arrivals() {
    // Tested in this order on every tick.
    static const Arrival scenes[] = {
        {240, content::words(text::bonus_arrival_240), "", false, true,
         {"yah", "syup"}, {"syonp"}, false, false, 0},
        {210, content::words(text::bonus_arrival_210), "", false, false,
         {"syup", "tsb"}, {"syonp"}, true, true, 0},
        {140, content::words(text::bonus_arrival_140), "", false, false,
         {"syup", "tsaa"}, {"syonp"}, true, true, 150},
        {90, content::words(text::bonus_arrival_90), "s3e", true, false,
         {"syup", "murabitoa"}, {"syonp"}, true, true, 0},
        {50, content::words(text::bonus_arrival_50), "s2e", true, false,
         {"syup"}, {"syonp"}, true, true, 0},
        {20, content::words(text::bonus_arrival_20), "", true, false,
         {"syup", "tsa"}, {"syonp"}, true, true, 21},
    };
    return scenes;
}

std::vector<content::WidgetName> travelWidgetNames() {
    using engine::WidgetKind;
    std::vector<content::WidgetName> names;
    // iwa and the other obstacles appear both in the tests and in obstacles(), so this list can
    // name the same widget more than once.
    for (const ObstacleTest& t : obstacleTests()) names.push_back({"F1", t.obstacle, WidgetKind::Picture});
    for (std::string_view o : obstacles()) names.push_back({"F1", o, WidgetKind::Picture});
    for (const Animal& a : animals()) names.push_back({"F1", a.picture, WidgetKind::Picture});
    for (const Arrival& a : arrivals()) {
        // Empty scenery means ham keeps its own picture, so only s3e and s2e are added here.
        if (!a.scenery.empty()) names.push_back({"F1", a.scenery, WidgetKind::Picture});
        for (std::string_view n : a.show) names.push_back({"F1", n, WidgetKind::Picture});
        for (std::string_view n : a.hide) names.push_back({"F1", n, WidgetKind::Picture});
    }
    return names;
}

}  // namespace bonus
