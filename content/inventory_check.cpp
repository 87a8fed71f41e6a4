/*
 * Checks the widget names taken from game-data tables against freshly built screen inventories. It
 * reports each name that no screen holds, or holds with another kind.
 */
#include "content/inventory.h"

namespace content {

using namespace engine;  // the inventories are written in the engine's terms

std::vector<std::string> unknownWidgets(const std::vector<WidgetName>& names) {
    const std::vector<ScreenDefinition> screens = allScreens();
    // The first widget with a matching name, on a screen with a matching name, decides at once: a
    // wrong kind fails without searching the other screens.
    auto holds = [&](const WidgetName& wanted) {
        for (const ScreenDefinition& screen : screens) {
            if (screen.name != wanted.screen) continue;
            for (const Widget& w : screen.widgets)
                if (w.name == wanted.widget) return !wanted.kind || w.kind == *wanted.kind;
        }
        return false;
    };
    std::vector<std::string> unknown;
    for (const WidgetName& name : names) {
        if (holds(name)) continue;
        std::string entry = std::string(name.screen) + "." + std::string(name.widget);
        // The kind is added only when the name asked for one, so a kindless miss stays bare.
        if (name.kind) entry += " (" + kindName(*name.kind) + ")";
        unknown.push_back(std::move(entry));
    }
    return unknown;
}

}  // namespace content
