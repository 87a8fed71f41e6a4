// The ▼ button of the bonus game. It restarts the travel tick, then tests
// the rows of the story table in their order, each against the step as it
// stands at that moment: a row that moves the step to one tested further
// down runs that row too, which is how a scene's last line leads straight
// into its chapter start.
#include "game/bonus/story.h"

#include "engine/widget_id.h"
#include "game/bonus/save_file.h"
#include "game/bonus/stage.h"
#include "game/bonus/story_table.h"
#include "ui/title.h"

namespace bonus {
namespace {

// Ready for the next leg: scenery and merchants away, full power, the three
// buttons back, the tick stopped until the player moves; then the save.
void startTheChapter(engine::Game& game, Stage& s) {
    ui::title::ham(s.screen).setVisible(false);
    s.walker.setLeft(s.reading.left());
    engine::hideAll(s.screen, ui::title::tsb, ui::title::tsd, ui::title::tsab, ui::title::tse);
    s.gauge.setWidth(kFullPower);
    s.mode.setNumber(kTravelling);
    engine::showAll(s.screen, ui::title::Command3, ui::title::Command2, ui::title::Command4);
    s.walkerBehind.setVisible(true);
    s.timer.setInterval(0);
    offerToSave(game);
}

void perform(engine::Game& game, Stage& s, const StoryStep& row) {
    if (row.line) s.story.setCaption(*row.line);
    effects::perform(game, s.screen, row.effects);
    s.step.setNumber(row.stepAfter);
    if (row.startsChapter) startTheChapter(game, s);
}

}  // namespace

void nextStoryStep(engine::Game& game) {
    Stage s(game);
    s.timer.setInterval(100);
    effects::walk(
        storySteps(), s.step, [](const StoryStep& row) { return row.step; },
        [&](const StoryStep& row) { perform(game, s, row); });
}

}  // namespace bonus
