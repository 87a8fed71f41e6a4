/*
 * Runs the shop's story. All scenes' steps are merged once into a list sorted by value, highest
 * first. Each press of Command8 walks that list and acts on a step whose value equals the counter
 * itks, choosing its first variant whose money and popularity bounds hold. A variant writes its
 * line and face, moves the counter and then performs its effects on F2. The same list also yields
 * every widget the script names.
 */
#include "shop/story_engine.h"

#include <algorithm>

#include "app/game.h"
#include "app/music_requests.h"
#include "shop/scenes/scenes.h"
#include "shop/shop_state.h"

namespace shop::story {

bool Bound::holds(double value) const {
    switch (compare) {
        case Compare::Any: return true;
        case Compare::Above: return value > figure;
        case Compare::Below: return value < figure;
        case Compare::AtLeast: return value >= figure;
    }
    // Reached only for a compare value outside the enumerators, and such a bound never holds.
    return false;
}

bool Condition::holds(double moneyNow, double popularityNow) const {
    // Both bounds must hold, so a condition with two Any bounds holds whatever the money and
    // popularity.
    return money.holds(moneyNow) && popularity.holds(popularityNow);
}

namespace {

const std::vector<const Scene*>& allScenes() {
    static const std::vector<const Scene*> scenes = {
        &openingScene(), &inspectionScene(), &rumourScene(),    &complaintScene(), &anniversaryScene(),
        &castleScene(),  &holySwordScene(),  &settlementScene(), &showdownScene()};
    return scenes;
}

// The first variant whose condition holds for the money and popularity of
// this press, or none.
const Variant* chooseVariant(ShopState& shop, const Step& step) {
    // The first match wins even when a later variant also holds, so a variant with broader bounds
    // belongs after narrower ones.
    for (const Variant& variant : step.variants) {
        if (variant.when.holds(shop.money.number(), shop.popularity.number())) return &variant;
    }
    // With no variant chosen, the step does nothing and the counter stays put, so the same step is
    // tried again on the next press.
    return nullptr;
}

void moveCounter(ShopState& shop, const CounterChange& change) {
    switch (change.kind) {
        case CounterChange::Add: ShopState::add(shop.step, change.amount); break;
        // The amount is truncated toward zero before it is written as a whole number.
        case CounterChange::Set: shop.step.setWhole(static_cast<std::int64_t>(change.amount)); break;
        case CounterChange::Keep: break;
    }
}

void perform(app::Game& game, app::Screen& shop, const Effect& effect) {
    switch (effect.kind) {
        case Effect::Show: shop.widget(effect.widget).setVisible(true); break;
        case Effect::Hide: shop.widget(effect.widget).setVisible(false); break;
        case Effect::Caption: shop.widget(effect.widget).setCaption(effect.text); break;
        case Effect::SetWhole: shop.label(effect.widget).setWhole(static_cast<std::int64_t>(effect.amount)); break;
        case Effect::AddTo: {
            // A named handle is needed because add takes a non-const reference.
            app::Label label = shop.label(effect.widget);
            ShopState::add(label, effect.amount);
            break;
        }
        case Effect::CopyPicture: shop.picture(effect.widget).copyPictureFrom(shop.picture(effect.text)); break;
        case Effect::Music: app::postRequest(game, effect.music); break;
        case Effect::Compute: effect.compute(game); break;
    }
}

// The line, the face, the counter, then the further effects.
void perform(app::Game& game, ShopState& shop, const Variant& variant) {
    shop.line.setCaption(variant.line);
    // An empty face name leaves the picture that is already shown.
    if (!variant.face.empty()) shop.face.copyPictureFrom(shop.screen.picture(variant.face));
    // The counter moves before the effects, so a Compute effect that reads itks sees its new
    // value.
    moveCounter(shop, variant.counter);
    for (const Effect& effect : variant.effects) perform(game, shop.screen, effect);
}

}  // namespace

const std::vector<const Step*>& scriptInDescendingOrder() {
    // Built on the first call only. stable_sort keeps the scene order, and the step order within a
    // scene, among steps of equal value.
    static const std::vector<const Step*> script = [] {
        std::vector<const Step*> steps;
        for (const Scene* scene : allScenes())
            for (const Step& step : *scene) steps.push_back(&step);
        std::stable_sort(steps.begin(), steps.end(), [](const Step* a, const Step* b) { return a->value > b->value; });
        return steps;
    }();
    return script;
}

// Every step is tested against the counter as it stands after the steps
// before it; since a step moves the counter above its own value (the ending
// leaves it where it is, above every other step), one press performs at
// most one step.
void advanceStory(app::Game& game) {
    ShopState shop(game);
    for (const Step* step : scriptInDescendingOrder()) {
        // The comparison is exact: a counter lying between two step values matches no step, and
        // the press does nothing.
        if (shop.step.number() != step->value) continue;
        if (const Variant* variant = chooseVariant(shop, *step)) perform(game, shop, *variant);
    }
}

std::vector<app::WidgetName> widgetsNamedByScript() {
    using app::WidgetKind;
    // The widgets the engine uses itself: the button, the counter, money, popularity, the line and
    // the face.
    std::vector<app::WidgetName> names = {
        {"F2", "Command8", WidgetKind::Button}, {"F2", "itks", WidgetKind::Label}, {"F2", "kane", WidgetKind::Label},
        {"F2", "nink", WidgetKind::Label},      {"F2", "li", WidgetKind::Label},   {"F2", "fa", WidgetKind::Picture}};
    for (const Step* step : scriptInDescendingOrder()) {
        for (const Variant& variant : step->variants) {
            if (!variant.face.empty()) names.push_back({"F2", variant.face, WidgetKind::Picture});
            for (const Effect& effect : variant.effects) {
                switch (effect.kind) {
                    case Effect::Show:
                    case Effect::Hide:
                    // These effects are named without a widget kind, as they go through widget()
                    // rather than label() or picture().
                    case Effect::Caption: names.push_back({"F2", effect.widget}); break;
                    case Effect::SetWhole:
                    case Effect::AddTo: names.push_back({"F2", effect.widget, WidgetKind::Label}); break;
                    case Effect::CopyPicture:
                        names.push_back({"F2", effect.widget, WidgetKind::Picture});
                        // The text of a CopyPicture effect is the source picture's name, so it is
                        // listed as a picture too.
                        names.push_back({"F2", effect.text, WidgetKind::Picture});
                        break;
                    case Effect::Music:
                    // These name no widget of their own, and whatever a Compute function touches
                    // is not listed.
                    case Effect::Compute: break;
                }
            }
        }
    }
    return names;
}

void installStory(app::Game& game) { game.onClick("F2", "Command8", advanceStory); }

}  // namespace shop::story
