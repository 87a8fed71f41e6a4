/*
 * Turns the engine's screens and widgets into the JSON text of the replay's dump lines.
 * dumpScreens walks the screen definitions in order, skips any with no existing screen, and nests
 * dumpScreen's object, which holds one dumpWidget object per inventory widget keyed by its name.
 * dumpedValue answers one key of one widget as text, using the same keys per kind as dumpWidget
 * (all but "kind"), so a single key can be set beside what a dump shows. dumpLine wraps the
 * screens object in an event line.
 */
#include "engine/session/state_dump.h"

#include "engine/engine.h"

namespace session {
namespace {

json::Object dumpWidget(const engine::Widget& w) {
    json::Object out;
    out.string("kind", engine::kindName(w.kind));
    // Only labels and pictures call this; a button has a rect but dumps no geometry.
    const auto geometry = [&] {
        out.number("left", w.rect.left).number("top", w.rect.top);
        out.number("width", w.rect.width).number("height", w.rect.height);
    };
    switch (w.kind) {
        case engine::WidgetKind::Label:
            out.string("caption", w.caption).boolean("visible", w.visible);
            geometry();
            // A label with no back colour of its own dumps kSystemFace's hex in its place, never
            // null.
            out.string("back", engine::toHex(w.back.value_or(engine::kSystemFace)));
            break;
        case engine::WidgetKind::Button: out.string("caption", w.caption).boolean("visible", w.visible); break;
        case engine::WidgetKind::Picture:
            out.boolean("visible", w.visible);
            geometry();
            // An empty picture name is written as JSON null; dumpedValue gives the text "null" for
            // the same case.
            if (w.picture.empty()) out.null("picture");
            else out.string("picture", w.picture);
            break;
        case engine::WidgetKind::Line: out.boolean("visible", w.visible); break;
        case engine::WidgetKind::Timer: out.number("interval", w.interval); break;
    }
    return out;
}

json::Object dumpScreen(const engine::Screen& s) {
    json::Object widgets;
    for (const auto& w : s.widgets()) widgets.object(w.name, dumpWidget(w));
    json::Object out;
    out.boolean("visible", s.visible()).string("back", engine::toHex(s.background())).object("widgets", widgets);
    return out;
}

}  // namespace

std::optional<std::string> dumpedValue(const engine::Widget& w, std::string_view key) {
    using Kind = engine::WidgetKind;
    // Mirrors the kinds that dumpWidget gives geometry to, so the two stay in step.
    const bool placed = w.kind == Kind::Label || w.kind == Kind::Picture;
    // Timers are the only kind whose dump has no visible key.
    if (key == "visible" && w.kind != Kind::Timer) return w.visible ? "true" : "false";
    if (key == "caption" && (w.kind == Kind::Label || w.kind == Kind::Button)) return w.caption;
    if (key == "left" && placed) return std::to_string(w.rect.left);
    if (key == "top" && placed) return std::to_string(w.rect.top);
    if (key == "width" && placed) return std::to_string(w.rect.width);
    if (key == "height" && placed) return std::to_string(w.rect.height);
    if (key == "back" && w.kind == Kind::Label) return engine::toHex(w.back.value_or(engine::kSystemFace));
    if (key == "picture" && w.kind == Kind::Picture) return w.picture.empty() ? "null" : w.picture;
    if (key == "interval" && w.kind == Kind::Timer) return std::to_string(w.interval);
    return std::nullopt;
}

std::string eventLine(std::uint64_t t, std::string_view event, const json::Object& fields) {
    json::Object line;
    // t and event come first, then the given fields in their own order.
    line.number("t", t).string("event", event).append(fields);
    return line.text();
}

json::Object dumpScreens(const engine::Engine& game, const std::string& only) {
    json::Object screens;
    for (const auto& definition : game.definitions()) {
        // With a name given, only that definition is looked at; a name with no definition yields
        // an empty object.
        if (!only.empty() && definition.name != only) continue;
        // A defined screen that does not exist now is left out, not dumped as hidden.
        if (const engine::Screen* s = game.existing(definition.name)) screens.object(definition.name, dumpScreen(*s));
    }
    return screens;
}

std::string dumpLine(const engine::Engine& game, std::uint64_t t, const std::string& only) {
    return eventLine(t, "dump", json::Object().object("screens", dumpScreens(game, only)));
}

}  // namespace session
