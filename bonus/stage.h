// The bonus game's widgets on F1, looked up once per event. Every read goes
// to the live widget, so a step sees what earlier steps of the same event
// wrote.
#pragma once

#include "app/game.h"
#include "app/widget_id.h"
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
    explicit Stage(app::Game& game);

    app::ScreenRef<ui::TitleScreen> screen;
    // State labels.
    app::Label step;      // tks: where the bonus game stands
    app::Label money;     // kane
    app::Label mode;      // uik: title parade, travelling, halted
    app::Label obstacle;  // mn: 0 none under way, 1 rock or house, 2 tree
    app::Label roll;      // kbk: the last obstacle roll
    app::Label animal;    // sak: 0 none, 1 the cow, 2 the demon cow walking
    app::Label walk;      // suz: the walk counter
    app::Label action;    // tdz: ticks of the jump or slash under way
    app::Label story;     // sr
    app::Label gauge;     // paw: its width is the traveller's power
    app::Label sky;       // hai
    // The traveller.
    app::Picture walker;        // syup, the frame that jumps
    app::Picture walkerBehind;  // syonp
    app::Picture slashing;      // ksup
    app::Picture reading;       // rsup
    app::Timer timer;

    bool inTheAir() const { return walker.top() < 5000; }
    void addToStep(double n) { step.setNumber(step.number() + n); }
};

}  // namespace bonus
