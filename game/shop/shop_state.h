// The shop's state: the caption values of the shop screen F2 by their
// meaning, and the step-counter thresholds that tell the game's mode.
#pragma once

#include <array>
#include <cstddef>

#include "content/texts.h"
#include "engine/game.h"
#include "engine/widget_id.h"
#include "ui/shop.h"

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
    engine::LabelId<ui::ShopScreen> label;
    text::TextId playerName;
};
inline constexpr std::array<SavedLabel, 8> kSavedLabels = {{
    {Saved::Day, ui::shop::tks, text::shop_saved_name_day},
    {Saved::Step, ui::shop::itks, text::shop_saved_name_step},
    {Saved::Herbs, ui::shop::sys, text::shop_saved_name_herbs},
    {Saved::MedicineBoxes, ui::shop::sd, text::shop_saved_name_medicine_boxes},
    {Saved::HolyWater, ui::shop::bd, text::shop_saved_name_holy_water},
    {Saved::Security, ui::shop::td, text::shop_saved_name_security},
    {Saved::Money, ui::shop::kane, text::shop_saved_name_money},
    {Saved::Popularity, ui::shop::nink, text::shop_saved_name_popularity},
}};
constexpr bool savedLabelsInOrder() {
    for (std::size_t i = 0; i < kSavedLabels.size(); ++i)
        if (static_cast<std::size_t>(kSavedLabels[i].value) != i) return false;
    return true;
}
static_assert(savedLabelsInOrder(), "kSavedLabels lists the values in the order of Saved");
constexpr engine::LabelId<ui::ShopScreen> labelOf(Saved value) {
    return kSavedLabels[static_cast<std::size_t>(value)].label;
}

// Handles to the shop's labels, resolved once per handler. Each read goes
// to the caption afresh, so later steps see what earlier steps wrote.
struct ShopState {
    explicit ShopState(engine::Game& game)
        : screen(ui::shop::screen(game)),
          day(labelOf(Saved::Day)(screen)),
          step(labelOf(Saved::Step)(screen)),
          money(labelOf(Saved::Money)(screen)),
          popularity(labelOf(Saved::Popularity)(screen)),
          herbs(labelOf(Saved::Herbs)(screen)),
          holyWater(labelOf(Saved::HolyWater)(screen)),
          medicineBoxes(labelOf(Saved::MedicineBoxes)(screen)),
          security(labelOf(Saved::Security)(screen)),
          salesFigure(ui::shop::rks(screen)),
          dayRoll(ui::shop::kbk(screen)),
          securityWornOn(ui::shop::kbkk(screen)),
          line(ui::shop::li(screen)),
          face(ui::shop::fa(screen)) {}

    engine::ScreenRef<ui::ShopScreen> screen;
    engine::Label day, step, money, popularity, herbs, holyWater, medicineBoxes, security, salesFigure, dayRoll,
        securityWornOn, line;
    engine::Picture face;

    // The dialogue line with the face of a gallery picture (t1, t2, ...),
    // named by a handler or by a table of lines.
    void say(text::TextId text, engine::PictureId<ui::ShopScreen> galleryFace) {
        line.setCaption(content::words(text));
        face.copyPictureFrom(galleryFace(screen));
    }
    void say(text::TextId text, const char* galleryFace) {
        line.setCaption(content::words(text));
        face.copyPictureFrom(screen->picture(galleryFace));
    }
    // The medicine boxes on the shelf: their stock, its caption and their order button.
    void showMedicineBoxes() {
        medicineBoxes.setVisible(true);
        ui::shop::Label6(screen).setVisible(true);
        ui::shop::Command6(screen).setVisible(true);
    }
    // Adds to a caption value, in doubles, as every step of the shop does.
    static void add(engine::Label& label, double amount) { label.setNumber(label.number() + amount); }
};

}  // namespace shop
