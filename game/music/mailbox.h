// How the games ask the music controller for a track: they write a request
// code into the mailbox label on their own screen and show the controller's
// screen; its next tick serves the code. The games post the named requests
// of music_requests.h; the bare code is the mailbox's own form.
#pragma once

#include "content/music_requests.h"

namespace engine {
class Game;
}  // namespace engine

namespace music {

using engine::Game;

enum class Mailbox { Shop, Bonus };  // oh on F2, oh on F1

void postRequest(Game& game, Mailbox mailbox, int code);
void postRequest(Game& game, content::ShopMusic request);
void postRequest(Game& game, content::BonusMusic request);

}  // namespace music
