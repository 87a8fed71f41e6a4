// Uses of the typed widget ids, compiled one case at a time by
// widget_id_check.cmake: case 0 is right and must compile; every other case
// changes one line of it into a mistake that must not.
#include "engine/widget_id.h"
#include "ui/shop.h"
#include "ui/title.h"

#ifndef CASE
#define CASE 0
#endif

void useTheIds(engine::Game& game) {
    engine::Handler handler = [](engine::Game&) {};
    const auto shop = ui::shop::screen(game);
    const auto title = ui::title::screen(game);

    ui::shop::kane(game).setWhole(500);
    engine::Button save = ui::shop::Command5(shop);
    ui::title::kane(title).setWhole(0);
    engine::LabelId<ui::ShopScreen> saved = ui::shop::nink;
    engine::onClick(game, ui::shop::Command5, handler);
    engine::onClick(game, ui::title::kane, handler);
    engine::onTick(game, ui::shop::Timer1, handler);
    ui::shop::miti(shop).setVisible(false);

#if CASE == 1  // a misspelt widget
    ui::shop::kanee(game).setWhole(500);
#elif CASE == 2  // a label used as a button
    engine::Button wrong = ui::shop::kane(shop);
#elif CASE == 3  // a widget of the title looked up on the shop screen
    ui::title::kane(shop).setWhole(0);
#elif CASE == 4  // a widget of the title where the shop's is wanted
    engine::LabelId<ui::ShopScreen> wrong = ui::title::kane;
#elif CASE == 5  // a button bound as a timer
    engine::onTick(game, ui::shop::Command5, handler);
#elif CASE == 6  // a line, which nobody can click
    engine::onClick(game, ui::shop::miti, handler);
#elif CASE == 7  // a screen misspelt
    ui::shopp::kane(game).setWhole(500);
#endif
    (void)save;
    (void)saved;
}
