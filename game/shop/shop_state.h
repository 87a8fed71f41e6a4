// The shop's state: the caption values of the shop screen F2 by their
// meaning, and the step-counter thresholds that tell the game's mode.
#pragma once

#include <array>
#include <cstddef>

#include "engine/game.h"

namespace shop {

// Tests on the step counter `itks`; every mode test uses one of these.
inline constexpr double kFreeModeAbove = 9990;    // the business-only view is enforced
inline constexpr double kStoryModeBelow = 9990;   // the calendar opens scenes
inline constexpr double kTownGrowsAbove = 9900;   // the town pictures are shown
inline constexpr double kFreeEventsAbove = 9998;  // medicine boxes on day 30, the slime thief after 180
inline constexpr double kCastleStep = 300;        // the slime thief replaces the first thief after it
inline constexpr double kCastleLeavesAtStep = 516;  // the story step that takes the castle away
inline constexpr double kLastStoryStep = 549;       // the ending, which repeats

// The values a saved game keeps, in the save file's order: the label of the
// shop screen that holds each, and what the player calls it in messages.
enum class Saved { Day, Step, Herbs, MedicineBoxes, HolyWater, Security, Money, Popularity };
struct SavedLabel {
    Saved value;
    const char* label;
    const char* playerName;
};
inline constexpr std::array<SavedLabel, 8> kSavedLabels = {{
    {Saved::Day, "tks", "日数"},
    {Saved::Step, "itks", "ストーリーの進み具合"},
    {Saved::Herbs, "sys", "薬草"},
    {Saved::MedicineBoxes, "sd", "薬箱"},
    {Saved::HolyWater, "bd", "聖水"},
    {Saved::Security, "td", "警備"},
    {Saved::Money, "kane", "資金"},
    {Saved::Popularity, "nink", "人気度"},
}};
constexpr bool savedLabelsInOrder() {
    for (std::size_t i = 0; i < kSavedLabels.size(); ++i)
        if (static_cast<std::size_t>(kSavedLabels[i].value) != i) return false;
    return true;
}
static_assert(savedLabelsInOrder(), "kSavedLabels lists the values in the order of Saved");
constexpr const char* labelOf(Saved value) { return kSavedLabels[static_cast<std::size_t>(value)].label; }

// Handles to the shop's labels, resolved once per handler. Each read goes
// to the caption afresh, so later steps see what earlier steps wrote.
struct ShopState {
    explicit ShopState(engine::Game& game)
        : screen(game.screen("F2")),
          day(screen.label(labelOf(Saved::Day))),
          step(screen.label(labelOf(Saved::Step))),
          money(screen.label(labelOf(Saved::Money))),
          popularity(screen.label(labelOf(Saved::Popularity))),
          herbs(screen.label(labelOf(Saved::Herbs))),
          holyWater(screen.label(labelOf(Saved::HolyWater))),
          medicineBoxes(screen.label(labelOf(Saved::MedicineBoxes))),
          security(screen.label(labelOf(Saved::Security))),
          salesFigure(screen.label("rks")),
          dayRoll(screen.label("kbk")),
          securityWornOn(screen.label("kbkk")),
          line(screen.label("li")),
          face(screen.picture("fa")) {}

    engine::Screen& screen;
    engine::Label day, step, money, popularity, herbs, holyWater, medicineBoxes, security, salesFigure, dayRoll,
        securityWornOn, line;
    engine::Picture face;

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
    static void add(engine::Label& label, double amount) { label.setNumber(label.number() + amount); }
};

}  // namespace shop
