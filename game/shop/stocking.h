// Spending money between business days: the three orders of stock,
// 警備強化 (security), 宣伝する (advertising), and the afterword button.
#pragma once

namespace engine {
class Game;
}

namespace shop {

// What the manager says once the guards are hired.
inline constexpr const char* kSecuredLine = "店長：これでしばらくは、泥棒に入られる心配もなさそうですね。";
// The answer to an order that is not a number.
inline constexpr const char* kTypeANumber = "個数は数字で入力してください。";

void installStocking(engine::Game& game);

}  // namespace shop
