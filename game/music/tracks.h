// The music: the start-up track and what each request code plays.
#pragma once

#include <string_view>

#include "content/music_requests.h"

namespace music {

inline constexpr std::string_view kStartupTrack = "01NATSUNOKOMACHI.mid";
inline constexpr int kLoopLengthMs = 273934;

struct Request {
    int code;
    std::string_view track;  // empty for the stop request
};

constexpr Request request(content::ShopMusic music, std::string_view track) { return {static_cast<int>(music), track}; }
constexpr Request request(content::BonusMusic music, std::string_view track) { return {static_cast<int>(music), track}; }

// In the order the controller tests them on each tick.
inline constexpr Request kShopRequests[] = {
    request(content::ShopMusic::NewGeneration, "01newgeneration.mid"),
    request(content::ShopMusic::Meikyuu, "MEIKYUU2.mid"),
    request(content::ShopMusic::Tsukinos, "TSUKINOS.mid"),
    request(content::ShopMusic::Kessen, "01kessen.mid"),
    request(content::ShopMusic::WillGo, "01WILLGO.mid"),
    request(content::ShopMusic::Stop, ""),
};
inline constexpr Request kBonusRequests[] = {
    request(content::BonusMusic::Stop, ""),
    request(content::BonusMusic::Gr5, "gr5.mid"),
    request(content::BonusMusic::Battle, "01battle.mid"),
    request(content::BonusMusic::Stories, "Stories.mid"),
    request(content::BonusMusic::Tsukinos, "TSUKINOS.mid"),
    request(content::BonusMusic::Yasuragi, "yasuragi.mid"),
    request(content::BonusMusic::Kessen, "01kessen.mid"),
};

// Every track file the game can ask for.
inline constexpr std::string_view kAllTracks[] = {
    "01NATSUNOKOMACHI.mid", "gr5.mid",      "01newgeneration.mid", "MEIKYUU2.mid", "TSUKINOS.mid",
    "01kessen.mid",         "01WILLGO.mid", "01battle.mid",        "Stories.mid",  "yasuragi.mid",
};

}  // namespace music
