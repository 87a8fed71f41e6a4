// How long one millisecond of the game takes on the virtual clock: mostly
// the music controller's 1 ms tick (exit test, loop rule, status text, both
// mailboxes), plus the shop's 10 ms and the title's 100 ms ticks when due.
#include <benchmark/benchmark.h>

#include "app/random_source.h"
#include "app/mailbox.h"
#include "app/virtual_clock.h"
#include "install_game.h"

namespace {

struct NullDialogs : app::Dialogs {
    int messageBox(const std::string&, app::BoxKind, const std::optional<std::string>&) override { return 1; }
    std::string inputBox(const std::string&, const std::string&, const std::string&) override { return {}; }
};
struct NullMidi : app::MidiDevice {
    void send(const std::string&) override {}
};
struct NullSaves : app::SaveFiles {
    std::optional<std::string> read(const std::string&) override { return std::nullopt; }
    bool write(const std::string&, const std::string&) override { return true; }
};

struct Bench {
    app::VirtualClock clock;
    NullDialogs dialogs;
    NullMidi midi;
    NullSaves saves;
    app::RandomSource random;
    std::unique_ptr<app::Game> game = makeGame({dialogs, clock, midi, saves, random});
    Bench() {
        game->start();
        clock.advance(*game, 1000);
    }
};

// The anchor: a virtual millisecond of a game whose one screen has a 1 ms
// timer and no handlers at all: the cost of the clock and the scheduler.
void EmptyVirtualMillisecond(benchmark::State& state) {
    app::VirtualClock clock;
    NullDialogs dialogs;
    NullMidi midi;
    NullSaves saves;
    app::RandomSource random;
    app::ScreenDefinition screen{"F2", "", {0, 0, 1500, 1500}, app::Colour::rgb(0), true, {app::timer("Timer1", 1)}};
    app::Game game({dialogs, clock, midi, saves, random}, {screen});
    game.start();
    for (auto _ : state) clock.advance(game, 1);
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
        app::postRequest(*b.game, app::Mailbox::Bonus, 2);
        b.clock.advance(*b.game, 1);
    }
}
BENCHMARK(ControllerServingARequest)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
