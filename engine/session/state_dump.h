// The state of the screens as the replay's `dump` prints it: a JSON object
// keyed by screen name, holding every existing screen with every widget of
// its inventory. The desktop writes the same text, so that a recorded
// session can be checked against its replay.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/session/json.h"

namespace engine {
class Engine;
struct Widget;
}

namespace session {

// Every output line of the replay begins {"t":T,"event":NAME; `fields`
// follow. The whole line, without the newline.
std::string eventLine(std::uint64_t t, std::string_view event, const json::Object& fields = {});

// {"SCREEN":{"visible":...,"back":...,"widgets":{...}},...}; only the screen
// named `only` when it is not empty.
json::Object dumpScreens(const engine::Engine& game, const std::string& only = "");

// One key of a widget as its dump holds it, written as text: "true", "120",
// "#RRGGBB", the caption as stored, "null" for no picture; nothing when a
// widget of its kind has no such key.
std::optional<std::string> dumpedValue(const engine::Widget& widget, std::string_view key);

// The whole output line of a dump at game time t, without the newline.
std::string dumpLine(const engine::Engine& game, std::uint64_t t, const std::string& only = "");

}  // namespace session
