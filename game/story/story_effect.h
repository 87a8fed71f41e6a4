// The vocabulary both stories are written in: the small effects a story
// step has on its screen, and the one place that performs them. Each story
// keeps its own table of steps; what a step does beyond its line is a list
// of these.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

#include "content/inventory.h"
#include "content/music_requests.h"
#include "engine/screen.h"

namespace engine {
class Game;
}  // namespace engine

namespace effects {

using content::BonusMusic;
using content::ShopMusic;
using content::WidgetName;
using engine::Game;
using engine::Label;
using engine::Screen;
using engine::WidgetKind;

struct Show {
    std::string_view widget;
};
struct Hide {
    std::string_view widget;
};
struct SetCaption {
    std::string_view widget;
    std::string_view text;
};
struct SetWhole {
    std::string_view label;
    std::int64_t value;
};
struct AddTo {  // in doubles, as the caption values add
    std::string_view label;
    double amount;
};
struct MoveTo {  // a picture's left edge, in twips
    std::string_view widget;
    int left;
};
struct PlayMusic {
    std::variant<ShopMusic, BonusMusic> request;
};
struct Compute {  // where the game works something out
    void (*work)(Game&);
};

using Effect = std::variant<Show, Hide, SetCaption, SetWhole, AddTo, MoveTo, PlayMusic, Compute>;

// The effects in order, on the screen the story plays on.
void perform(Game& game, Screen& screen, std::span<const Effect> effects);

// Every widget the effects name, for checking against the inventories.
void addWidgetNames(std::string_view screen, std::span<const Effect> effects, std::vector<WidgetName>& names);

// One press: a story's steps, tested in order, each against the step
// counter as it stands at that moment, so a step that moves the counter on
// to a step tested further down leads straight into it.
template <class Steps, class ValueOf, class Play>
void walk(const Steps& steps, const Label& counter, ValueOf valueOf, Play play) {
    for (const auto& step : steps)
        if (counter.number() == valueOf(step)) play(step);
}

}  // namespace effects
