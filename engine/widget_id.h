// Typed names for the screens and widgets of the inventories. The build
// writes one header per screen from the inventories themselves (ui/title.h,
// ui/shop.h, ui/music.h); each id there carries its screen and its kind:
//
//     ui::shop::kane(game).setWhole(500);            // an engine::Label of F2
//     engine::onClick(game, ui::shop::Command5, save);  // bound to a button
//
// A misspelt name, a label used as a button or a title widget looked up on
// the shop screen does not compile. Underneath, an id finds its widget by
// its place in the inventory, checked against its name; the data tables
// (the story scripts, the saved labels' table and the like) and the replay
// language look widgets up by name alone.
#pragma once

#include <cstddef>
#include <string_view>
#include <utility>

#include "engine/game.h"
#include "engine/screen.h"

namespace engine {

// The handle a widget of each kind is read and written through.
template <WidgetKind Kind>
struct HandleFor;
template <>
struct HandleFor<WidgetKind::Label> { using type = Label; };
template <>
struct HandleFor<WidgetKind::Button> { using type = Button; };
template <>
struct HandleFor<WidgetKind::Picture> { using type = Picture; };
template <>
struct HandleFor<WidgetKind::Line> { using type = Line; };
template <>
struct HandleFor<WidgetKind::Timer> { using type = Timer; };

// A live screen known by its type: the one thing besides the Game that the
// ids of that screen are looked up on. By-name lookups (for data tables)
// go through -> to the Screen itself.
template <class ScreenTag>
class ScreenRef {
public:
    explicit ScreenRef(Screen& screen) : screen_(&screen) {}
    Screen& operator*() const { return *screen_; }
    Screen* operator->() const { return screen_; }
    operator Screen&() const { return *screen_; }  // NOLINT: for code that takes any screen

private:
    Screen* screen_;
};

// A screen of the inventories. Calling it touches the screen: creates it
// (hidden, its load handler first) if it does not exist yet.
template <class ScreenTag>
struct ScreenId {
    static constexpr std::string_view name = ScreenTag::name;
    static constexpr std::size_t place = ScreenTag::place;
    ScreenRef<ScreenTag> operator()(Game& game) const { return ScreenRef<ScreenTag>(game.screen(name, place)); }
};

// A widget of the inventories, of one screen and one kind, and its place
// in the inventory (which the ticks' handlers use many times a
// millisecond: the place is tried first, the name makes sure). Calling it
// on the game (which touches the screen) or on its own screen gives the
// handle of that kind.
template <class ScreenTag, WidgetKind Kind>
struct WidgetId {
    using Handle = typename HandleFor<Kind>::type;
    static constexpr WidgetKind kind = Kind;
    std::string_view name;
    std::size_t place = Screen::kUnknownPlace;

    Handle operator()(ScreenRef<ScreenTag> screen) const { return screen->template widgetAt<Handle>(name, place); }
    Handle operator()(Game& game) const { return (*this)(ScreenId<ScreenTag>{}(game)); }
};

template <class ScreenTag>
using LabelId = WidgetId<ScreenTag, WidgetKind::Label>;
template <class ScreenTag>
using ButtonId = WidgetId<ScreenTag, WidgetKind::Button>;
template <class ScreenTag>
using PictureId = WidgetId<ScreenTag, WidgetKind::Picture>;
template <class ScreenTag>
using LineId = WidgetId<ScreenTag, WidgetKind::Line>;
template <class ScreenTag>
using TimerId = WidgetId<ScreenTag, WidgetKind::Timer>;

// What the player can click: labels, buttons and pictures.
template <WidgetKind Kind>
concept Clickable = Kind == WidgetKind::Label || Kind == WidgetKind::Button || Kind == WidgetKind::Picture;

// --- binding handlers ---------------------------------------------------------
template <class ScreenTag>
void onLoad(Game& game, ScreenId<ScreenTag>, Handler handler) {
    game.onLoad(ScreenTag::name, std::move(handler));
}
template <class ScreenTag>
void onClose(Game& game, ScreenId<ScreenTag>, Handler handler) {
    game.onClose(ScreenTag::name, std::move(handler));
}
template <class ScreenTag, WidgetKind Kind>
    requires Clickable<Kind>
void onClick(Game& game, WidgetId<ScreenTag, Kind> widget, Handler handler) {
    game.onClick(ScreenTag::name, widget.name, std::move(handler));
}
template <class ScreenTag>
void onTick(Game& game, TimerId<ScreenTag> timer, Handler handler) {
    game.onTick(ScreenTag::name, timer.name, std::move(handler));
}

// --- screens and widgets shown and hidden ----------------------------------------
// Each touches the screen first, as Game's by-name forms do.
template <class ScreenTag>
void show(Game& game, ScreenId<ScreenTag>) { game.show(ScreenTag::name); }
template <class ScreenTag>
void hide(Game& game, ScreenId<ScreenTag>) { game.hide(ScreenTag::name); }
template <class ScreenTag>
bool isShown(Game& game, ScreenId<ScreenTag>) { return game.isShown(ScreenTag::name); }

// Several widgets of one screen, of any kinds, shown or hidden in the order given.
template <class ScreenTag, WidgetKind... Kinds>
void showAll(ScreenRef<ScreenTag> screen, WidgetId<ScreenTag, Kinds>... widgets) {
    (widgets(screen).setVisible(true), ...);
}
template <class ScreenTag, WidgetKind... Kinds>
void hideAll(ScreenRef<ScreenTag> screen, WidgetId<ScreenTag, Kinds>... widgets) {
    (widgets(screen).setVisible(false), ...);
}

}  // namespace engine
