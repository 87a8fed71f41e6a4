#include "game/shop/story_engine.h"

#include <algorithm>

#include "engine/game.h"
#include "engine/widget_id.h"
#include "game/shop/scenes/scenes.h"
#include "game/shop/shop_state.h"
#include "ui/shop.h"

namespace shop::story {

bool Bound::holds(double value) const {
    switch (compare) {
        case Compare::Any: return true;
        case Compare::Above: return value > figure;
        case Compare::Below: return value < figure;
        case Compare::AtLeast: return value >= figure;
    }
    return false;
}

bool Condition::holds(double moneyNow, double popularityNow) const {
    return money.holds(moneyNow) && popularity.holds(popularityNow);
}

namespace {

const std::vector<const Scene*>& allScenes() {
    static const std::vector<const Scene*> scenes = {
        &openingScene(), &presidentsVisitScene(), &rumourScene(),    &complaintScene(), &anniversaryScene(),
        &castleScene(),  &holySwordScene(),  &settlementScene(), &showdownScene()};
    return scenes;
}

// The first variant whose condition holds for the money and popularity of
// this press, or none.
const Variant* chooseVariant(ShopState& shop, const Step& step) {
    for (const Variant& variant : step.variants) {
        if (variant.when.holds(shop.money.number(), shop.popularity.number())) return &variant;
    }
    return nullptr;
}

void moveCounter(ShopState& shop, const CounterChange& change) {
    switch (change.kind) {
        case CounterChange::Add: ShopState::add(shop.step, change.amount); break;
        case CounterChange::Set: shop.step.setWhole(static_cast<std::int64_t>(change.amount)); break;
        case CounterChange::Keep: break;
    }
}

// The line, the face, the counter, then the further effects.
void perform(engine::Game& game, ShopState& shop, const Variant& variant) {
    shop.line.setCaption(variant.line);
    if (!variant.face.empty()) shop.face.copyPictureFrom(shop.screen->picture(variant.face));
    moveCounter(shop, variant.counter);
    effects::perform(game, shop.screen, variant.effects);
}

}  // namespace

const std::vector<const Step*>& scriptInDescendingOrder() {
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
void advanceStory(engine::Game& game) {
    ShopState shop(game);
    effects::walk(
        scriptInDescendingOrder(), shop.step, [](const Step* step) { return step->value; },
        [&](const Step* step) {
            if (const Variant* variant = chooseVariant(shop, *step)) perform(game, shop, *variant);
        });
}

std::vector<content::WidgetName> widgetsNamedByScript() {
    using engine::WidgetKind;
    std::vector<content::WidgetName> names = {
        {"F2", "Command8", WidgetKind::Button}, {"F2", "itks", WidgetKind::Label}, {"F2", "kane", WidgetKind::Label},
        {"F2", "nink", WidgetKind::Label},      {"F2", "li", WidgetKind::Label},   {"F2", "fa", WidgetKind::Picture}};
    for (const Step* step : scriptInDescendingOrder()) {
        for (const Variant& variant : step->variants) {
            if (!variant.face.empty()) names.push_back({"F2", variant.face, WidgetKind::Picture});
            effects::addWidgetNames("F2", variant.effects, names);
        }
    }
    return names;
}

void installStory(engine::Game& game) { engine::onClick(game, ui::shop::Command8, advanceStory); }

}  // namespace shop::story
