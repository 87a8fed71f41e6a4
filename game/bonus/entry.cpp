// START and LOAD on the title screen. Both put the title away for good; the
// bonus game then plays on the same screen.
#include "game/bonus/entry.h"

#include "engine/caption_value.h"
#include "engine/game.h"
#include "content/music_requests.h"
#include "game/bonus/save_file.h"
#include "game/bonus/stage.h"
#include "game/bonus/story_table.h"

namespace bonus {
namespace {

void putTheTitleAway(engine::Screen& f1) {
    for (const char* name : {"C1", "C2", "c02", "C01", "c03", "c3", "Command5"}) f1.widget(name).setVisible(false);
}

}  // namespace

void startBonusGame(engine::Game& game) {
    content::postRequest(game, content::BonusMusic::Gr5);
    Stage s(game);
    s.screen.picture("sp").setLeft(kParked);
    putTheTitleAway(s.screen);
    s.story.setCaption(kPrologueOpening);
    s.step.setNumber(2);
}

void loadBonusGame(engine::Game& game) {
    // The whole file is read and checked before anything changes.
    const std::optional<std::string> bytes = game.saveFiles().read(kSaveName);
    if (!bytes) {
        game.messageBox("セーブデータ「ヨミネ」が見つからないか、読み込めません。");
        return;
    }
    const std::optional<SavedGame> saved = decodeSave(*bytes);
    if (!saved) {
        game.messageBox("セーブデータ「ヨミネ」が壊れているため、ロードできません。");
        return;
    }

    Stage s(game);
    s.step.setCaption(saved->step);
    s.money.setCaption(saved->money);
    s.screen.label("sys").setWhole(saved->kept);
    s.sky.setVisible(true);
    putTheTitleAway(s.screen);
    const double stepAhead = s.step.number() + 1;  // only for the two tests below

    s.screen.picture("kip").setVisible(true);
    s.obstacle.setNumber(0);
    s.mode.setNumber(kTravelling);
    s.screen.picture("iwa").setVisible(true);
    s.screen.button("Command4").setVisible(true);
    s.screen.button("Command2").setVisible(true);
    s.screen.picture("sp").setLeft(kParked);
    if (stepAhead > 20) s.screen.button("Command3").setVisible(true);
    if (stepAhead > 90) s.screen.picture("hap").setVisible(true);
}

}  // namespace bonus
