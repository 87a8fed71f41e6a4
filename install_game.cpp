/*
 * Builds the engine over all the screens, then binds each part's handlers in turn: the title, the
 * music controller, the shop tick, the story, the shop business and the bonus game.
 */
#include "install_game.h"

#include "app/inventory.h"
#include "app/title.h"
#include "bonus/install_bonus.h"
#include "music/music_controller.h"
#include "shop/install_shop_business.h"
#include "shop/shop_tick.h"
#include "shop/story_engine.h"

std::unique_ptr<app::Engine> makeGame(app::Platform platform) {
    auto game = std::make_unique<app::Engine>(platform, app::allScreens());
    app::installTitle(*game);
    music::installMusicController(*game);
    shop::installShopTick(*game);
    shop::story::installStory(*game);
    shop::installShopBusiness(*game);
    bonus::installBonusGame(*game);
    return game;
}
