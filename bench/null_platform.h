// A platform that asks nothing of the machine, for benchmarks: every box is
// answered OK at once (an input box as Cancel), MIDI commands go nowhere and
// saves are kept in memory.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/platform.h"
#include "engine/random_source.h"
#include "engine/virtual_clock.h"
#include "support/memory_saves.h"

namespace bench_support {

struct AnsweringDialogs : engine::Dialogs {
    engine::BoxAnswer messageBox(const std::string&, engine::BoxKind, const std::optional<std::string>&) override {
        return engine::BoxAnswer::Ok;
    }
    std::string inputBox(const std::string&, const std::string&, const std::string&) override { return {}; }
};

struct NullMidi : engine::MidiDevice {
    void send(const engine::MidiCommand&) override {}
};

// All of it together, on a virtual clock, with a seeded random source.
struct NullPlatform {
    engine::VirtualClock clock;
    AnsweringDialogs dialogs;
    NullMidi midi;
    testing_support::MemorySaves saves;
    engine::RandomSource random;
    explicit NullPlatform(std::uint64_t seed = 1) : random(seed) {}
    engine::Platform platform() { return {dialogs, clock, midi, saves, random}; }
};

}  // namespace bench_support
