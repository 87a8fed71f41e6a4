#include "game/install_game.h"

#include "content/inventory.h"
#include "game/title/title.h"
#include "game/bonus/install_bonus.h"
#include "game/music/music_controller.h"
#include "game/shop/install_shop_business.h"
#include "game/shop/shop_tick.h"
#include "game/shop/story_engine.h"

std::unique_ptr<engine::Engine> makeGame(engine::Platform platform) {
    auto game = std::make_unique<engine::Engine>(platform, content::allScreens());
    title::installTitle(*game);
    music::installMusicController(*game);
    shop::installShopTick(*game);
    shop::story::installStory(*game);
    shop::installShopBusiness(*game);
    bonus::installBonusGame(*game);
    return game;
}
