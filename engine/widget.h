// The kinds of widget a screen holds, with every property the game uses.
// One plain struct serves all kinds; the inventories fill in what a kind
// needs, and the handle classes in screen.h expose only what a kind allows.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace engine {

struct Colour {
    std::uint8_t r = 0, g = 0, b = 0;
    static constexpr Colour rgb(std::uint32_t value) {
        return {static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
                static_cast<std::uint8_t>(value)};
    }
    friend bool operator==(const Colour&, const Colour&) = default;
};

std::string toHex(Colour colour);  // "#RRGGBB"

// Rectangles are in twips from the top-left corner of the client area.
struct Rect {
    int left = 0, top = 0, width = 0, height = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

// Twips a label's text keeps clear of its left, top and right edges.
struct TextMargin {
    int left = 0, top = 0, right = 0;
};

enum class WidgetKind { Label, Button, Picture, Line, Timer };
std::string kindName(WidgetKind kind);  // "label", "button", ...
enum class Align { Left, Right, Centre };

struct Widget {
    std::string name;
    WidgetKind kind = WidgetKind::Label;
    bool visible = true;
    Rect rect;                         // labels, buttons, pictures
    std::string caption;               // labels, buttons
    double fontPoints = 0;             // the game's face at this size; 0: the default UI font

    // Labels.
    std::optional<Colour> back;        // none: the system's window colour
    std::optional<Colour> text;        // none: the system's window-text colour
    bool transparent = false;
    bool framed = false;
    TextMargin margin;                 // what the text keeps clear of the label's edges
    bool autoSize = false;
    Align align = Align::Left;

    // Pictures: the name of the picture widget whose stored picture this
    // one shows (its own name for a stored picture), or empty.
    std::string picture;
    bool stretch = true;

    // Lines: end points in twips, colour and thickness in pixels.
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Colour lineColour;
    int thickness = 1;

    // Timers.
    int interval = 0;
};

// Builders for the inventory tables: label("c3", "おまけ", {..}).font(21.75)
struct WidgetBuilder {
    Widget w;
    WidgetBuilder& hidden() { w.visible = false; return *this; }
    WidgetBuilder& font(double points) { w.fontPoints = points; return *this; }
    WidgetBuilder& background(std::uint32_t rgb) { w.back = Colour::rgb(rgb); return *this; }
    WidgetBuilder& textColour(std::uint32_t rgb) { w.text = Colour::rgb(rgb); return *this; }
    WidgetBuilder& transparent() { w.transparent = true; return *this; }
    WidgetBuilder& framed() { w.framed = true; return *this; }
    WidgetBuilder& textMargin(int left, int top, int right) { w.margin = {left, top, right}; return *this; }
    WidgetBuilder& rightAligned() { w.align = Align::Right; return *this; }
    WidgetBuilder& centred() { w.align = Align::Centre; return *this; }
    WidgetBuilder& autoSize() { w.autoSize = true; return *this; }
    WidgetBuilder& noStretch() { w.stretch = false; return *this; }
    WidgetBuilder& ownPicture() { w.picture = w.name; return *this; }
    operator Widget() const { return w; }  // NOLINT: builders read as table rows
};

WidgetBuilder label(std::string name, std::string caption, Rect rect);
WidgetBuilder stateLabel(std::string name, std::string caption);  // hidden, never drawn
WidgetBuilder button(std::string name, std::string caption, Rect rect);
WidgetBuilder picture(std::string name, Rect rect);
WidgetBuilder line(std::string name, int x1, int y1, int x2, int y2, std::uint32_t rgb, int thickness);
WidgetBuilder timer(std::string name, int interval);

}  // namespace engine
