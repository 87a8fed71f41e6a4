// The shop's state: the caption values of the shop screen F2 by their
// meaning, and the step-counter thresholds that tell the game's mode.
#pragma once

#include "app/game.h"

namespace shop {

// Tests on the step counter `itks`; every mode test uses one of these.
inline constexpr double kFreeModeAbove = 9990;    // the business-only view is enforced
inline constexpr double kStoryModeBelow = 9990;   // the calendar opens scenes
inline constexpr double kTownGrowsAbove = 9900;   // the town pictures are shown
inline constexpr double kFreeEventsAbove = 9998;  // medicine boxes on day 30, the slime thief after 180
inline constexpr double kCastleStep = 300;        // the slime thief replaces the first thief after it
inline constexpr double kCastleLeavesAtStep = 516;  // the story step that takes the castle away
inline constexpr double kLastStoryStep = 549;       // the ending, which repeats

// Handles to the shop's labels, resolved once per handler. Each read goes
// to the caption afresh, so later steps see what earlier steps wrote.
struct ShopState {
    explicit ShopState(app::Game& game)
        : screen(game.screen("F2")),
          day(screen.label("tks")),
          step(screen.label("itks")),
          money(screen.label("kane")),
          popularity(screen.label("nink")),
          herbs(screen.label("sys")),
          holyWater(screen.label("bd")),
          medicineBoxes(screen.label("sd")),
          security(screen.label("td")),
          salesFigure(screen.label("rks")),
          dayRoll(screen.label("kbk")),
          securityWornOn(screen.label("kbkk")),
          line(screen.label("li")),
          face(screen.picture("fa")) {}

    app::Screen& screen;
    app::Label day, step, money, popularity, herbs, holyWater, medicineBoxes, security, salesFigure, dayRoll,
        securityWornOn, line;
    app::Picture face;

    // The dialogue line with the face of a gallery picture (t1, t2, ...).
    void say(const char* text, const char* galleryFace) {
        line.setCaption(text);
        face.copyPictureFrom(screen.picture(galleryFace));
    }
    // The medicine boxes on the shelf: their stock, its caption and their order button.
    void showMedicineBoxes() {
        medicineBoxes.setVisible(true);
        screen.label("Label6").setVisible(true);
        screen.button("Command6").setVisible(true);
    }
    // Adds to a caption value, in doubles, as every step of the shop does.
    static void add(app::Label& label, double amount) { label.setNumber(label.number() + amount); }
};

}  // namespace shop
