// The traveller's actions. A click only strikes a pose or settles an
// animal; the travel tick counts the pose out and judges the obstacles.
#include "game/bonus/actions.h"

#include "content/texts.h"
#include "engine/widget_id.h"
#include "game/bonus/stage.h"
#include "ui/title.h"

namespace bonus {

// 跳ぶ: up into the air, unless the axe is down. Pressed again in the air it
// only reopens the window for clearing a house.
void jump(engine::Game& game) {
    Stage s(game);
    s.timer.setInterval(100);
    if (s.slashing.visible()) return;
    s.walker.setTop(kJumpHeight);
    s.walkerBehind.setVisible(false);
    s.walker.setVisible(true);
    s.walk.setNumber(5);
}

// 斬る: the axe comes down, only with both feet on the ground.
void slash(engine::Game& game) {
    Stage s(game);
    s.timer.setInterval(100);
    if (s.walker.top() > 4500) s.slashing.setVisible(true);
}

// 食す: a cow in reach restores power; the demon cow in reach takes it.
void eat(engine::Game& game) {
    Stage s(game);
    engine::Picture cow = ui::title::sp(s.screen);
    if (cow.left() < 500) {
        s.animal.setNumber(0);
        cow.setLeft(kAnimalReset);
        s.gauge.setWidth(s.gauge.width() + 1000);
        s.story.setCaption(content::words(text::bonus_line_recovered));
    }
    engine::Picture demonCow = ui::title::gsp(s.screen);
    if (demonCow.left() < 500) {
        s.animal.setNumber(0);
        demonCow.setLeft(kAnimalReset);
        s.gauge.setWidth(s.gauge.width() - 1000);
        s.story.setCaption(content::words(text::bonus_line_nearly_eaten));
    }
}

}  // namespace bonus
