// A live screen: its widgets' current values, made from its inventory when
// the screen is created, and small handles through which handlers read and
// write them. Every write that changes what the player sees marks the
// affected rectangle so a front end repaints only that.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/live_widgets.h"
#include "engine/widget.h"

namespace engine {

// The fixed definition of a screen: the window and its inventory, front to
// back (buttons are drawn in front of everything else regardless).
// A picture's natural size, in twips, as the content's catalogue gives it;
// nothing for a picture it does not hold.
struct PictureSize {
    int width, height;
};
using PictureSizeLookup = std::optional<PictureSize> (*)(std::string_view picture);

struct ScreenDefinition {
    std::string name;
    std::string title;
    Rect client;                   // in twips, on the desktop
    Colour background;
    bool maximisable = true;
    std::vector<Widget> widgets;   // stacking order, front to back
    PictureSizeLookup pictureSizes = nullptr;  // an unstretched frame takes its picture's size
};

// The system colours the inventories call "default".
inline constexpr Colour kSystemFace = Colour::rgb(0xF0F0F0);
inline constexpr Colour kSystemText = Colour::rgb(0x000000);

class TimerScheduler;

// A widget of a live screen, held as the screen's live side and the
// widget's index: valid for as long as the screen exists.
class WidgetHandle {
public:
    WidgetHandle(LiveWidgets& live, std::size_t index) : live_(&live), index_(index) {}
    const std::string& name() const { return widget().name; }
    bool visible() const { return widget().visible; }
    void setVisible(bool visible);
    const Widget& widget() const { return live_->at(index_); }

protected:
    Widget& values() const { return live_->at(index_); }
    void changed(const Rect& area);  // marks area for repainting if shown
    // Sets one edge (or the width) of the widget; the old and the new
    // places are repainted.
    void reshape(int Rect::*edge, int twips);
    LiveWidgets* live_;
    std::size_t index_;
};

class Label : public WidgetHandle {
public:
    static constexpr WidgetKind kKind = WidgetKind::Label;
    using WidgetHandle::WidgetHandle;
    const std::string& caption() const { return widget().caption; }
    void setCaption(std::string_view text);
    double number() const;              // the caption read as a number
    void setNumber(double value);       // written with 15 significant digits
    void setWhole(std::int64_t value);  // a 16- or 32-bit whole number
    int width() const { return widget().rect.width; }
    void setWidth(int twips);
    void setBackground(Colour colour);
};

class Button : public WidgetHandle {
public:
    static constexpr WidgetKind kKind = WidgetKind::Button;
    using WidgetHandle::WidgetHandle;
    const std::string& caption() const { return widget().caption; }
    void setCaption(std::string_view text);
};

class Picture : public WidgetHandle {
public:
    static constexpr WidgetKind kKind = WidgetKind::Picture;
    using WidgetHandle::WidgetHandle;
    int left() const { return widget().rect.left; }
    int top() const { return widget().rect.top; }
    void setLeft(int twips);
    void setTop(int twips);
    const std::string& picture() const { return widget().picture; }
    // Shows the source's picture from now on; a picture widget without
    // stretch takes the picture's natural size (15 twips a pixel).
    void copyPictureFrom(const Picture& source);
};

class Line : public WidgetHandle {
public:
    static constexpr WidgetKind kKind = WidgetKind::Line;
    using WidgetHandle::WidgetHandle;
};

class Timer : public WidgetHandle {
public:
    static constexpr WidgetKind kKind = WidgetKind::Timer;
    using WidgetHandle::WidgetHandle;
    int interval() const { return widget().interval; }
    void setInterval(int milliseconds);  // 0 stops; a positive value restarts
};

// Any widget by name, for engines that walk tables of names: the same
// handle shows, hides, moves, captions or re-pictures whatever kind the
// name turns out to be. An operation the kind does not have throws
// std::logic_error, which the dispatch point reports.
class AnyWidget : public WidgetHandle {
public:
    using WidgetHandle::WidgetHandle;
    WidgetKind kind() const { return widget().kind; }
    void setCaption(std::string_view text);       // labels and buttons
    void setLeft(int twips);                      // pictures
    void setTop(int twips);                       // pictures
    void copyPictureFrom(const Picture& source);  // pictures

private:
    Picture asPicture();
    void expect(std::initializer_list<WidgetKind> kinds, const char* operation) const;
};

class Screen {
public:
    // Made by the screen registry; its timers run on the scheduler for as
    // long as it exists.
    Screen(const ScreenDefinition& definition, std::uint64_t creationOrder, TimerScheduler& timers);
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    const std::string& name() const { return definition_->name; }
    const ScreenDefinition& definition() const { return *definition_; }
    std::uint64_t creationOrder() const { return creationOrder_; }

    bool visible() const { return live_.visible(); }
    void setVisible(bool visible) { live_.setVisible(visible); }
    Colour background() const { return live_.background(); }
    void setBackground(Colour colour) { live_.setBackground(colour); }

    // A widget's handle by its place in the inventory, as the typed ids
    // know it; by its name should the place not hold that name.
    static constexpr std::size_t kUnknownPlace = static_cast<std::size_t>(-1);
    template <class Handle>
    Handle widgetAt(std::string_view name, std::size_t place) {
        return {live_, placeOf(name, place, Handle::kKind)};
    }

    Label label(std::string_view name);
    Button button(std::string_view name);
    Picture picture(std::string_view name);
    Line line(std::string_view name);
    Timer timer(std::string_view name);
    AnyWidget widget(std::string_view name);  // of whatever kind it is

    const std::vector<Widget>& widgets() const { return live_.all(); }
    const Widget* find(std::string_view name) const;

    // What a front end asks before it repaints, and the areas it repaints.
    bool hasDirty() const { return live_.hasDirty(); }
    std::uint64_t revision() const { return live_.revision(); }  // bumps on every visible change
    std::vector<Rect> takeRepaintAreas() { return live_.takeDirty(); }

private:
    std::size_t require(std::string_view name, WidgetKind kind) const;
    std::size_t placeOf(std::string_view name, std::size_t place, WidgetKind kind) const;

    const ScreenDefinition* definition_;
    std::uint64_t creationOrder_;
    LiveWidgets live_;
};

}  // namespace engine
