// Orders of stock, security, advertising and the afterword, from C++.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "content/texts.h"
#include "game/shop/stocking.h"
#include "game/shop/typed_quantity.h"
#include "shop_fixture.h"

using shop_testing::ShopGame;

namespace {
// The prompt each order button shows. kOverBudget is the second box when the cost exceeds the
// money. kTypeANumber is the second box for any quantity that is not a whole number of at least
// one.
const std::string kHerbPrompt = "いくつ買いますか？（一品9G）（輸送費５００G）";
const std::string kHolyWaterPrompt = "いくつ買いますか？（一品２８G）（輸送費１０００G）";
const std::string kMedicinePrompt = "いくつ買いますか？（一品９８G）（輸送費３０００G）";
const std::string kOverBudget = "予算が足りそうにない";
const std::string kTypeANumber = "個数は１以上の整数で入力してください。";
}  // namespace

// Accepted: plain or full-width digits, a plus sign, surrounding ASCII or full-width spaces,
// exponents, and decimals whose value is whole (1e3 gives 1000, 2.0 gives 2). Refused: zero in any
// form including -0, negatives, fractions, a bare sign or point, inf and NaN, 1e999, grouping
// commas, kanji numerals and blank text.
TEST(TypedQuantity, WholeNumbersOfAtLeastOneInPlainOrFullWidthFormsOnly) {
    const struct {
        const char* typed;
        std::optional<double> quantity;
    } cases[] = {
        {"166", 166},     {"１６６", 166},  {"１０", 10},     {"1", 1},         {"＋３", 3},
        {" 12 ", 12},     {"　１２　", 12}, {"1e3", 1000},    {"2.0", 2},       {"２．０", 2},
        {"２.５", {}},    {"２．５", {}},   {"1.5", {}},      {"0.999", {}},    {"-10", {}},
        {"－１０", {}},   {"-1000", {}},    {"-5", {}},       {"－５", {}},     {"0", {}},
        {"０", {}},       {"-0", {}},       {"abc", {}},      {"12abc", {}},    {"+", {}},
        {"-", {}},        {"－", {}},       {".", {}},        {"inf", {}},      {"-inf", {}},
        {"NaN", {}},      {"1e999", {}},    {"-1e999", {}},   {"１,０００", {}}, {"十", {}},
        {" ", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(shop::readTypedQuantity(c.typed), c.quantity) << c.typed;
}

// Cost is quantity times unit price plus shipping, compared with kane. 166 herbs cost 166×9+500 =
// 1994, leaving 6 of 2000 and raising sys from 500 to 666. 167 cost 2003 and get the over-budget
// box. Holy water 71×28+1000 = 2988 leaves 12 of 3000, and medicine 10×98+3000 = 3980 leaves 20 of
// 4000. Empty typed text is a cancel: no second box, no change.
TEST(Orders, CostUnitsAndShippingAndAddTheQuantity) {
    const struct {
        const char* button;
        const char* money;
        std::vector<std::string> typed;  // empty: no box expected
        const char* stockLabel;
        const char* moneyAfter;
        const char* stockAfter;
        std::vector<std::string> boxes;
    } cases[] = {
        {"Command3", "2000", {"166"}, "sys", "6", "666", {kHerbPrompt}},
        {"Command3", "2000", {"167"}, "sys", "2000", "500", {kHerbPrompt, kOverBudget}},
        {"Command3", "2000", {"１６６"}, "sys", "6", "666", {kHerbPrompt}},
        {"Command3", "2000", {"2.5"}, "sys", "2000", "500", {kHerbPrompt, kTypeANumber}},
        {"Command3", "2000", {"0"}, "sys", "2000", "500", {kHerbPrompt, kTypeANumber}},
        {"Command3", "2000", {"-10"}, "sys", "2000", "500", {kHerbPrompt, kTypeANumber}},
        {"Command3", "2000", {"-1000"}, "sys", "2000", "500", {kHerbPrompt, kTypeANumber}},
        {"Command3", "2000", {"1e3"}, "sys", "2000", "500", {kHerbPrompt, kOverBudget}},
        {"Command3", "2000", {""}, "sys", "2000", "500", {kHerbPrompt}},     // Cancel
        {"Command3", "2000", {"abc"}, "sys", "2000", "500", {kHerbPrompt, kTypeANumber}},
        {"Command3", "2000", {"inf"}, "sys", "2000", "500", {kHerbPrompt, kTypeANumber}},
        {"Command3", "500", {}, "sys", "500", "500", {}},  // silent: money must be above 500
        // Refused before the budget is looked at: no over-budget box for 0.
        {"Command3", "500.5", {"0"}, "sys", "500.5", "500", {kHerbPrompt, kTypeANumber}},
        {"Command2", "1000", {}, "bd", "1000", "500", {}},
        {"Command2", "3000", {"71"}, "bd", "12", "571", {kHolyWaterPrompt}},
        {"Command2", "3000", {"72"}, "bd", "3000", "500", {kHolyWaterPrompt, kOverBudget}},
        {"Command6", "1000", {"1"}, "sd", "1000", "0", {kMedicinePrompt, kOverBudget}},
        {"Command6", "500", {}, "sd", "500", "0", {}},
        {"Command6", "4000", {"10"}, "sd", "20", "10", {kMedicinePrompt}},
    };
    for (const auto& c : cases) {
        ShopGame g;
        // Command6 is made visible first so its orders can be clicked in every row.
        g.shop().button("Command6").setVisible(true);
        g.set({{"kane", c.money}});
        g.t.dialogs.typed.assign(c.typed.begin(), c.typed.end());
        g.click(c.button);
        const std::string what = std::string(c.button) + " " + c.money + " " + (c.typed.empty() ? "-" : c.typed[0]);
        EXPECT_EQ(g["kane"], c.moneyAfter) << what;
        EXPECT_EQ(g[c.stockLabel], c.stockAfter) << what;
        EXPECT_EQ(g.boxes(), c.boxes) << what;
        // syoh must be shown exactly when kane changed, that is, only after an order went through.
        EXPECT_EQ(g.shown("syoh"), c.moneyAfter != std::string(c.money)) << what;
    }
}

// Each order button shows its own picture and hides the previous one: Command3 shows bp over th,
// Command2 shows sp over bp, and Command1 shows tp over sp.
TEST(Orders, SwitchTheCounterPictures) {
    ShopGame g;
    g.shop().picture("th").setVisible(true);
    g.click("Command3");  // too little money does not stop the switch
    g.set({{"kane", "100"}});
    EXPECT_TRUE(g.shown("bp"));
    EXPECT_FALSE(g.shown("th"));
    g.click("Command2");
    EXPECT_TRUE(g.shown("sp"));
    EXPECT_FALSE(g.shown("bp"));
    g.set({{"kane", "600"}});
    g.click("Command1");
    EXPECT_TRUE(g.shown("tp"));
    EXPECT_FALSE(g.shown("sp"));
}

// td below 100 is raised to 100 for 500 taken from kane: 99 with 2000 gives 100 and 1500, and -40
// with 600 gives 100 and 100. At 100 a box refuses. At 499.5 the money is short and nothing
// changes.
TEST(Security, SoldBelowHundredForFiveHundred) {
    const struct {
        const char *security, *money, *securityAfter, *moneyAfter;
        std::vector<std::string> boxes;
    } cases[] = {
        {"99", "2000", "100", "1500", {}},
        {"100", "2000", "100", "2000", {"今は必要ないと思うなー"}},
        {"0", "500", "100", "0", {}},
        {"0", "499.5", "0", "499.5", {"資金がありません（５００G）"}},
        {"-40", "600", "100", "100", {}},
    };
    for (const auto& c : cases) {
        ShopGame g;
        g.set({{"td", c.security}, {"kane", c.money}, {"li", ""}});
        g.click("Command1");
        EXPECT_EQ(g["td"], c.securityAfter) << c.security << " " << c.money;
        EXPECT_EQ(g["kane"], c.moneyAfter) << c.security << " " << c.money;
        EXPECT_EQ(g.boxes(), c.boxes);
        // li is cleared before the click, so the kSecuredLine check cannot pass on a leftover
        // caption.
        EXPECT_EQ(g["li"], c.boxes.empty() ? content::words(shop::kSecuredLine) : "");
        EXPECT_EQ(g.shown("tp"), c.boxes.empty());
    }
}

// Each campaign takes all 3000 of kane and adds to nink by its value before. It adds 10 at 300, 5
// from 495 to 600, 2 from 698 to 800 and 1 from 899. 496 becoming 501 shows the result is not
// capped at 500.
TEST(Advertising, AddsLessTheBetterKnownTheShopIs) {
    const std::pair<const char*, const char*> steps[] = {
        {"300", "310"}, {"495", "500"}, {"496", "501"}, {"600", "605"}, {"698", "700"},
        {"699", "701"}, {"800", "802"}, {"899", "900"}, {"950", "951"},
    };
    for (const auto& [before, after] : steps) {
        ShopGame g;
        g.set({{"nink", before}, {"kane", "3000"}});
        g.click("toks");
        EXPECT_EQ(g["nink"], after) << before;
        EXPECT_EQ(g["kane"], "0");
    }
    ShopGame poor("Command5");  // free mode: the view is applied even when the money is short
    poor.set({{"kane", "2999"}});
    poor.shop().button("Command8").setVisible(true);
    poor.click("toks");
    EXPECT_EQ(poor.boxes(), std::vector<std::string>{"資金がありません（３０００G）"});
    EXPECT_EQ(poor["nink"], "300");
    EXPECT_FALSE(poor.shown("Command8"));
}

TEST(Afterword, ShowsTheTwoTextsInOrder) {
    ShopGame g;
    g.shop().button("kahok").setVisible(true);
    g.click("kahok");
    ASSERT_EQ(g.boxes().size(), 2u);
    EXPECT_EQ(g.boxes()[0], content::words(text::shop_afterword_1));
    EXPECT_EQ(g.boxes()[1], content::words(text::shop_afterword_2));
    // std::string::size counts bytes, so this is a floor on the encoded length of the second text.
    EXPECT_GT(g.boxes()[1].size(), 600u);  // about 230 characters of three bytes
}
