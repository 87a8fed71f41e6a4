// The music: the start-up track and what each request code plays.
#pragma once

#include <string_view>

#include "app/music_requests.h"

namespace music {

inline constexpr std::string_view kStartupTrack = "01NATSUNOKOMACHI.mid";
inline constexpr int kLoopLengthMs = 273934;

struct Request {
    int code;
    std::string_view track;  // empty for the stop request
};

constexpr Request request(app::ShopMusic music, std::string_view track) { return {static_cast<int>(music), track}; }
constexpr Request request(app::BonusMusic music, std::string_view track) { return {static_cast<int>(music), track}; }

// In the order the controller tests them on each tick.
inline constexpr Request kShopRequests[] = {
    request(app::ShopMusic::NewGeneration, "01newgeneration.mid"),
    request(app::ShopMusic::Meikyuu, "MEIKYUU2.mid"),
    request(app::ShopMusic::Tsukinos, "TSUKINOS.mid"),
    request(app::ShopMusic::Kessen, "01kessen.mid"),
    request(app::ShopMusic::WillGo, "01WILLGO.mid"),
    request(app::ShopMusic::Stop, ""),
};
inline constexpr Request kBonusRequests[] = {
    request(app::BonusMusic::Stop, ""),
    request(app::BonusMusic::Gr5, "gr5.mid"),
    request(app::BonusMusic::Battle, "01battle.mid"),
    request(app::BonusMusic::Stories, "Stories.mid"),
    request(app::BonusMusic::Tsukinos, "TSUKINOS.mid"),
    request(app::BonusMusic::Yasuragi, "yasuragi.mid"),
    request(app::BonusMusic::Kessen, "01kessen.mid"),
};

// Every track file the game can ask for.
inline constexpr std::string_view kAllTracks[] = {
    "01NATSUNOKOMACHI.mid", "gr5.mid",      "01newgeneration.mid", "MEIKYUU2.mid", "TSUKINOS.mid",
    "01kessen.mid",         "01WILLGO.mid", "01battle.mid",        "Stories.mid",  "yasuragi.mid",
};

}  // namespace music
