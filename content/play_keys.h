// The screens played with the keys. On a keyed screen the push buttons take
// the keyboard focus; a screen with action keys switches to them once its
// switch button is hidden (the title's おまけ START: the bonus game has
// begun), and each action key then stands for a button of that screen.
#pragma once

#include <string_view>
#include <vector>

#include "content/text_id.h"
#include "text/ids.h"

namespace content {

// The keys that stand for buttons.
enum class PlayKey { Space, Up, X, Right, C, Down, Return, Z };

struct ActionKey {
    std::string_view button;
    PlayKey keys[2];
    text::TextId tooltip;  // names the keys
};

struct KeyedScreen {
    std::string_view screen;
    std::string_view actionsOnceHidden;  // "": the buttons always take the focus
    std::string_view firstFocus;         // where the first Tab lands; "": the first in reading order
    std::vector<ActionKey> actions;
};

// The keyed screen of that name, or nullptr for a screen played with the
// mouse alone.
const KeyedScreen* keyedScreen(std::string_view screen);

// Every button's tooltip while the buttons take the focus.
inline constexpr text::TextId kFocusTooltip = text::tooltip_key_focus;

}  // namespace content
