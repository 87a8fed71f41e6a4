#include "engine/screen.h"

#include <stdexcept>

#include "engine/caption_value.h"
#include "engine/game.h"
#include "content/picture_catalogue.h"

namespace engine {

// --- widget handles ---------------------------------------------------------

void WidgetHandle::changed(const Rect& area) {
    if (widget_->visible) screen_->markDirty(area);
}

void WidgetHandle::setVisible(bool visible) {
    if (widget_->visible == visible) return;
    widget_->visible = visible;
    if (widget_->kind == WidgetKind::Line)
        screen_->markAllDirty();  // lines are few and thick: repaint the screen
    else
        screen_->markDirty(widget_->rect);
}

void Label::setCaption(std::string_view text) {
    if (widget_->caption == text) return;
    widget_->caption.assign(text.data(), text.size());
    changed(widget_->rect);
}

double Label::number() const { return textToNumber(widget_->caption); }
void Label::setNumber(double value) { setCaption(numberToText(value)); }
void Label::setWhole(std::int64_t value) { setCaption(wholeToText(value)); }

void Label::setWidth(int twips) {
    if (widget_->rect.width == twips) return;
    const Rect before = widget_->rect;
    widget_->rect.width = twips;
    changed(before);
    changed(widget_->rect);
}

void Label::setBackground(Colour colour) {
    if (widget_->back == colour) return;
    widget_->back = colour;
    changed(widget_->rect);
}

void Button::setCaption(std::string_view text) {
    if (widget_->caption == text) return;
    widget_->caption.assign(text.data(), text.size());
    changed(widget_->rect);
}

void Picture::setLeft(int twips) {
    if (widget_->rect.left == twips) return;
    const Rect before = widget_->rect;
    widget_->rect.left = twips;
    changed(before);
    changed(widget_->rect);
}

void Picture::setTop(int twips) {
    if (widget_->rect.top == twips) return;
    const Rect before = widget_->rect;
    widget_->rect.top = twips;
    changed(before);
    changed(widget_->rect);
}

void Picture::copyPictureFrom(const Picture& source) {
    const Rect before = widget_->rect;
    widget_->picture = source.picture();
    if (!widget_->stretch) {
        if (const CataloguedPicture* p = findPicture(widget_->picture)) {
            widget_->rect.width = p->width * kTwipsPerPixel;
            widget_->rect.height = p->height * kTwipsPerPixel;
        }
    }
    changed(before);
    changed(widget_->rect);
}

void Timer::setInterval(int milliseconds) {
    widget_->interval = milliseconds;
    screen_->restartTimer(static_cast<std::size_t>(widget_ - screen_->widgets_.data()));
}

void AnyWidget::expect(std::initializer_list<WidgetKind> kinds, const char* operation) const {
    for (WidgetKind k : kinds)
        if (widget_->kind == k) return;
    throw std::logic_error(std::string("cannot ") + operation + " " + kindName(widget_->kind) + " " +
                           screen_->name() + "." + widget_->name);
}

void AnyWidget::setCaption(std::string_view text) {
    expect({WidgetKind::Label, WidgetKind::Button}, "set the caption of");
    if (widget_->kind == WidgetKind::Label)
        Label(*screen_, *widget_).setCaption(text);
    else
        Button(*screen_, *widget_).setCaption(text);
}

void AnyWidget::setLeft(int twips) { asPicture().setLeft(twips); }
void AnyWidget::setTop(int twips) { asPicture().setTop(twips); }
void AnyWidget::copyPictureFrom(const Picture& source) { asPicture().copyPictureFrom(source); }

Label AnyWidget::asLabel() {
    expect({WidgetKind::Label}, "use as a label the");
    return {*screen_, *widget_};
}
Button AnyWidget::asButton() {
    expect({WidgetKind::Button}, "use as a button the");
    return {*screen_, *widget_};
}
Picture AnyWidget::asPicture() {
    expect({WidgetKind::Picture}, "use as a picture the");
    return {*screen_, *widget_};
}

// --- the screen -------------------------------------------------------------

Screen::Screen(Game& game, const ScreenDefinition& definition, std::uint64_t creationOrder)
    : game_(&game),
      definition_(&definition),
      creationOrder_(creationOrder),
      background_(definition.background),
      widgets_(definition.widgets),
      schedules_(widgets_.size()) {
    for (std::size_t i = 0; i < widgets_.size(); ++i) {
        index_.emplace(widgets_[i].name, i);
        if (widgets_[i].kind != WidgetKind::Timer) continue;
        timers_.push_back(i);
        restartTimer(i);
    }
    markAllDirty();
}

void Screen::restartTimer(std::size_t widgetIndex) {
    TimerSchedule& s = schedules_[widgetIndex];
    s.startedAt = game_->now();
    s.nextDue = s.startedAt + static_cast<std::uint64_t>(std::max(widgets_[widgetIndex].interval, 0));
    ++s.generation;
}

void Screen::setVisible(bool visible) {
    if (visible_ == visible) return;
    visible_ = visible;
    markAllDirty();
}

void Screen::setBackground(Colour colour) {
    if (background_ == colour) return;
    background_ = colour;
    markAllDirty();
}

const Widget* Screen::find(std::string_view name) const {
    auto it = index_.find(name);
    return it == index_.end() ? nullptr : &widgets_[it->second];
}

Widget& Screen::require(std::string_view name, WidgetKind kind) {
    auto it = index_.find(name);
    if (it == index_.end() || widgets_[it->second].kind != kind)
        throw std::logic_error("screen " + this->name() + " has no such widget: " + std::string(name));
    return widgets_[it->second];
}

Label Screen::label(std::string_view name) { return {*this, require(name, WidgetKind::Label)}; }
Button Screen::button(std::string_view name) { return {*this, require(name, WidgetKind::Button)}; }
Picture Screen::picture(std::string_view name) { return {*this, require(name, WidgetKind::Picture)}; }
Line Screen::line(std::string_view name) { return {*this, require(name, WidgetKind::Line)}; }
Timer Screen::timer(std::string_view name) { return {*this, require(name, WidgetKind::Timer)}; }

AnyWidget Screen::widget(std::string_view name) {
    auto it = index_.find(name);
    if (it == index_.end()) throw std::logic_error("screen " + this->name() + " has no such widget: " + std::string(name));
    return {*this, widgets_[it->second]};
}

void Screen::markDirty(const Rect& area) {
    ++revision_;
    // A hidden screen is repainted whole when it is shown again, and a long
    // run of changes no front end has taken is one whole repaint too: the
    // list stays short however long the game runs without a window.
    if (!visible_ || area.width <= 0 || area.height <= 0) return;
    if (dirty_.size() >= kMostDirtyAreas) return markAllDirty();
    dirty_.push_back(area);
}

void Screen::markAllDirty() {
    ++revision_;
    dirty_.clear();
    dirty_.push_back({-1000000, -1000000, 2000000, 2000000});
}

std::vector<Rect> Screen::takeDirty() {
    std::vector<Rect> out;
    out.swap(dirty_);
    return out;
}

}  // namespace engine
