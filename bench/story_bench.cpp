// A whole story-mode shop game in-process: START１, 180 business days with
// their orders and every scene pressed through to the ending.
#include <benchmark/benchmark.h>

#include "support/story_player.h"

namespace {

void WholeStoryGame(benchmark::State& state) {
    for (auto _ : state) {
        testing_support::TestGame t;
        testing_support::StoryPlayer player(t, {"kane", true, 0});
        benchmark::DoNotOptimize(player.playToTheEnd());
        if (!player.theEnd()) state.SkipWithError("the story did not reach its ending");
    }
}
BENCHMARK(WholeStoryGame)->Unit(benchmark::kMillisecond);

}  // namespace
