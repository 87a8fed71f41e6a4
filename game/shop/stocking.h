// Spending money between business days: the three orders of stock,
// 警備強化 (security), 宣伝する (advertising), and the afterword button.
#pragma once

#include "content/texts.h"

namespace engine {
class Game;
}

namespace shop {

// What the manager says once the guards are hired.
inline constexpr text::TextId kSecuredLine = text::shop_line_secured;
// The answer to an order that is not a number.
inline constexpr text::TextId kTypeANumber = text::message_order_type_a_number;

void installStocking(engine::Game& game);

}  // namespace shop
