// The travel tick: F1's 100 ms timer, from the title parade to the inn.
#pragma once

#include "engine/screen_memory.h"

namespace engine {
class Game;
}

namespace bonus {

// What the tick remembers beyond the captions: the step whose chapter tune
// it last asked for. A tune is asked for once per step, not again on every
// tick the step stays (that would start it over every 100 ms).
struct TravelMemory {
    double chapterTuneStep = -1;
};

void travelTick(engine::Game& game, engine::ScreenMemory<TravelMemory>& memory);

}  // namespace bonus
