// How long one millisecond of the game takes on the virtual clock: mostly
// the music controller's 1 ms tick (exit test, loop rule, status text, both
// mailboxes), plus the shop's 10 ms and the title's 100 ms ticks when due.
#include <benchmark/benchmark.h>

#include "content/music_requests.h"
#include "game/install_game.h"
#include "game/music/mailbox.h"
#include "null_platform.h"

namespace {

struct Bench : bench_support::NullPlatform {
    std::unique_ptr<engine::Engine> game = makeGame(platform());
    Bench() {
        game->start();
        clock.advance(*game, 1000);
    }
};

// The anchor: a virtual millisecond of a game whose one screen has a 1 ms
// timer and no handlers at all: the cost of the clock and the scheduler.
void EmptyVirtualMillisecond(benchmark::State& state) {
    bench_support::NullPlatform null;
    engine::ScreenDefinition screen{"F2", "", {0, 0, 1500, 1500}, engine::Colour::rgb(0), true, {engine::timer("Timer1", 1)}};
    engine::Engine game(null.platform(), {screen});
    game.start();
    for (auto _ : state) null.clock.advance(game, 1);
}
BENCHMARK(EmptyVirtualMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

void ControllerMillisecond(benchmark::State& state) {
    Bench b;
    for (auto _ : state) b.clock.advance(*b.game, 1);
}
BENCHMARK(ControllerMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

void ControllerServingARequest(benchmark::State& state) {
    Bench b;
    for (auto _ : state) {
        music::postRequest(*b.game, content::BonusMusic::Battle);
        b.clock.advance(*b.game, 1);
    }
}
BENCHMARK(ControllerServingARequest)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
