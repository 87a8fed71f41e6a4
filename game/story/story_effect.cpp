/*
 * Performs and lists story effects. perform visits each Effect in order and acts on the named
 * widget or label of the given screen, posts a music request or runs a callback. addWidgetNames
 * visits the same alternatives to record the widgets a list names. Overloaded merges the lambdas
 * into one visitor, so std::visit picks the branch by the alternative held.
 */
#include "game/story/story_effect.h"

#include "engine/game.h"
#include "game/music/mailbox.h"

namespace effects {

using engine::label;
namespace {

// Brings every lambda's call operator into one class, so one visitor object has an overload for
// each Effect alternative.
template <class... Ways>
struct Overloaded : Ways... {
    using Ways::operator()...;
};

}  // namespace

void perform(Game& game, Screen& screen, std::span<const Effect> effects) {
    for (const Effect& effect : effects) {
        std::visit(Overloaded{
                       [&](const Show& e) { screen.widget(e.widget).setVisible(true); },
                       [&](const Hide& e) { screen.widget(e.widget).setVisible(false); },
                       [&](const SetCaption& e) { screen.widget(e.widget).setCaption(e.text); },
                       [&](const SetWhole& e) { screen.label(e.label).setWhole(e.value); },
                       [&](const AddTo& e) {
                           // The current number is read, the amount added as a double, and the sum
                           // written back through setNumber.
                           Label label = screen.label(e.label);
                           label.setNumber(label.number() + e.amount);
                       },
                       [&](const MoveTo& e) { screen.widget(e.widget).setLeft(e.left); },
                       [&](const PlayMusic& e) { std::visit([&](auto request) { music::postRequest(game, request); }, e.request); },
                       [&](const Compute& e) { e.work(game); },
                   },
                   effect);
    }
}

// PlayMusic and Compute name no widget and add nothing; Show, Hide and SetCaption are recorded
// without a widget kind.
void addWidgetNames(std::string_view screen, std::span<const Effect> effects, std::vector<WidgetName>& names) {
    for (const Effect& effect : effects) {
        std::visit(Overloaded{
                       [&](const Show& e) { names.push_back({screen, e.widget}); },
                       [&](const Hide& e) { names.push_back({screen, e.widget}); },
                       [&](const SetCaption& e) { names.push_back({screen, e.widget}); },
                       [&](const SetWhole& e) { names.push_back({screen, e.label, WidgetKind::Label}); },
                       [&](const AddTo& e) { names.push_back({screen, e.label, WidgetKind::Label}); },
                       [&](const MoveTo& e) { names.push_back({screen, e.widget, WidgetKind::Picture}); },
                       [](const PlayMusic&) {},
                       [](const Compute&) {},
                   },
                   effect);
    }
}

}  // namespace effects
