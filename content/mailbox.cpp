/*
 * Posts a music request by writing its code into the chosen game's oh label, then showing frmMain.
 */
#include "content/mailbox.h"

#include "engine/game.h"
#include "content/music_requests.h"

namespace content {

void postRequest(Game& game, Mailbox mailbox, int code) {
    game.screen(mailbox == Mailbox::Shop ? "F2" : "F1").label("oh").setWhole(code);
    game.show("frmMain");
}

// ShopMusic::Kessen writes 4 into F2's oh, whereas BonusMusic::Kessen writes 7 into F1's.
void postRequest(Game& game, ShopMusic request) { postRequest(game, Mailbox::Shop, static_cast<int>(request)); }

void postRequest(Game& game, BonusMusic request) { postRequest(game, Mailbox::Bonus, static_cast<int>(request)); }

}  // namespace content
