// The business day, step by step: the town grows (free mode), the
// popularity wears, the calendar moves on, the fixed cost is paid, thieves
// come when security is low, the customers buy or blame an empty shelf,
// security wears and missing stock is paid for, the manager or the clerk
// sums up the day, and on the story's days a scene opens.
#include "game/shop/business_day.h"

#include <cmath>
#include <cstdint>
#include <optional>

#include "content/music_requests.h"
#include "content/texts.h"
#include "engine/caption_value.h"
#include "engine/game.h"
#include "engine/widget_id.h"
#include "game/music/mailbox.h"
#include "game/shop/day_end_lines.h"
#include "game/shop/scene_openings.h"
#include "game/shop/shop_state.h"
#include "game/shop/shop_tick.h"
#include "game/shop/town.h"
#include "ui/shop.h"

namespace shop {
namespace {

constexpr double kFixedCost = 250;
constexpr double kSecurityCap = 100;
constexpr double kThievesBelow = 20;
constexpr double kGreatThiefBelow = -20;
constexpr double kSecurityAfterGreatTheft = 50;
constexpr double kOpeningSalesCut = 100;   // sales figure lost on step 0
constexpr double kEmptyShelfPenalty = 40;  // popularity
constexpr double kSecurityWearsFromDay = 4;
constexpr double kMedicineBoxesFromDay = 31;  // sold, and missed, after this day

struct Price {
    static constexpr double herbs = 10, holyWater = 30, medicineBoxes = 100;
};

struct Theft {
    double amount;
    text::TextId message;
};
constexpr Theft kFirstThief{180, text::message_theft_first};
constexpr Theft kSlimeThief{300, text::message_theft_slime};
constexpr Theft kGreatThief{18000, text::message_theft_great};

// floor(r × 30) in single precision: a whole number from 0 to 29.
void drawDayRoll(engine::Game& game, ShopState& shop) {
    const float r = game.randomSingle();
    shop.dayRoll.setCaption(engine::singleToText(std::floor(r * 30.0f)));
}

// --- the sixteen steps, in their order ---------------------------------------

void wearPopularity(ShopState& shop) {
    if (shop.popularity.number() > 0) ShopState::add(shop.popularity, -1);
}

void startNewDay(ShopState& shop) { ShopState::add(shop.day, 1); }

void payFixedCost(ShopState& shop) { ShopState::add(shop.money, -kFixedCost); }

void capSecurity(ShopState& shop) {
    if (shop.security.number() > kSecurityCap) shop.security.setWhole(kSecurityCap);
}

void suffer(engine::Game& game, ShopState& shop, const Theft& theft) {
    ShopState::add(shop.money, -theft.amount);
    ui::shop::th(shop.screen).setVisible(true);
    game.messageBox(std::string(content::words(theft.message)));
}

// Before the castle (and in free mode up to day 180) a thief empties the
// chest of drawers; later a slime steals more. None comes on step 300.
void sendThief(engine::Game& game, ShopState& shop) {
    if (!(shop.security.number() < kThievesBelow)) return;
    const double step = shop.step.number();
    if (step > kFreeEventsAbove && shop.day.number() > 180) {
        suffer(game, shop, kSlimeThief);
    } else if (step > kFreeEventsAbove || step < kCastleStep) {
        suffer(game, shop, kFirstThief);
    } else if (step > kCastleStep) {
        suffer(game, shop, kSlimeThief);
    }
}

void sendGreatThief(engine::Game& game, ShopState& shop) {
    if (!(shop.security.number() < kGreatThiefBelow)) return;
    shop.security.setWhole(kSecurityAfterGreatTheft);
    suffer(game, shop, kGreatThief);
}

void setSalesFigure(ShopState& shop) {
    shop.salesFigure.setNumber(shop.popularity.number());
    if (shop.step.number() == 0) ShopState::add(shop.salesFigure, -kOpeningSalesCut);
    if (shop.salesFigure.number() < 1) shop.salesFigure.setWhole(0);
}

// An empty shelf costs popularity and the whole day's sales. Returns
// whether the customers found one.
bool blameEmptyShelf(engine::Game& game, ShopState& shop) {
    std::optional<text::TextId> message;
    if (shop.herbs.number() < 1) {
        message = text::message_unsold_herbs;
    } else if (shop.holyWater.number() < 1) {
        message = text::message_unsold_holy_water;
    } else if (shop.medicineBoxes.number() < 1 && shop.day.number() > kMedicineBoxesFromDay) {
        message = text::message_unsold_medicine_boxes;
    }
    if (!message) return false;
    ShopState::add(shop.popularity, -kEmptyShelfPenalty);
    game.messageBox(std::string(content::words(*message)));
    return true;
}

// One kind of customer buys the second article of the day.
void sellToOtherBuyers(ShopState& shop, std::int64_t herbBuyers, std::int64_t otherBuyers, engine::Label& stock,
                       double price) {
    ShopState::add(shop.herbs, -static_cast<double>(herbBuyers));
    ShopState::add(shop.money, static_cast<double>(otherBuyers) * price);
    ShopState::add(stock, -static_cast<double>(otherBuyers));
}

// Every customer of the day's popularity buys one article: the herb
// buyers herbs, the others holy water or, on the clerk's days after day 31,
// medicine boxes. The day roll decides whose day it is.
void sell(engine::Game& game, ShopState& shop) {
    drawDayRoll(game, shop);
    const double popularity = shop.popularity.number();
    const std::int64_t herbBuyers =
        static_cast<std::int64_t>(std::floor(static_cast<double>(game.randomSingle()) * popularity));
    const std::int64_t otherBuyers = engine::roundHalfEven(popularity - static_cast<double>(herbBuyers));

    ShopState::add(shop.money, static_cast<double>(herbBuyers) * Price::herbs);
    if (shop.day.number() < 30) sellToOtherBuyers(shop, herbBuyers, otherBuyers, shop.holyWater, Price::holyWater);
    const bool afterDay31 = shop.day.number() > kMedicineBoxesFromDay;
    if (shop.dayRoll.number() > 14 && afterDay31)
        sellToOtherBuyers(shop, herbBuyers, otherBuyers, shop.holyWater, Price::holyWater);
    if (shop.dayRoll.number() < 16 && afterDay31)
        sellToOtherBuyers(shop, herbBuyers, otherBuyers, shop.medicineBoxes, Price::medicineBoxes);
}

// Units sold that were not on the shelf are paid back at their price.
void settleShortfall(ShopState& shop, engine::Label& stock, double price) {
    const double units = stock.number();
    if (!(units < 0)) return;
    ShopState::add(shop.money, -price * (0 - units));
    stock.setWhole(0);
}

// Not in the opening, and only from day 4.
void wearSecurityAndSettle(engine::Game& game, ShopState& shop) {
    if (shop.step.number() == 0 || !(shop.day.number() >= kSecurityWearsFromDay)) return;
    drawDayRoll(game, shop);
    ShopState::add(shop.security, -shop.dayRoll.number());
    shop.securityWornOn.setCaption(shop.day.caption());
    settleShortfall(shop, shop.herbs, Price::herbs);
    settleShortfall(shop, shop.medicineBoxes, Price::medicineBoxes);
    settleShortfall(shop, shop.holyWater, Price::holyWater);
}

void sayDayEndLine(ShopState& shop) {
    for (const DayEndLine& row : kDayEndLines)
        if (row.applies(shop.dayRoll.number(), shop.salesFigure.number()))
            shop.say(row.lineOn(shop.day.number()), row.face);
}

void bringMedicineBoxesInFreeMode(ShopState& shop) {
    if (shop.day.number() == 30 && shop.step.number() > kFreeEventsAbove) shop.showMedicineBoxes();
}

// On the story's days the day hands over to a scene: its first line,
// its first step, and no further business until the scene is over.
void openScene(engine::Game& game, ShopState& shop) {
    if (!(shop.step.number() < kStoryModeBelow)) return;
    const double day = shop.day.number();
    for (const SceneOpening& scene : kSceneOpenings) {
        if (!scene.opensOn(day)) continue;
        shop.line.setCaption(content::words(scene.line));
        if (scene.face) shop.face.copyPictureFrom(shop.screen->picture(scene.face));
        if (scene.showFace) shop.face.setVisible(true);
        shop.step.setNumber(scene.firstStep);
        ui::shop::Command4(shop.screen).setVisible(false);
        if (scene.popularityChange != 0) ShopState::add(shop.popularity, scene.popularityChange);
        if (scene.tune) music::postRequest(game, *scene.tune);
        if (!scene.face) shop.face.setVisible(false);
        return;
    }
}

void keepBusinessOnlyView(engine::Game& game, ShopState& shop) {
    if (shop.step.number() > kFreeModeAbove) applyBusinessOnlyView(game);
}

// Penalties and the rumour may take it below 0 within the day only.
void floorPopularity(ShopState& shop) {
    if (shop.popularity.number() < 0) shop.popularity.setWhole(0);
}

}  // namespace

void runBusinessDay(engine::Game& game) {
    growTown(game);
    ShopState shop(game);
    wearPopularity(shop);
    startNewDay(shop);
    payFixedCost(shop);
    capSecurity(shop);
    sendThief(game, shop);
    sendGreatThief(game, shop);
    setSalesFigure(shop);
    if (!blameEmptyShelf(game, shop)) sell(game, shop);
    wearSecurityAndSettle(game, shop);
    sayDayEndLine(shop);
    bringMedicineBoxesInFreeMode(shop);
    openScene(game, shop);
    keepBusinessOnlyView(game, shop);
    floorPopularity(shop);
}

void installBusinessDay(engine::Game& game) { engine::onClick(game, ui::shop::Command4, runBusinessDay); }

}  // namespace shop
