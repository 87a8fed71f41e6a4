/*
 * Posts a music request: the code goes into the oh label of the shop or title screen, then the
 * music screen is shown so the controller serves it.
 */
#include "game/music/mailbox.h"

#include "engine/game.h"
#include "engine/widget_id.h"
#include "ui/music.h"
#include "ui/shop.h"
#include "ui/title.h"

namespace music {

using content::BonusMusic;
using content::ShopMusic;

void postRequest(Game& game, Mailbox mailbox, int code) {
    (mailbox == Mailbox::Shop ? ui::shop::oh(game) : ui::title::oh(game)).setWhole(code);
    show(game, ui::music::screen);
}

// The named requests travel as their integer codes.
void postRequest(Game& game, ShopMusic request) { postRequest(game, Mailbox::Shop, static_cast<int>(request)); }

void postRequest(Game& game, BonusMusic request) { postRequest(game, Mailbox::Bonus, static_cast<int>(request)); }

}  // namespace music
