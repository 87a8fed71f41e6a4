/*
 * Binds the shop's spending buttons: three stock orders driven by the kOrders table, hiring
 * guards, advertising and the afterword. An order first switches the counter pictures, then opens
 * its box only above a money threshold. It reads and checks a quantity, tests it against the money
 * left after shipping, then takes the unit cost, adds the stock and takes the fee. Each handler
 * builds a ShopState over the game to reach money, security, popularity and the step counter.
 */
#include "game/shop/stocking.h"

#include <optional>
#include <string>

#include "content/afterword_texts.h"
#include "content/texts.h"
#include "engine/game.h"
#include "engine/widget_id.h"
#include "game/shop/shop_state.h"
#include "game/shop/shop_tick.h"
#include "game/shop/typed_quantity.h"
#include "ui/shop.h"

namespace shop {
namespace {

using ShopRef = engine::ScreenRef<ui::ShopScreen>;

// The counter pictures, one over the other beside the shop.
void hideSix(ShopRef shop) {
    engine::hideAll(shop, ui::shop::th, ui::shop::tp, ui::shop::sh, ui::shop::bh, ui::shop::sp, ui::shop::syoh);
}

// A herb order leaves bp as the only counter picture on view.
void herbCounter(ShopRef shop) {
    hideSix(shop);
    ui::shop::tp(shop).setVisible(false);
    ui::shop::bp(shop).setVisible(true);
    ui::shop::sp(shop).setVisible(false);
}
void holyWaterCounter(ShopRef shop) {
    hideSix(shop);
    ui::shop::sp(shop).setVisible(true);
    ui::shop::tp(shop).setVisible(false);
    ui::shop::bp(shop).setVisible(false);
}
// A medicine box order keeps whichever counter picture is already showing.
void untouchedCounter(ShopRef) {}

// One row per stock button: its prices, the label that counts its stock, and the counter picture
// it switches to.
struct Order {
    engine::ButtonId<ui::ShopScreen> button;
    engine::LabelId<ui::ShopScreen> stock;
    double unitPrice;
    double shippingFee;
    double opensAbove;  // the box opens only with more money than this
    text::TextId prompt;
    void (*switchCounter)(ShopRef);
};

// Holy water with 5000 G: the box opens, since 5000 > 1000, and the limit is (5000 - 1000) / 28 ≈
// 142.86, so 142 is accepted and 143 refused.
constexpr Order kOrders[] = {
    {ui::shop::Command3, labelOf(Saved::Herbs), 9, 500, 500, text::box_order_herbs, herbCounter},
    {ui::shop::Command2, labelOf(Saved::HolyWater), 28, 1000, 1000, text::box_order_holy_water, holyWaterCounter},
    {ui::shop::Command6, labelOf(Saved::MedicineBoxes), 98, 3000, 500, text::box_order_medicine_boxes, untouchedCounter},
};

// The quantity typed; nothing when the player cancels or types anything but
// a whole number of at least one (said in a box), before any money is looked at.
std::optional<double> askQuantity(engine::Game& game, const Order& order) {
    const std::string answer = game.inputBox(content::wordsCopy(order.prompt), content::wordsCopy(text::box_title_order));
    if (answer.empty()) return std::nullopt;
    const std::optional<double> quantity = readTypedQuantity(answer);
    if (!quantity) game.messageBox(std::string(content::words(kTypeANumber)));
    return quantity;
}

void placeOrder(engine::Game& game, const Order& order) {
    ShopState shop(game);
    order.switchCounter(shop.screen);
    // The counter picture has already switched even if the box stays shut, and money exactly equal
    // to opensAbove keeps it shut.
    if (!(shop.money.number() > order.opensAbove)) return;
    const std::optional<double> quantity = askQuantity(game, order);
    if (!quantity) return;
    // Shipping is charged once per order, so only the money left after the fee buys units; a
    // quantity exactly at the quotient passes.
    if (*quantity > (shop.money.number() - order.shippingFee) / order.unitPrice) {
        game.messageBox(std::string(content::words(text::message_order_over_budget)));
        return;
    }
    engine::Label stock = order.stock(shop.screen);
    ui::shop::syoh(shop.screen).setVisible(true);
    // The units are charged, then the stock is added, then the fee is taken, each as a separate
    // add on its label.
    ShopState::add(shop.money, -*quantity * order.unitPrice);
    ShopState::add(stock, *quantity);
    ShopState::add(shop.money, -order.shippingFee);
}

// 警備強化: guards for 500 G bring the security level up to 100.
void strengthenSecurity(engine::Game& game) {
    ShopState shop(game);
    hideSix(shop.screen);
    // Only a level of exactly 100 counts as secured; any other level is set, not raised, to 100.
    if (shop.security.number() == 100) {
        game.messageBox(std::string(content::words(text::message_guard_not_needed)));
        return;
    }
    // Exactly 500 G is enough to hire the guards.
    if (shop.money.number() < 500) {
        game.messageBox(std::string(content::words(text::message_guard_no_money)));
        return;
    }
    ShopState::add(shop.money, -500);
    shop.security.setWhole(100);
    shop.say(kSecuredLine, ui::shop::t1);
    ui::shop::tp(shop.screen).setVisible(true);
    ui::shop::bp(shop.screen).setVisible(false);
    ui::shop::sp(shop.screen).setVisible(false);
}

// 宣伝する: 3000 G for ten more customers a day, fewer once the shop is
// well known.
void advertise(engine::Game& game) {
    ShopState shop(game);
    // The free-mode view is applied before the money check, so it happens even when the
    // advertisement is refused.
    if (shop.step.number() > kFreeModeAbove) applyBusinessOnlyView(game);
    if (shop.money.number() < 3000) {
        game.messageBox(std::string(content::words(text::message_advertise_no_money)));
        return;
    }
    // Example: 695 becomes 705, and being above 500 drops to 700, which is not above 700, so it
    // stops. Likewise 899 goes to 909, then 904, then 901.
    ShopState::add(shop.money, -3000);
    ShopState::add(shop.popularity, 10);
    if (shop.popularity.number() > 500) ShopState::add(shop.popularity, -5);
    if (shop.popularity.number() > 700) ShopState::add(shop.popularity, -3);
    if (shop.popularity.number() > 900) ShopState::add(shop.popularity, -1);
}

// The two afterword texts come as two boxes, one after the other.
void showAfterword(engine::Game& game) {
    game.messageBox(std::string(content::words(text::shop_afterword_1)));
    game.messageBox(std::string(content::words(text::shop_afterword_2)));
}

}  // namespace

// Each lambda captures its row of kOrders by reference; the table has static storage, so it
// outlives the handlers.
void installStocking(engine::Game& game) {
    for (const Order& order : kOrders)
        engine::onClick(game, order.button, [&order](engine::Game& g) { placeOrder(g, order); });
    engine::onClick(game, ui::shop::Command1, strengthenSecurity);
    engine::onClick(game, ui::shop::toks, advertise);
    engine::onClick(game, ui::shop::kahok, showAfterword);
}

}  // namespace shop
