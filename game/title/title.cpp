// The title screen: how the program starts, what the title offers, the
// three tricks that change the shop's starting popularity, and quitting.
#include "game/title/title.h"

#include "content/music_requests.h"
#include "content/texts.h"
#include "engine/game.h"
#include "engine/widget_id.h"
#include "game/music/mailbox.h"
#include "game/shop/shop_start.h"
#include "ui/shop.h"
#include "ui/title.h"

namespace title {
namespace {

using engine::Game;
using engine::Handler;
using engine::Screen;

// The load of the startup screen: the manager's face, then the title.
void loadShopScreen(Game& game) {
    const auto shop = ui::shop::screen(game);
    ui::shop::fa(shop).copyPictureFrom(ui::shop::t1(shop));
    show(game, ui::title::screen);
}

// Leaves the title for the shop screen (both shop starts share this).
void enterShop(Game& game) {
    music::postRequest(game, content::ShopMusic::NewGeneration);
    const auto title = ui::title::screen(game);
    ui::title::sp(title).setLeft(40000);
    hideAll(title, ui::title::C1, ui::title::C2, ui::title::C01, ui::title::c02);
    hide(game, ui::title::screen);
    show(game, ui::shop::screen);
}

// START１: the shop game from its opening story.
void startShopWithStory(Game& game) { enterShop(game); }

// START２: the shop game in free mode, without the story.
void startShopFreeMode(Game& game) {
    shop::paintFreeModeGround(game);
    enterShop(game);
    shop::leaveTheStoryOut(game);
}

// A trick works only while the title choices are on view.
Handler trick(const char* popularity, text::TextId message) {
    return [popularity, message](Game& game) {
        if (!ui::title::C1(game).visible()) return;
        shop::setStartingPopularity(game, popularity);
        game.messageBox(std::string(content::words(message)));
    };
}

void quit(Game& game) {
    music::postRequest(game, content::ShopMusic::Stop);
    game.endProgram();
}

}  // namespace

void install(Game& game) {
    onLoad(game, ui::shop::screen, loadShopScreen);
    onClick(game, ui::title::C01, startShopWithStory);
    onClick(game, ui::title::Command5, startShopFreeMode);
    onClick(game, ui::title::sp, trick("1000", text::message_trick_popularity_1000));
    onClick(game, ui::title::kane, trick("999999", text::message_trick_popularity_999999));
    onClick(game, ui::title::c3, trick("50", text::message_trick_popularity_50));
    onClick(game, ui::title::Command6, quit);
    onClick(game, ui::shop::Command7, quit);
}

}  // namespace title
