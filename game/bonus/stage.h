// The bonus game's widgets on F1, looked up once per event. Every read goes
// to the live widget, so a step sees what earlier steps of the same event
// wrote.
#pragma once

#include "engine/game.h"
#include "engine/widget_id.h"
#include "ui/title.h"

namespace bonus {

// Where things stand, in twips.
inline constexpr int kParked = 40000;          // obstacles out of play
inline constexpr int kObstacleEntry = 10000;   // where a drawn obstacle appears
inline constexpr int kAnimalEntry = 10000;     // called animals walk in from here
inline constexpr int kAnimalReset = 15000;     // animals wait here once past
inline constexpr int kGround = 5400;           // the traveller's Top on the ground
inline constexpr int kJumpHeight = 3400;       // his Top in the air
inline constexpr int kFullPower = 10000;       // the power gauge's width at a leg's start

// Travel modes (uik).
inline constexpr double kTitleParade = 0;
inline constexpr double kTravelling = 1;
inline constexpr double kHalted = 2;

struct Stage {
    explicit Stage(engine::Game& game);

    engine::ScreenRef<ui::TitleScreen> screen;
    // State labels.
    engine::Label step;      // tks: where the bonus game stands
    engine::Label money;     // kane
    engine::Label mode;      // uik: title parade, travelling, halted
    engine::Label obstacle;  // mn: 0 none under way, 1 rock or house, 2 tree
    engine::Label roll;      // kbk: the last obstacle roll
    engine::Label animal;    // sak: 0 none, 1 the cow, 2 the demon cow walking
    engine::Label walk;      // suz: the walk counter
    engine::Label action;    // tdz: ticks of the jump or slash under way
    engine::Label story;     // sr
    engine::Label gauge;     // paw: its width is the traveller's power
    engine::Label sky;       // hai
    // The traveller.
    engine::Picture walker;        // syup, the frame that jumps
    engine::Picture walkerBehind;  // syonp
    engine::Picture slashing;      // ksup
    engine::Picture reading;       // rsup
    engine::Timer timer;

    bool inTheAir() const { return walker.top() < 5000; }
    void addToStep(double n) { step.setNumber(step.number() + n); }
};

}  // namespace bonus
