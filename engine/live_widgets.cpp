#include "engine/live_widgets.h"

#include "engine/screen.h"
#include "engine/timer_scheduler.h"

namespace engine {

LiveWidgets::LiveWidgets(const ScreenDefinition& definition, std::uint64_t creationOrder, TimerScheduler& timers)
    : definition_(&definition),
      creationOrder_(creationOrder),
      timers_(&timers),
      widgets_(definition.widgets),
      background_(definition.background) {
    for (std::size_t i = 0; i < widgets_.size(); ++i) {
        index_.emplace(widgets_[i].name, i);
        if (widgets_[i].kind == WidgetKind::Timer) restartTimer(i);
    }
    markAllDirty();
}

LiveWidgets::~LiveWidgets() { timers_->forgetScreen(creationOrder_); }

const std::string& LiveWidgets::screenName() const { return definition_->name; }

void LiveWidgets::restartTimer(std::size_t index) {
    timers_->start({creationOrder_, index}, widgets_[index].interval);
}

void LiveWidgets::setVisible(bool visible) {
    if (visible_ == visible) return;
    visible_ = visible;
    markAllDirty();
}

void LiveWidgets::setBackground(Colour colour) {
    if (background_ == colour) return;
    background_ = colour;
    markAllDirty();
}

void LiveWidgets::markDirty(const Rect& area) {
    ++revision_;
    // A hidden screen is repainted whole when it is shown again, and a long
    // run of changes no front end has taken is one whole repaint too: the
    // list stays short however long the game runs without a window.
    if (!visible_ || area.width <= 0 || area.height <= 0) return;
    if (dirty_.size() >= kMostDirtyAreas) return markAllDirty();
    dirty_.push_back(area);
}

void LiveWidgets::markAllDirty() {
    ++revision_;
    dirty_.clear();
    dirty_.push_back({-1000000, -1000000, 2000000, 2000000});
}

std::vector<Rect> LiveWidgets::takeDirty() {
    std::vector<Rect> out;
    out.swap(dirty_);
    return out;
}

}  // namespace engine
