// A game on a fake platform, for tests that drive the engine from C++:
// a virtual clock, scripted box answers, recorded MIDI commands and saves
// kept in memory.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/game.h"
#include "engine/random_source.h"
#include "engine/session/mci_command.h"
#include "engine/virtual_clock.h"
#include "game/install_game.h"
#include "support/memory_saves.h"

namespace testing_support {

struct FakeDialogs : engine::Dialogs {
    std::deque<engine::BoxAnswer> answers;  // message boxes; empty: OK
    std::deque<std::string> typed;     // input boxes; empty: Cancel
    std::vector<std::string> shown;    // every box's text, in order
    std::function<void()> whileOpen;   // runs while a message box is open (e.g. advance time)
    std::function<void()> whileInputOpen;  // the same, for input boxes
    engine::BoxAnswer messageBox(const std::string& text, engine::BoxKind, const std::optional<std::string>&) override {
        shown.push_back(text);
        if (whileOpen) whileOpen();
        const engine::BoxAnswer a = answers.empty() ? engine::BoxAnswer::Ok : answers.front();
        if (!answers.empty()) answers.pop_front();
        return a;
    }
    std::string inputBox(const std::string& prompt, const std::string&, const std::string&) override {
        shown.push_back(prompt);
        if (whileInputOpen) whileInputOpen();
        if (typed.empty()) return {};
        std::string t = typed.front();
        typed.pop_front();
        return t;
    }
};

// Keeps each command as the replay writes it ("open gr5.mid alias MIDI").
struct RecordingMidi : engine::MidiDevice {
    std::vector<std::string> commands;
    void send(const engine::MidiCommand& command) override { commands.push_back(session::mciCommand(command)); }
    // The track named by the last open command, or "".
    std::string lastOpened() const {
        for (auto it = commands.rbegin(); it != commands.rend(); ++it)
            if (it->rfind("open ", 0) == 0) return it->substr(5, it->find(" alias") - 5);
        return {};
    }
};

// Draws the queued numbers first ("the next draws are 0.5, 0.999999"), then
// a seeded generator's. Reseeds are counted and leave the queue alone.
struct ScriptedRandom : engine::RandomNumbers {
    std::deque<double> queued;
    int reseeds = 0;
    engine::RandomSource fallback{1};
    void reseed(std::uint64_t seed) override {
        ++reseeds;
        fallback.reseed(seed);
    }
    double next() override {
        if (queued.empty()) return fallback.next();
        const double r = queued.front();
        queued.pop_front();
        return r;
    }
};

// The fake platform alone, for an engine of the test's own screens.
struct FakePlatform {
    engine::VirtualClock clock;
    FakeDialogs dialogs;
    RecordingMidi midi;
    MemorySaves saves;
    ScriptedRandom random;
    engine::Platform platform() { return {dialogs, clock, midi, saves, random}; }
};

struct TestGame : FakePlatform {
    std::unique_ptr<engine::Engine> game = makeGame(platform());

    TestGame() { game->start(); }
    void wait(std::uint64_t ms) { clock.advance(*game, ms); }
    engine::Screen& screen(const char* name) { return game->screen(name); }
    std::string caption(const char* screen, const char* label) { return game->screen(screen).label(label).caption(); }
};

}  // namespace testing_support
