// The travel tick, every 100 ms from program start: on the title screen the
// cow crosses and the traveller walks in place; in the bonus game it walks
// him east, settles every obstacle that reaches him, brings the animals,
// sets each chapter's sky and music and opens the arrival scenes. The
// phases run in this order and each reads what the earlier ones wrote.
#include "game/bonus/travel_tick.h"

#include <cmath>

#include "content/music_requests.h"
#include "engine/caption_value.h"
#include "engine/widget_id.h"
#include "game/bonus/stage.h"
#include "game/bonus/travel_tables.h"
#include "game/music/mailbox.h"
#include "ui/shop.h"
#include "ui/title.h"

namespace bonus {
namespace {

// 1. The sky's colour and the chapter's music.
void setChapterMood(engine::Game& game, Stage& s, TravelMemory& memory) {
    for (const ChapterMood& mood : chapterMoods()) {
        if (s.step.number() != mood.step) continue;
        s.sky.setBackground(engine::Colour::rgb(mood.sky));
        if (mood.tune && memory.chapterTuneStep != mood.step) {
            memory.chapterTuneStep = mood.step;
            music::postRequest(game, *mood.tune);
        }
        if (mood.advance) s.addToStep(1);
    }
}

// 3. The merchant's last line: the traveller keeps the axe raised.
void keepTheAxeRaisedForTheMerchant(Stage& s) {
    if (s.step.number() == 25) s.slashing.setVisible(true);
}

// 4. Walking in place: a counter cycling 1, 2, 0 swaps the front frame
// every second tick; from 3 upwards the frames stand still.
void animateTheWalk(Stage& s) {
    if (s.walker.visible() && s.walk.number() == 2) {
        s.walker.setVisible(false);
        s.walk.setNumber(0);
    }
    if (!s.walker.visible() && s.walk.number() == 2) {
        s.walker.setVisible(true);
        s.walk.setNumber(0);
    }
    s.walk.setNumber(s.walk.number() + 1);
}

// 5. Out of power: an empty box, then the end.
void endTheGameWhenPowerIsGone(engine::Game& game, Stage& s) {
    if (s.gauge.width() >= 5000) return;
    game.messageBox("");
    game.endProgram();
}

// 6. Jumps and slashes last ten counted ticks.
void countOutActions(Stage& s) {
    if (s.inTheAir() || s.slashing.visible()) s.action.setNumber(s.action.number() + 1);
    if (s.inTheAir() && s.action.number() == 10) {
        s.action.setNumber(0);
        s.walker.setTop(kGround);
        s.walkerBehind.setVisible(true);
    }
    if (s.slashing.visible() && s.action.number() == 10) {
        s.action.setNumber(0);
        s.slashing.setVisible(false);
    }
}

bool clears(Stage& s, Clearance clearance) {
    switch (clearance) {
        case Clearance::JumpInHouseWindow: return s.inTheAir() && s.walk.number() < 10;
        case Clearance::Jump: return s.inTheAir();
        case Clearance::Slash: return s.slashing.visible();
        case Clearance::None: return true;
    }
    return false;
}

// 7. Every obstacle that reaches the traveller counts one step, cleared or
// not; a cleared one is parked at once so it cannot also be a crash.
void settleObstaclesReachingTheTraveller(Stage& s) {
    for (const ObstacleTest& test : obstacleTests()) {
        engine::Picture obstacle = s.screen->picture(test.obstacle);
        if (!clears(s, test.clearance) || !(s.walker.left() > obstacle.left())) continue;
        s.obstacle.setNumber(0);
        if (test.clearance == Clearance::None)
            s.gauge.setWidth(s.gauge.width() - 1000);
        else
            obstacle.setLeft(kParked);
        s.addToStep(1);
        if (test.resetsWalk) s.walk.setNumber(1);
        s.story.setCaption(test.crash);
    }
}

void moveLeft(engine::Picture picture, int twips) { picture.setLeft(picture.left() - twips); }

// 8. The road moves past the traveller; before step 95 it brings rocks,
// after it houses, at 95 itself neither.
void moveTheObstacles(Stage& s) {
    if (s.mode.number() == kTitleParade) moveLeft(ui::title::sp(s.screen), 300);
    if (s.mode.number() == kTravelling) moveLeft(ui::title::kip(s.screen), 500);
    if (s.mode.number() == kTravelling && s.step.number() < 95) moveLeft(ui::title::iwa(s.screen), 500);
    if (s.mode.number() == kTravelling && s.step.number() > 95) moveLeft(ui::title::hap(s.screen), 500);
}

// 9. The called animal walks; one past the left edge waits off screen.
void walkTheAnimals(Stage& s) {
    for (const Animal& a : animals())
        if (s.animal.number() == a.state) moveLeft(s.screen->picture(a.picture), 300);
    for (const Animal& a : animals()) {
        engine::Picture animal = s.screen->picture(a.picture);
        if (animal.left() >= 0) continue;
        animal.setLeft(kAnimalReset);
        s.animal.setNumber(0);
    }
}

// 10. With nothing under way, roll for the next obstacle.
void drawTheNextObstacle(engine::Game& game, Stage& s) {
    if (s.obstacle.number() != 0) return;
    const float roll = std::floor(game.randomSingle() * 100.0f);
    s.roll.setCaption(engine::singleToText(roll));
    for (std::string_view o : obstacles()) s.screen->picture(o).setLeft(kParked);
    if (s.roll.number() > 49 && s.step.number() < 95) {
        ui::title::iwa(s.screen).setLeft(kObstacleEntry);
        s.obstacle.setNumber(1);
    }
    if (s.roll.number() > 49 && s.step.number() > 95) {
        ui::title::hap(s.screen).setLeft(kObstacleEntry);
        s.obstacle.setNumber(1);
    }
    if (s.roll.number() < 50) {
        ui::title::kip(s.screen).setLeft(kObstacleEntry);
        s.obstacle.setNumber(2);
    }
}

// 11. A called animal comes in at the right edge.
void letTheCalledAnimalIn(Stage& s) {
    for (const Animal& a : animals()) {
        engine::Picture animal = s.screen->picture(a.picture);
        if (s.animal.number() == a.state && animal.left() > kAnimalEntry) animal.setLeft(kAnimalEntry);
    }
}

// 12. At fixed steps an animal is called; the other stops where it stands.
void callTheAnimals(Stage& s) {
    for (const AnimalCall& call : animalCalls())
        if (s.step.number() == call.step) s.animal.setNumber(call.state);
}

// 13. Arrivals halt travel and open a scene.
void arrive(engine::Game& game, Stage& s, const Arrival& scene) {
    s.mode.setNumber(kHalted);
    s.story.setCaption(scene.line);
    if (scene.showsScenery) {
        engine::Picture scenery = ui::title::ham(s.screen);
        scenery.setVisible(true);
        if (!scene.scenery.empty()) scenery.copyPictureFrom(s.screen->picture(scene.scenery));
    }
    if (scene.opensTheInn) {
        engine::Picture inn = ui::title::yad(s.screen);
        inn.setVisible(true);
        inn.copyPictureFrom(ui::shop::tt5(game));
    }
    for (std::string_view name : scene.hide) s.screen->picture(name).setVisible(false);
    for (std::string_view name : scene.show) s.screen->picture(name).setVisible(true);
    if (scene.paysTheGauge) s.money.setNumber(s.money.number() + s.gauge.width());
    if (scene.haltsActions) {
        s.walk.setNumber(5);
        engine::hideAll(s.screen, ui::title::Command2, ui::title::Command3, ui::title::Command4);
    }
    if (scene.stepAfter != 0) s.step.setNumber(scene.stepAfter);
}

void openArrivalScenes(engine::Game& game, Stage& s) {
    for (const Arrival& scene : arrivals())
        if (s.step.number() == scene.step) arrive(game, s, scene);
}

}  // namespace

void travelTick(engine::Game& game, engine::ScreenMemory<TravelMemory>& memory) {
    Stage s(game);
    setChapterMood(game, s, memory.of(*s.screen));
    game.reseedFromClock();
    keepTheAxeRaisedForTheMerchant(s);
    animateTheWalk(s);
    endTheGameWhenPowerIsGone(game, s);
    countOutActions(s);
    settleObstaclesReachingTheTraveller(s);
    moveTheObstacles(s);
    walkTheAnimals(s);
    drawTheNextObstacle(game, s);
    letTheCalledAnimalIn(s);
    callTheAnimals(s);
    openArrivalScenes(game, s);
}

}  // namespace bonus
