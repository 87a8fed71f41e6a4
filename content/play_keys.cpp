#include "content/play_keys.h"

#include <initializer_list>
#include <type_traits>

#include "ui/shop.h"
#include "ui/title.h"

namespace content {
namespace {

// The table is written with the screens' typed ids: a key given to a
// widget that is not a button of its own screen does not compile.
template <class Screen>
using ButtonOf = engine::ButtonId<std::type_identity_t<Screen>>;

template <class Screen>
struct TypedActionKey {
    ButtonOf<Screen> button;
    PlayKey keys[2];
    text::TextId tooltip;
};

// A screen whose buttons always take the focus.
template <class Screen>
KeyedScreen focusOnly(engine::ScreenId<Screen> screen) {
    return {screen.name, {}, {}, {}};
}

// A screen whose buttons take the focus until `switchButton` is hidden,
// then its action keys.
template <class Screen>
KeyedScreen withActionKeys(engine::ScreenId<Screen> screen, ButtonOf<Screen> switchButton, ButtonOf<Screen> firstFocus,
                           std::initializer_list<TypedActionKey<Screen>> actions) {
    KeyedScreen keyed{screen.name, switchButton.name, firstFocus.name, {}};
    for (const TypedActionKey<Screen>& action : actions)
        keyed.actions.push_back({action.button.name, {action.keys[0], action.keys[1]}, action.tooltip});
    return keyed;
}

const std::vector<KeyedScreen>& keyedScreens() {
    static const std::vector<KeyedScreen> screens = {
        withActionKeys(ui::title::screen, ui::title::C1,
                       ui::title::C01,  // START１, the button a player wants first
                       {
                           {ui::title::Command2, {PlayKey::Space, PlayKey::Up}, text::tooltip_key_jump},
                           {ui::title::Command4, {PlayKey::X, PlayKey::Right}, text::tooltip_key_slash},
                           {ui::title::Command3, {PlayKey::C, PlayKey::Down}, text::tooltip_key_eat},
                           {ui::title::Command1, {PlayKey::Return, PlayKey::Z}, text::tooltip_key_next},
                       }),
        focusOnly(ui::shop::screen),
    };
    return screens;
}

}  // namespace

const KeyedScreen* keyedScreen(std::string_view screen) {
    for (const KeyedScreen& keyed : keyedScreens())
        if (keyed.screen == screen) return &keyed;
    return nullptr;
}

}  // namespace content
