// A shop game on the test platform, entered from the title, with its state
// labels set directly and business days run with chosen random draws.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "support/test_game.h"

namespace shop_testing {

// The draw that gives a day roll of k (floor(r × 30) = k).
inline double roll(int k) { return (k + 0.5) / 30; }
// The draw that gives `buyers` herb buyers out of a popularity.
inline double herbBuyers(int buyers, double popularity) { return (buyers + 0.5) / popularity; }

struct ShopGame {
    testing_support::TestGame t;

    // "C01" is START１ (story mode), "Command5" START２ (free mode).
    explicit ShopGame(const char* start = "C01") {
        t.wait(20);
        t.game->click("F1", start);
    }
    engine::Screen& shop() { return t.screen("F2"); }
    ShopGame& set(std::initializer_list<std::pair<const char*, const char*>> captions) {
        for (const auto& [label, caption] : captions) shop().label(label).setCaption(caption);
        return *this;
    }
    std::string operator[](const char* label) { return shop().label(label).caption(); }
    bool shown(const char* widget) { return shop().widget(widget).visible(); }
    const std::vector<std::string>& boxes() const { return t.dialogs.shown; }

    // One click of 営業開始 with the given random draws queued first.
    void businessDay(std::initializer_list<double> draws = {}) {
        t.random.queued.assign(draws.begin(), draws.end());
        shop().button("Command4").setVisible(true);
        t.game->click("F2", "Command4");
    }
    void click(const char* widget) { t.game->click("F2", widget); }
};

}  // namespace shop_testing
