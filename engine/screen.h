// A live screen: its widgets' current values, made from its inventory when
// the screen is created, and small handles through which handlers read and
// write them. Every write that changes what the player sees marks the
// affected rectangle so a front end repaints only that.
#pragma once

#include <any>
#include <initializer_list>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/widget.h"

namespace engine {

// The fixed definition of a screen: the window and its inventory, front to
// back (buttons are drawn in front of everything else regardless).
struct ScreenDefinition {
    std::string name;
    std::string title;
    Rect client;                   // in twips, on the desktop
    Colour background;
    bool maximisable = true;
    std::vector<Widget> widgets;   // stacking order, front to back
};

// The system colours the inventories call "default".
inline constexpr Colour kSystemFace = Colour::rgb(0xF0F0F0);
inline constexpr Colour kSystemText = Colour::rgb(0x000000);

class Screen;

class WidgetHandle {
public:
    WidgetHandle(Screen& screen, Widget& widget) : screen_(&screen), widget_(&widget) {}
    const std::string& name() const { return widget_->name; }
    bool visible() const { return widget_->visible; }
    void setVisible(bool visible);
    const Widget& widget() const { return *widget_; }

protected:
    void changed(const Rect& area);  // marks area for repainting if shown
    Screen* screen_;
    Widget* widget_;
};

class Label : public WidgetHandle {
public:
    using WidgetHandle::WidgetHandle;
    const std::string& caption() const { return widget_->caption; }
    void setCaption(std::string_view text);
    double number() const;              // the caption read as a number
    void setNumber(double value);       // written with 15 significant digits
    void setWhole(std::int64_t value);  // a 16- or 32-bit whole number
    int width() const { return widget_->rect.width; }
    void setWidth(int twips);
    void setBackground(Colour colour);
};

class Button : public WidgetHandle {
public:
    using WidgetHandle::WidgetHandle;
    const std::string& caption() const { return widget_->caption; }
    void setCaption(std::string_view text);
};

class Picture : public WidgetHandle {
public:
    using WidgetHandle::WidgetHandle;
    int left() const { return widget_->rect.left; }
    int top() const { return widget_->rect.top; }
    void setLeft(int twips);
    void setTop(int twips);
    const std::string& picture() const { return widget_->picture; }
    // Shows the source's picture from now on; a picture widget without
    // stretch takes the picture's natural size (15 twips a pixel).
    void copyPictureFrom(const Picture& source);
};

class Line : public WidgetHandle {
public:
    using WidgetHandle::WidgetHandle;
};

class Timer : public WidgetHandle {
public:
    using WidgetHandle::WidgetHandle;
    int interval() const { return widget_->interval; }
    void setInterval(int milliseconds);  // 0 stops; a positive value restarts
};

// Any widget by name, for engines that walk tables of names: the same
// handle shows, hides, moves, captions or re-pictures whatever kind the
// name turns out to be. An operation the kind does not have throws
// std::logic_error, which the dispatch point reports.
class AnyWidget : public WidgetHandle {
public:
    using WidgetHandle::WidgetHandle;
    WidgetKind kind() const { return widget_->kind; }
    void setCaption(std::string_view text);       // labels and buttons
    void setLeft(int twips);                      // pictures
    void setTop(int twips);                       // pictures
    void copyPictureFrom(const Picture& source);  // pictures
    Label asLabel();
    Button asButton();
    Picture asPicture();

private:
    void expect(std::initializer_list<WidgetKind> kinds, const char* operation) const;
};

class Game;

class Screen {
public:
    Screen(Game& game, const ScreenDefinition& definition, std::uint64_t creationOrder);

    const std::string& name() const { return definition_->name; }
    const ScreenDefinition& definition() const { return *definition_; }
    std::uint64_t creationOrder() const { return creationOrder_; }

    bool visible() const { return visible_; }
    void setVisible(bool visible);
    Colour background() const { return background_; }
    void setBackground(Colour colour);

    Label label(std::string_view name);
    Button button(std::string_view name);
    Picture picture(std::string_view name);
    Line line(std::string_view name);
    Timer timer(std::string_view name);
    AnyWidget widget(std::string_view name);  // of whatever kind it is

    const std::vector<Widget>& widgets() const { return widgets_; }
    const Widget* find(std::string_view name) const;

    // What a front end asks before it repaints (it takes the areas through
    // the Engine).
    bool hasDirty() const { return !dirty_.empty(); }
    std::uint64_t revision() const { return revision_; }  // bumps on every visible change

    // Per-screen state of a game module that lives and dies with the
    // screen (the music controller's fields).
    template <class T>
    T& state() {
        if (!state_.has_value()) state_ = T{};
        return std::any_cast<T&>(state_);
    }

private:
    // The engine schedules the timers and hands the repaint areas on; the
    // handles mark what they change. Handlers see none of this.
    friend class Engine;
    friend class WidgetHandle;
    friend class Timer;

    // Timer bookkeeping: when each timer of this screen ticks next.
    struct TimerSchedule {
        std::uint64_t startedAt = 0;
        std::uint64_t nextDue = 0;
        std::uint64_t generation = 0;  // bumps on every restart
        bool running = false;  // inside its own tick handler
    };
    TimerSchedule& schedule(std::size_t widgetIndex) { return schedules_[widgetIndex]; }
    const std::vector<std::size_t>& timerIndices() const { return timers_; }
    void restartTimer(std::size_t widgetIndex);

    void markDirty(const Rect& area);
    void markAllDirty();
    std::vector<Rect> takeDirty();

    Widget& require(std::string_view name, WidgetKind kind);

    Game* game_;
    const ScreenDefinition* definition_;
    std::uint64_t creationOrder_;
    bool visible_ = false;
    Colour background_;
    std::vector<Widget> widgets_;
    // Looked up by string_view without making a string: handlers ask by
    // name hundreds of times a second.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    std::unordered_map<std::string, std::size_t, NameHash, std::equal_to<>> index_;
    std::vector<TimerSchedule> schedules_;  // by widget index; used for timers only
    std::vector<std::size_t> timers_;  // indices of the timer widgets
    static constexpr std::size_t kMostDirtyAreas = 64;
    std::vector<Rect> dirty_;
    std::uint64_t revision_ = 0;
    std::any state_;
};

}  // namespace engine
