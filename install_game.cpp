#include "install_game.h"

#include "app/inventory.h"
#include "app/title.h"
#include "bonus/install_bonus.h"
#include "music/music_controller.h"
#include "shop/shop_tick.h"

std::unique_ptr<app::Game> makeGame(app::Platform platform) {
    auto game = std::make_unique<app::Game>(platform, app::allScreens());
    app::installTitle(*game);
    music::installMusicController(*game);
    shop::installShopTick(*game);
    bonus::installBonusGame(*game);
    return game;
}
