// The title screen: how the program starts, what the title offers, the
// three tricks that change the shop's starting popularity, and quitting.
#include "game/title/title.h"

#include "engine/game.h"
#include "content/music_requests.h"
#include "content/palette.h"

namespace engine {
namespace {

// The load of the startup screen: the manager's face, then the title.
void loadShopScreen(Game& game) {
    Screen& shop = game.screen("F2");
    shop.picture("fa").copyPictureFrom(shop.picture("t1"));
    game.show("F1");
}

// Leaves the title for the shop screen (both shop starts share this).
void enterShop(Game& game) {
    postRequest(game, ShopMusic::NewGeneration);
    Screen& title = game.screen("F1");
    title.picture("sp").setLeft(40000);
    for (const char* choice : {"C1", "C2", "C01", "c02"}) title.button(choice).setVisible(false);
    game.hide("F1");
    game.show("F2");
}

// START１: the shop game from its opening story.
void startShopWithStory(Game& game) { enterShop(game); }

// START２: the shop game in free mode, without the story.
void startShopFreeMode(Game& game) {
    game.screen("F2").setBackground(Colour::rgb(palette::kSpringGreen));
    enterShop(game);
    game.screen("F2").label("itks").setCaption("9999");
}

// A trick works only while the title choices are on view.
Handler trick(const char* popularity, const char* message) {
    return [popularity, message](Game& game) {
        if (!game.screen("F1").button("C1").visible()) return;
        game.screen("F2").label("nink").setCaption(popularity);
        game.messageBox(message);
    };
}

void quit(Game& game) {
    game.screen("F2").label("oh").setCaption("6");
    game.show("frmMain");
    game.endProgram();
}

}  // namespace

void installTitle(Game& game) {
    game.onLoad("F2", loadShopScreen);
    game.onClick("F1", "C01", startShopWithStory);
    game.onClick("F1", "Command5", startShopFreeMode);
    game.onClick("F1", "sp", trick("1000", "裏技；コルメの初期人気度が１０００になりました"));
    game.onClick("F1", "kane", trick("999999", "裏技；コルメの初期人気度が９９９９９９になりました"));
    game.onClick("F1", "c3", trick("50", "裏技；コルメの初期人気度が５０になりました"));
    game.onClick("F1", "Command6", quit);
    game.onClick("F2", "Command7", quit);
}

}  // namespace engine
