// The live side of one screen: its widgets' current values, whether it is
// shown and its colour, the areas changed since a front end last looked,
// and the link to its timers. The widget handles write through it; only
// its Screen hands it out, inside a handle, so handlers never see it.
// It lives inside a screen that never moves, so handles that hold it and
// a widget's index stay valid for as long as the screen exists.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/widget.h"

namespace engine {

struct ScreenDefinition;
class TimerScheduler;

class LiveWidgets {
public:
    // Starts the screen's timers; the destructor forgets them.
    LiveWidgets(const ScreenDefinition& definition, std::uint64_t creationOrder, TimerScheduler& timers);
    ~LiveWidgets();
    LiveWidgets(const LiveWidgets&) = delete;
    LiveWidgets& operator=(const LiveWidgets&) = delete;

    const std::string& screenName() const;
    const ScreenDefinition& definition() const { return *definition_; }
    const std::vector<Widget>& all() const { return widgets_; }
    Widget& at(std::size_t index) { return widgets_[index]; }
    const Widget& at(std::size_t index) const { return widgets_[index]; }
    std::optional<std::size_t> indexOf(std::string_view name) const {
        auto it = index_.find(name);
        return it == index_.end() ? std::nullopt : std::optional<std::size_t>(it->second);
    }

    bool visible() const { return visible_; }
    void setVisible(bool visible);
    Colour background() const { return background_; }
    void setBackground(Colour colour);

    // A change the player may see: the area is repainted if the screen is
    // shown. Every change bumps the revision.
    void markDirty(const Rect& area);
    void markAllDirty();
    std::vector<Rect> takeDirty();
    bool hasDirty() const { return !dirty_.empty(); }
    std::uint64_t revision() const { return revision_; }

    // The timer widget at index restarts with its (new) interval.
    void restartTimer(std::size_t index);

private:
    const ScreenDefinition* definition_;
    std::uint64_t creationOrder_;
    TimerScheduler* timers_;
    std::vector<Widget> widgets_;  // sized once, from the inventory
    // Looked up by string_view without making a string: handlers ask by
    // name hundreds of times a second.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    std::unordered_map<std::string, std::size_t, NameHash, std::equal_to<>> index_;
    bool visible_ = false;
    Colour background_;
    static constexpr std::size_t kMostDirtyAreas = 64;
    std::vector<Rect> dirty_;
    std::uint64_t revision_ = 0;
};

}  // namespace engine
