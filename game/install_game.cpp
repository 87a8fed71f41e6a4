/*
 * Builds the engine over the screens content::allScreens() lists, then has the title, music
 * controller, shop and bonus game each install its handlers, in that order.
 */
#include "game/install_game.h"

#include "content/inventory.h"
#include "game/bonus/install_bonus.h"
#include "game/music/music_controller.h"
#include "game/shop/install_shop.h"
#include "game/title/title.h"

std::unique_ptr<engine::Engine> makeGame(engine::Platform platform) {
    auto game = std::make_unique<engine::Engine>(platform, content::allScreens());
    title::install(*game);
    music::install(*game);
    shop::install(*game);
    bonus::install(*game);
    return game;
}
