/*
 * Builds widgets for the inventory tables: each factory fills only the fields its kind uses in a
 * fresh WidgetBuilder, the rest keep the defaults in widget.h, and the builder's chained setters
 * change them from there.
 */
#include "engine/widget.h"

#include <cstdio>

namespace engine {

std::string toHex(Colour colour) {
    char text[8];
    // Eight bytes hold '#', six hex digits and the terminator; digits are uppercase, so
    // Colour::rgb(0x1A2B3C) gives "#1A2B3C".
    std::snprintf(text, sizeof text, "#%02X%02X%02X", colour.r, colour.g, colour.b);
    return text;
}

WidgetBuilder label(std::string name, std::string caption, Rect rect) {
    WidgetBuilder b;
    b.w.name = std::move(name);
    b.w.kind = WidgetKind::Label;
    b.w.caption = std::move(caption);
    b.w.rect = rect;
    return b;
}

WidgetBuilder stateLabel(std::string name, std::string caption) {
    // A state label has an empty rect and starts hidden.
    return label(std::move(name), std::move(caption), {}).hidden();
}

WidgetBuilder button(std::string name, std::string caption, Rect rect) {
    WidgetBuilder b;
    b.w.name = std::move(name);
    b.w.kind = WidgetKind::Button;
    b.w.caption = std::move(caption);
    b.w.rect = rect;
    return b;
}

WidgetBuilder picture(std::string name, Rect rect) {
    WidgetBuilder b;
    b.w.name = std::move(name);
    b.w.kind = WidgetKind::Picture;
    b.w.rect = rect;
    return b;
}

WidgetBuilder line(std::string name, int x1, int y1, int x2, int y2, std::uint32_t rgb, int thickness) {
    WidgetBuilder b;
    b.w.name = std::move(name);
    b.w.kind = WidgetKind::Line;
    b.w.x1 = x1, b.w.y1 = y1, b.w.x2 = x2, b.w.y2 = y2;
    // rgb is packed as 0xRRGGBB; Colour::rgb keeps its low 24 bits.
    b.w.lineColour = Colour::rgb(rgb);
    b.w.thickness = thickness;
    return b;
}

WidgetBuilder timer(std::string name, int interval) {
    WidgetBuilder b;
    b.w.name = std::move(name);
    b.w.kind = WidgetKind::Timer;
    b.w.interval = interval;
    // Timers start invisible; their dump carries no visible key at all.
    b.w.visible = false;
    return b;
}

std::string kindName(WidgetKind kind) {
    switch (kind) {
        case WidgetKind::Label: return "label";
        case WidgetKind::Button: return "button";
        case WidgetKind::Picture: return "picture";
        case WidgetKind::Line: return "line";
        case WidgetKind::Timer: return "timer";
    }
    // Reached only for a value outside the five enumerators the switch covers.
    return "widget";
}

}  // namespace engine
