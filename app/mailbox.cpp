/*
 * Writes code to label oh on F2 for the shop mailbox or on F1 otherwise, then shows frmMain.
 */
#include "app/mailbox.h"

#include "app/game.h"

namespace app {

void postRequest(Game& game, Mailbox mailbox, int code) {
    game.screen(mailbox == Mailbox::Shop ? "F2" : "F1").label("oh").setWhole(code);
    game.show("frmMain");
}

}  // namespace app
