// What the games may ask the music controller to play. Each game posts to
// its own mailbox, and a code means a different track in each; the names
// say which track it is.
#pragma once

namespace content {

// Posted by the shop (the mailbox on F2).
enum class ShopMusic {
    NewGeneration = 1,
    Meikyuu = 2,
    Tsukinos = 3,
    Kessen = 4,
    WillGo = 5,
    Stop = 6,
};

// Posted by the bonus game (the mailbox on F1).
enum class BonusMusic {
    Gr5 = 1,
    Battle = 2,
    Stories = 3,
    Tsukinos = 4,
    Yasuragi = 5,
    Stop = 6,
    Kessen = 7,
};

}  // namespace content
