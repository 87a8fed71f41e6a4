// A player who takes a story-mode shop game from START１ to the ending:
// between business days he hires the guards and keeps the shelves stocked
// when he has the money; whenever a scene opens he presses ▼ until the
// shop can open again or the story is over. He writes down what he does as
// a replay script, so the real program can play the same game headless.
// Used by the whole-story scenario and its benchmark.
#pragma once

#include <algorithm>
#include <cmath>
#include <string>

#include "support/test_game.h"

namespace testing_support {

struct PlayStyle {
    const char* trick = nullptr;  // a title-screen trick clicked first (F1 widget), or none
    bool restock = true;          // keep the shelves filled
    std::uint64_t msBetweenClicks = 0;  // virtual time that passes before each click
};

class StoryPlayer {
public:
    StoryPlayer(TestGame& t, PlayStyle style) : t_(t), style_(style) {}

    // Plays to the ending; returns the number of business days run.
    int playToTheEnd() {
        if (style_.trick) click("F1", style_.trick);
        click("F1", "C01");
        pressThroughScene();
        int days = 0;
        while (!theEnd() && days < 400) {
            prepareTheShop();
            click("F2", "Command4");
            ++days;
            pressThroughScene();
        }
        return days;
    }

    bool theEnd() { return number("itks") == 549 && anyEndingShown(); }

    // What he did, as a replay script (message boxes answered OK).
    const std::string& script() const { return script_; }

private:
    engine::Screen& shop() { return t_.screen("F2"); }
    double number(const char* label) { return shop().label(label).number(); }
    bool shown(const char* widget) { return shop().widget(widget).visible(); }
    bool anyEndingShown() { return shown("ed1") || shown("ed2") || shown("ed3"); }

    void click(const char* screen, const char* widget) {
        if (style_.msBetweenClicks) {
            t_.wait(style_.msBetweenClicks);
            script_ += "wait " + std::to_string(style_.msBetweenClicks) + "\n";
        }
        t_.game->click(screen, widget);
        script_ += std::string("click ") + screen + "." + widget + "\n";
    }

    // ▼ until business can go on, or the ending is on the screen.
    void pressThroughScene() {
        for (int presses = 0; presses < 100 && !shown("Command4") && !theEnd(); ++presses) click("F2", "Command8");
    }

    // Fills a shelf up to a day's demand, with at most the given budget.
    // Every shelf must hold something when the day opens, or nothing sells;
    // what the customers take beyond the stock is charged back at the
    // selling price, so only what was bought beforehand earns a margin.
    void order(const char* button, const char* stock, double demand, double budget, double price, double fee,
               double opensAbove) {
        const double money = number("kane"), onShelf = number(stock);
        if (!shown(button) || onShelf >= demand || money <= opensAbove) return;
        const double mustHave = onShelf < 1 ? 1 - onShelf : 0;
        const double wanted = std::max(mustHave, std::min(demand - onShelf, std::floor((budget - fee) / price)));
        const double quantity = std::min(wanted, std::floor((money - fee) / price));
        if (quantity < 1) return;
        const std::string typed = std::to_string(static_cast<long long>(quantity));
        t_.dialogs.typed.push_back(typed);
        script_ += "input " + typed + "\n";
        click("F2", button);
    }

    void prepareTheShop() {
        if (number("td") < 30 && number("kane") >= 500) click("F2", "Command1");
        if (style_.restock) {
            const double customers = number("nink") + 10;
            const double money = number("kane");
            const bool boxes = shown("Command6");
            order("Command3", "sys", customers, money * 0.2, 9, 500, 500);
            order("Command2", "bd", customers, money * (boxes ? 0.3 : 0.7), 28, 1000, 1000);
            order("Command6", "sd", customers, money * 0.4, 98, 3000, 500);
        }
    }

    TestGame& t_;
    PlayStyle style_;
    std::string script_ = "autoanswer on\n";
};

// The ending picture that money and popularity call for.
inline std::string endingFor(double money, double popularity) {
    const bool rich = money > 200000, poor = money < 200000;
    const bool popular = popularity > 1000, unpopular = popularity < 1000;
    if ((rich && unpopular) || (poor && popular)) return "ed2";
    if (rich && popular) return "ed1";
    return "ed3";
}

}  // namespace testing_support
