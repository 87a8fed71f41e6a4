#include "game/shop/stocking.h"

#include <optional>
#include <string>

#include "engine/game.h"
#include "game/shop/afterword_texts.h"
#include "game/shop/shop_state.h"
#include "game/shop/shop_tick.h"
#include "game/shop/typed_quantity.h"

namespace shop {
namespace {

// The counter pictures, one over the other beside the shop.
void hideSix(engine::Screen& shop) {
    for (const char* name : {"th", "tp", "sh", "bh", "sp", "syoh"}) shop.picture(name).setVisible(false);
}
void showPicture(engine::Screen& shop, const char* name, bool shown) { shop.picture(name).setVisible(shown); }

void herbCounter(engine::Screen& shop) {
    hideSix(shop);
    showPicture(shop, "tp", false);
    showPicture(shop, "bp", true);
    showPicture(shop, "sp", false);
}
void holyWaterCounter(engine::Screen& shop) {
    hideSix(shop);
    showPicture(shop, "sp", true);
    showPicture(shop, "tp", false);
    showPicture(shop, "bp", false);
}
void untouchedCounter(engine::Screen&) {}

struct Order {
    const char* button;
    const char* stock;
    double unitPrice;
    double shippingFee;
    double opensAbove;  // the box opens only with more money than this
    const char* prompt;
    void (*switchCounter)(engine::Screen&);
};

constexpr Order kOrders[] = {
    {"Command3", labelOf(Saved::Herbs), 9, 500, 500, "いくつ買いますか？（一品9G）（輸送費５００G）", herbCounter},
    {"Command2", labelOf(Saved::HolyWater), 28, 1000, 1000, "いくつ買いますか？（一品２８G）（輸送費１０００G）", holyWaterCounter},
    {"Command6", labelOf(Saved::MedicineBoxes), 98, 3000, 500, "いくつ買いますか？（一品９８G）（輸送費３０００G）", untouchedCounter},
};

// The quantity typed; nothing when the player cancels or types no number.
std::optional<double> askQuantity(engine::Game& game, const Order& order) {
    const std::string answer = game.inputBox(order.prompt, "仕入れ");
    if (answer.empty()) return std::nullopt;
    const std::optional<double> quantity = readTypedQuantity(answer);
    if (!quantity) game.messageBox(kTypeANumber);
    return quantity;
}

void placeOrder(engine::Game& game, const Order& order) {
    ShopState shop(game);
    order.switchCounter(shop.screen);
    if (!(shop.money.number() > order.opensAbove)) return;
    const std::optional<double> quantity = askQuantity(game, order);
    if (!quantity) return;
    if (*quantity > (shop.money.number() - order.shippingFee) / order.unitPrice) {
        game.messageBox("予算が足りそうにない");
        return;
    }
    engine::Label stock = shop.screen.label(order.stock);
    showPicture(shop.screen, "syoh", true);
    ShopState::add(shop.money, -*quantity * order.unitPrice);
    ShopState::add(stock, *quantity);
    ShopState::add(shop.money, -order.shippingFee);
}

// 警備強化: guards for 500 G bring the security level up to 100.
void strengthenSecurity(engine::Game& game) {
    ShopState shop(game);
    hideSix(shop.screen);
    if (shop.security.number() == 100) {
        game.messageBox("今は必要ないと思うなー");
        return;
    }
    if (shop.money.number() < 500) {
        game.messageBox("資金がありません（５００G）");
        return;
    }
    ShopState::add(shop.money, -500);
    shop.security.setWhole(100);
    shop.say(kSecuredLine, "t1");
    showPicture(shop.screen, "tp", true);
    showPicture(shop.screen, "bp", false);
    showPicture(shop.screen, "sp", false);
}

// 宣伝する: 3000 G for ten more customers a day, fewer once the shop is
// well known.
void advertise(engine::Game& game) {
    ShopState shop(game);
    if (shop.step.number() > kFreeModeAbove) applyBusinessOnlyView(game);
    if (shop.money.number() < 3000) {
        game.messageBox("資金がありません（３０００G）");
        return;
    }
    ShopState::add(shop.money, -3000);
    ShopState::add(shop.popularity, 10);
    if (shop.popularity.number() > 500) ShopState::add(shop.popularity, -5);
    if (shop.popularity.number() > 700) ShopState::add(shop.popularity, -3);
    if (shop.popularity.number() > 900) ShopState::add(shop.popularity, -1);
}

void showAfterword(engine::Game& game) {
    game.messageBox(std::string(kAfterwordFirst));
    game.messageBox(std::string(kAfterwordSecond));
}

}  // namespace

void installStocking(engine::Game& game) {
    for (const Order& order : kOrders)
        game.onClick("F2", order.button, [&order](engine::Game& g) { placeOrder(g, order); });
    game.onClick("F2", "Command1", strengthenSecurity);
    game.onClick("F2", "toks", advertise);
    game.onClick("F2", "kahok", showAfterword);
}

}  // namespace shop
