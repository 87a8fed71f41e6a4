// The three screens as the player first meets them: every widget with its
// initial values, front to back.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/screen.h"

namespace content {

using engine::ScreenDefinition;
using engine::WidgetKind;

ScreenDefinition titleScreen();   // F1: the title, later the bonus game
ScreenDefinition shopScreen();    // F2: the shop game, the startup screen
ScreenDefinition musicScreen();   // frmMain: the music controller
// The three screens, the startup screen (the shop's, F2) first.
std::vector<ScreenDefinition> allScreens();

// A widget named by a table of game data, optionally of a required kind.
struct WidgetName {
    std::string_view screen;
    std::string_view widget;
    std::optional<WidgetKind> kind = std::nullopt;
};

// The names in the list that no inventory holds (or holds as another kind),
// each written "SCREEN.WIDGET", with the kind wanted where one was: what a
// test of a story table reports.
std::vector<std::string> unknownWidgets(const std::vector<WidgetName>& names);

}  // namespace content
