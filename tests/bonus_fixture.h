// The bonus game on the fake platform, with short ways to set a scene up
// and look at F1: a loaded game at any step, captions, positions, ticks.
#pragma once

#include <string>

#include "support/test_game.h"

namespace testing_support {

struct BonusGame : TestGame {
    engine::Screen& f1() { return screen("F1"); }
    std::string at(const char* label) { return caption("F1", label); }
    void set(const char* label, const std::string& caption) { f1().label(label).setCaption(caption); }
    int left(const char* picture) { return f1().picture(picture).left(); }
    int top(const char* picture) { return f1().picture(picture).top(); }
    bool shown(const char* widget) { return f1().widget(widget).visible(); }
    int power() { return f1().label("paw").width(); }
    int interval() { return f1().timer("Timer1").interval(); }
    void click(const char* widget) { game->click("F1", widget); }
    void tick(int n = 1) { wait(100 * static_cast<std::uint64_t>(n)); }

    void saveFile(const std::string& bytes) { saves.files["ヨミネ.dat"] = bytes; }
    // LOAD of a save holding this step and money; travel starts at once.
    void loadAt(const std::string& step, const std::string& money = "0") {
        saveFile("\"" + step + "\",\"" + money + "\",\"1\"\r\n");
        click("C2");
    }
    // Ticks until the picture stands at that Left (at most a leg's worth).
    bool tickUntilLeft(const char* picture, int left) {
        for (int i = 0; i < 200 && !game->ended(); ++i) {
            if (this->left(picture) == left) return true;
            tick();
        }
        return false;
    }
};

}  // namespace testing_support
