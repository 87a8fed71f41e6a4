// START and LOAD on the title screen. Both put the title away for good; the
// bonus game then plays on the same screen.
#include "game/bonus/entry.h"

#include "content/music_requests.h"
#include "content/texts.h"
#include "engine/caption_value.h"
#include "engine/game.h"
#include "engine/widget_id.h"
#include "game/bonus/save_file.h"
#include "game/bonus/stage.h"
#include "game/bonus/story_table.h"
#include "game/music/mailbox.h"
#include "ui/title.h"

namespace bonus {
namespace {

void putTheTitleAway(engine::ScreenRef<ui::TitleScreen> f1) {
    engine::hideAll(f1, ui::title::C1, ui::title::C2, ui::title::c02, ui::title::C01, ui::title::c03, ui::title::c3,
                 ui::title::Command5);
}

}  // namespace

void startBonusGame(engine::Game& game) {
    music::postRequest(game, content::BonusMusic::Gr5);
    Stage s(game);
    ui::title::sp(s.screen).setLeft(kParked);
    putTheTitleAway(s.screen);
    s.story.setCaption(content::words(kPrologueOpening));
    s.step.setNumber(2);
}

void loadBonusGame(engine::Game& game) {
    // The whole file is read and checked before anything changes.
    const std::optional<std::string> bytes = game.saveFiles().read(kSaveName);
    if (!bytes) {
        game.messageBox(std::string(content::words(text::message_bonus_save_missing)));
        return;
    }
    const std::optional<SavedGame> saved = decodeSave(*bytes);
    if (!saved) {
        game.messageBox(std::string(content::words(text::message_bonus_save_damaged)));
        return;
    }

    Stage s(game);
    s.step.setCaption(saved->step);
    s.money.setCaption(saved->money);
    ui::title::sys(s.screen).setWhole(saved->kept);
    s.sky.setVisible(true);
    putTheTitleAway(s.screen);
    const double stepAhead = s.step.number() + 1;  // only for the two tests below

    ui::title::kip(s.screen).setVisible(true);
    s.obstacle.setNumber(0);
    s.mode.setNumber(kTravelling);
    ui::title::iwa(s.screen).setVisible(true);
    ui::title::Command4(s.screen).setVisible(true);
    ui::title::Command2(s.screen).setVisible(true);
    ui::title::sp(s.screen).setLeft(kParked);
    if (stepAhead > 20) ui::title::Command3(s.screen).setVisible(true);
    if (stepAhead > 90) ui::title::hap(s.screen).setVisible(true);
}

}  // namespace bonus
