#include "game/bonus/stage.h"

namespace bonus {

Stage::Stage(engine::Game& game)
    : screen(game.screen("F1")),
      step(screen.label("tks")),
      money(screen.label("kane")),
      mode(screen.label("uik")),
      obstacle(screen.label("mn")),
      roll(screen.label("kbk")),
      animal(screen.label("sak")),
      walk(screen.label("suz")),
      action(screen.label("tdz")),
      story(screen.label("sr")),
      gauge(screen.label("paw")),
      sky(screen.label("hai")),
      walker(screen.picture("syup")),
      walkerBehind(screen.picture("syonp")),
      slashing(screen.picture("ksup")),
      reading(screen.picture("rsup")),
      timer(screen.timer("Timer1")) {}

}  // namespace bonus
