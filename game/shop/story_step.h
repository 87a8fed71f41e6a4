// What one story step is made of, as plain data: the step value, its
// variants (most steps have one, taken whatever the money and popularity),
// and for each variant the new dialogue line, the face, the change to the
// step counter and the further effects. The scene tables are written with
// the small builders at the bottom, one row a step.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "content/texts.h"
#include "game/story/story_effect.h"

namespace engine {
class Game;
}

namespace shop::story {

// A test of money or popularity against a fixed figure.
enum class Compare { Any, Above, Below, AtLeast };
struct Bound {
    Compare compare = Compare::Any;
    double figure = 0;
    bool holds(double value) const;
};
struct Condition {
    Bound money, popularity;
    bool holds(double money, double popularity) const;
};

// The change a step makes to the step counter.
struct CounterChange {
    enum Kind { Add, Set, Keep } kind = Keep;
    double amount = 0;
};

// The further effects of a step, on the shop screen.
using effects::Effect;

struct Variant {
    Condition when;
    std::string_view line;   // the new caption of li
    std::string_view face;   // the gallery picture copied into fa; empty: none
    CounterChange counter;
    std::vector<Effect> effects;
};

struct Step {
    double value;                   // what the step counter must equal
    std::vector<Variant> variants;  // tested in order; the first that holds is taken
};

using Scene = std::vector<Step>;

// --- builders for the scene tables -----------------------------------------

inline CounterChange add(double amount) { return {CounterChange::Add, amount}; }
inline CounterChange setTo(double value) { return {CounterChange::Set, value}; }
inline CounterChange keep() { return {CounterChange::Keep, 0}; }

inline Effect show(std::string_view widget) { return effects::Show{widget}; }
inline Effect hide(std::string_view widget) { return effects::Hide{widget}; }
inline Effect caption(std::string_view widget, std::string_view text) { return effects::SetCaption{widget, text}; }
inline Effect setWhole(std::string_view label, std::int64_t value) { return effects::SetWhole{label, value}; }
inline Effect addTo(std::string_view label, double amount) { return effects::AddTo{label, amount}; }
inline Effect music(content::ShopMusic request) { return effects::PlayMusic{request}; }
inline Effect compute(void (*work)(engine::Game&)) { return effects::Compute{work}; }

inline Bound above(double figure) { return {Compare::Above, figure}; }
inline Bound below(double figure) { return {Compare::Below, figure}; }
inline Bound atLeast(double figure) { return {Compare::AtLeast, figure}; }
inline Bound any() { return {}; }

// A step with one line whatever the money and popularity.
inline Step step(double value, text::TextId line, std::string_view face, CounterChange counter,
                 std::vector<Effect> effects = {}) {
    return {value, {Variant{{}, content::words(line), face, counter, std::move(effects)}}};
}

// A variant of a step that chooses by money and popularity.
inline Variant when(Condition condition, text::TextId line, std::string_view face, CounterChange counter,
                    std::vector<Effect> effects = {}) {
    return {condition, content::words(line), face, counter, std::move(effects)};
}

}  // namespace shop::story
