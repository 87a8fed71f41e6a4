// The music: the start-up track and what each request code plays.
#pragma once

#include <string_view>

namespace music {

inline constexpr std::string_view kStartupTrack = "01NATSUNOKOMACHI.mid";
inline constexpr int kLoopLengthMs = 273934;
inline constexpr int kStopCode = 6;

struct Request {
    int code;
    std::string_view track;  // empty for the stop request
};

// Codes in the order the controller tests them on each tick.
inline constexpr Request kShopRequests[] = {
    {1, "01newgeneration.mid"}, {2, "MEIKYUU2.mid"}, {3, "TSUKINOS.mid"},
    {4, "01kessen.mid"},        {5, "01WILLGO.mid"}, {6, ""},
};
inline constexpr Request kBonusRequests[] = {
    {6, ""},            {1, "gr5.mid"},       {2, "01battle.mid"}, {3, "Stories.mid"},
    {4, "TSUKINOS.mid"}, {5, "yasuragi.mid"}, {7, "01kessen.mid"},
};

// Every track file the game can ask for.
inline constexpr std::string_view kAllTracks[] = {
    "01NATSUNOKOMACHI.mid", "gr5.mid",      "01newgeneration.mid", "MEIKYUU2.mid", "TSUKINOS.mid",
    "01kessen.mid",         "01WILLGO.mid", "01battle.mid",        "Stories.mid",  "yasuragi.mid",
};

}  // namespace music
