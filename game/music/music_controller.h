// The music controller on its hidden screen frmMain: it plays the start-up
// track when it is created, serves the request codes the games post into
// their mailboxes, restarts the start-up track when a track has run its
// loop length, keeps a status text, and ends the program once neither game
// screen is shown.
#pragma once

namespace engine {
class Game;
}

namespace music {

void install(engine::Game& game);

}  // namespace music
