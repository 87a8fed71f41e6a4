/*
 * Builds a dump's JSON text by hand. dumpLine wraps dumpScreens, which walks the engine's screen
 * definitions in order and, for each screen that exists and passes the filter, nests dumpScreen's
 * object. That object in turn maps each widget's name to dumpWidget's object. Strings go through
 * json::quote, and numbers and flags are written bare.
 */
#include "platform/headless/state_dump.h"

#include "app/engine.h"
#include "platform/headless/json.h"

namespace platform {
namespace {

// Each kind prints only its own keys: buttons and lines carry no geometry, and a timer carries
// only its interval. A label with no background of its own prints kSystemFace, so its back key is
// always present.
std::string dumpWidget(const app::Widget& w) {
    auto num = [](int v) { return std::to_string(v); };
    auto flag = [](bool v) { return std::string(v ? "true" : "false"); };
    auto geometry = [&] {
        return ",\"left\":" + num(w.rect.left) + ",\"top\":" + num(w.rect.top) + ",\"width\":" + num(w.rect.width) +
               ",\"height\":" + num(w.rect.height);
    };
    switch (w.kind) {
        case app::WidgetKind::Label:
            return "{\"kind\":\"label\",\"caption\":" + json::quote(w.caption) + ",\"visible\":" + flag(w.visible) +
                   geometry() + ",\"back\":" + json::quote(app::toHex(w.back.value_or(app::kSystemFace))) + "}";
        case app::WidgetKind::Button:
            return "{\"kind\":\"button\",\"caption\":" + json::quote(w.caption) + ",\"visible\":" + flag(w.visible) +
                   "}";
        case app::WidgetKind::Picture:
            return "{\"kind\":\"picture\",\"visible\":" + flag(w.visible) + geometry() +
                   ",\"picture\":" + (w.picture.empty() ? std::string("null") : json::quote(w.picture)) + "}";
        case app::WidgetKind::Line:
            return "{\"kind\":\"line\",\"visible\":" + flag(w.visible) + "}";
        case app::WidgetKind::Timer:
            return "{\"kind\":\"timer\",\"interval\":" + num(w.interval) + "}";
    }
    // Reached only for a kind value the switch does not name; it yields an empty object.
    return "{}";
}

std::string dumpScreen(const app::Screen& s) {
    std::string out = "{\"visible\":" + std::string(s.visible() ? "true" : "false") +
                      ",\"back\":" + json::quote(app::toHex(s.background())) + ",\"widgets\":{";
    // The flag keeps a leading comma out: widgets a and b give {"a":…,"b":…}.
    bool first = true;
    for (const auto& w : s.widgets()) {
        out += (first ? "" : ",") + json::quote(w.name) + ":" + dumpWidget(w);
        first = false;
    }
    return out + "}}";
}

}  // namespace

std::string dumpScreens(app::Engine& game, const std::string& only) {
    std::string screens;
    for (const auto& definition : game.definitions()) {
        // An empty filter means every screen, otherwise just that name. A definition with no live
        // screen is skipped, so an unknown name yields {}.
        if (!only.empty() && definition.name != only) continue;
        const app::Screen* s = game.existing(definition.name);
        if (!s) continue;
        screens += (screens.empty() ? "" : ",") + json::quote(definition.name) + ":" + dumpScreen(*s);
    }
    return "{" + screens + "}";
}

std::string dumpLine(app::Engine& game, std::uint64_t t, const std::string& only) {
    return "{\"t\":" + std::to_string(t) + ",\"event\":\"dump\",\"screens\":" + dumpScreens(game, only) + "}";
}

}  // namespace platform
