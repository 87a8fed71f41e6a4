// How long one business day takes through the model: the click of 営業開始
// with every step, its message boxes answered at once. Each iteration puts
// the shop back to the same kind of day (a thief, full shelves, sales, wear
// and settlement), so every iteration measures a whole typical day.
#include <benchmark/benchmark.h>

#include "game/install_game.h"
#include "null_platform.h"

namespace {

struct Shop : bench_support::NullPlatform {
    std::unique_ptr<engine::Engine> game = makeGame(platform());
    explicit Shop(const char* start) : NullPlatform(42) {
        game->start();
        clock.advance(*game, 100);
        game->click("F1", start);
        clock.advance(*game, 20);
    }
    void typicalDay(const char* step, const char* day) {
        engine::Screen& shop = game->screen("F2");
        const std::pair<const char*, const char*> state[] = {
            {"tks", day},     {"itks", step}, {"kane", "10000"}, {"nink", "400"}, {"sys", "1000"},
            {"bd", "1000"},   {"sd", "1000"}, {"td", "10"},
        };
        for (const auto& [label, caption] : state) shop.label(label).setCaption(caption);
        shop.button("Command4").setVisible(true);
    }
};

void BusinessDay(benchmark::State& state, const char* start, const char* step, const char* day) {
    Shop s(start);
    for (auto _ : state) {
        s.typicalDay(step, day);
        s.game->click("F2", "Command4");
    }
}
BENCHMARK_CAPTURE(BusinessDay, free_mode_with_town, "Command5", "9999", "40")->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BusinessDay, story_mode, "C01", "77", "40")->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
