// One 100 ms travel tick of the bonus game, mid-leg: an obstacle and a
// called cow on their way, the walk animated, the next obstacle drawn every
// 21 ticks. Target: no more than 10 µs a tick.
#include <benchmark/benchmark.h>

#include "game/bonus/travel_tick.h"
#include "game/install_game.h"
#include "null_platform.h"

namespace {

struct Travelling : bench_support::NullPlatform {
    std::unique_ptr<engine::Engine> game = makeGame(platform());
    engine::Screen* f1 = nullptr;
    Travelling() {
        saves.files["ヨミネ.dat"] = "\"35\",\"0\",\"1\"\r\n";
        game->start();
        clock.advance(*game, 1000);
        game->click("F1", "C2");  // a leg under way at step 35, where the cow is called
        clock.advance(*game, 500);
        f1 = &game->screen("F1");
    }
    // Keeps the leg going: back to step 35 before the arrival at 50, and
    // power restored before the crashes use it up.
    void stayMidLeg() {
        if (f1->label("tks").number() > 45) f1->label("tks").setCaption("35");
        if (f1->label("paw").width() < 7000) f1->label("paw").setWidth(10000);
    }
};

void TravelTick(benchmark::State& state) {
    Travelling t;
    engine::ScreenMemory<bonus::TravelMemory> memory;
    for (auto _ : state) {
        bonus::travelTick(*t.game, memory);
        t.stayMidLeg();
    }
}
BENCHMARK(TravelTick)->Repetitions(9)->ReportAggregatesOnly(true);

// The same 100 ms as the game lives it: one travel tick and the music
// controller's hundred 1 ms ticks.
void HundredMillisecondsOfTravel(benchmark::State& state) {
    Travelling t;
    for (auto _ : state) {
        t.clock.advance(*t.game, 100);
        t.stayMidLeg();
    }
}
BENCHMARK(HundredMillisecondsOfTravel)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
