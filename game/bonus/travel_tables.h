// The travel tick's data: chapter colours and music, the obstacle tests,
// the animals and their calls, and the arrival scenes. The logic that walks
// these tables is in travel_tick.cpp.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "content/inventory.h"
#include "content/music_requests.h"

namespace bonus {

// On reaching a chapter's step the sky takes its colour and its tune is
// asked for; 60, 100 and 155 then move on by one.
struct ChapterMood {
    double step;
    std::uint32_t sky;
    std::optional<content::BonusMusic> tune;  // none: the music plays on
    bool advance;
};
std::span<const ChapterMood> chapterMoods();

// One of the six tests of an obstacle reaching the traveller, in order.
enum class Clearance {
    JumpInHouseWindow,  // in the air with the walk counter below 10
    Jump,               // in the air
    Slash,              // the axe is down
    None,               // nothing saves him: a crash
};
struct ObstacleTest {
    std::string_view obstacle;  // picture on F1
    Clearance clearance;
    bool resetsWalk;         // the walk counter back to 1
    std::string_view crash;  // the line of a crash; a clear empties the label
};
std::span<const ObstacleTest> obstacleTests();

// The obstacles, parked together before each draw.
std::span<const std::string_view> obstacles();

// The two animals: the picture and the animal state while it walks.
struct Animal {
    std::string_view picture;
    double state;
};
std::span<const Animal> animals();

// At these steps the tick calls the animal of that state.
struct AnimalCall {
    double step;
    double state;
};
std::span<const AnimalCall> animalCalls();

// An arrival: travel halts and the scene's first line shows.
struct Arrival {
    double step;
    std::string_view line;
    std::string_view scenery;   // picture copied into ham (shown); empty: ham keeps its own
    bool showsScenery;          // ham is shown
    bool opensTheInn;           // yad shows the inn of the shop's town
    std::vector<std::string_view> show, hide;
    bool paysTheGauge;          // money plus the gauge's width
    bool haltsActions;          // walk counter 5, jump, eat and slash hidden
    double stepAfter;           // 0: the step stays
};
std::span<const Arrival> arrivals();

// Every widget these tables name, for checking against the inventory.
std::vector<content::WidgetName> travelWidgetNames();

}  // namespace bonus
