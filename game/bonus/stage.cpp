/*
 * Builds a Stage by looking up each bonus widget on the title screen once. This works because
 * screen is declared before every other member and members initialise in declaration order, so
 * each later lookup finds it already set.
 */
#include "game/bonus/stage.h"

namespace bonus {

Stage::Stage(engine::Game& game)
    : screen(ui::title::screen(game)),
      step(ui::title::tks(screen)),
      money(ui::title::kane(screen)),
      mode(ui::title::uik(screen)),
      obstacle(ui::title::mn(screen)),
      roll(ui::title::kbk(screen)),
      animal(ui::title::sak(screen)),
      walk(ui::title::suz(screen)),
      action(ui::title::tdz(screen)),
      story(ui::title::sr(screen)),
      gauge(ui::title::paw(screen)),
      sky(ui::title::hai(screen)),
      walker(ui::title::syup(screen)),
      walkerBehind(ui::title::syonp(screen)),
      slashing(ui::title::ksup(screen)),
      reading(ui::title::rsup(screen)),
      timer(ui::title::Timer1(screen)) {}

}  // namespace bonus
