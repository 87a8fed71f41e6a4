/*
 * Implements the widget handles and the screen's lookups. Each handle writes a widget's values
 * through the screen's LiveWidgets, then marks the changed rectangles so a front end repaints
 * them; most writes that change nothing return before marking. Screen finds a widget's index by
 * name, or first by its inventory place, and throws std::logic_error when the name is absent or
 * names another kind. AnyWidget checks the kind at run time, then forwards to the typed handle.
 */
#include "engine/screen.h"

#include <stdexcept>

#include "engine/caption_value.h"
#include "engine/game.h"
#include "engine/same_name.h"

namespace engine {

// --- widget handles ---------------------------------------------------------

void WidgetHandle::changed(const Rect& area) {
    // A change to a hidden widget marks nothing and leaves the revision alone; setVisible marks
    // the rectangle once the widget is shown.
    if (values().visible) live_->markDirty(area);
}

void WidgetHandle::setVisible(bool visible) {
    Widget& w = values();
    if (w.visible == visible) return;
    w.visible = visible;
    if (w.kind == WidgetKind::Line)
        live_->markAllDirty();  // lines are few and thick: repaint the screen
    else
        live_->markDirty(w.rect);
}

void Label::setCaption(std::string_view text) {
    Widget& w = values();
    // Comparing first keeps an unchanged caption from bumping the revision and queuing a repaint.
    if (w.caption == text) return;
    w.caption.assign(text.data(), text.size());
    changed(w.rect);
}

double Label::number() const { return textToNumber(widget().caption); }
void Label::setNumber(double value) { setCaption(numberToText(value)); }
void Label::setWhole(std::int64_t value) { setCaption(wholeToText(value)); }

void WidgetHandle::reshape(int Rect::*edge, int twips) {
    Widget& w = values();
    if (w.rect.*edge == twips) return;
    const Rect before = w.rect;
    w.rect.*edge = twips;
    // Both rectangles are marked: the old one uncovers what lay beneath, and the new one shows the
    // widget. Moving left from 300 to 500 with width 200 repaints 300 to 500 and 500 to 700.
    changed(before);
    changed(w.rect);
}

void Label::setWidth(int twips) { reshape(&Rect::width, twips); }

void Label::setBackground(Colour colour) {
    Widget& w = values();
    if (w.back == colour) return;
    w.back = colour;
    changed(w.rect);
}

void Button::setCaption(std::string_view text) {
    Widget& w = values();
    if (w.caption == text) return;
    w.caption.assign(text.data(), text.size());
    changed(w.rect);
}

void Picture::setLeft(int twips) { reshape(&Rect::left, twips); }

void Picture::setTop(int twips) { reshape(&Rect::top, twips); }

void Picture::copyPictureFrom(const Picture& source) {
    Widget& w = values();
    const Rect before = w.rect;
    w.picture = source.picture();
    // A stretched picture keeps its rectangle. Otherwise the catalogue's natural size replaces
    // width and height, keeping left and top, when the definition has a lookup and the lookup
    // knows the picture.
    if (!w.stretch) {
        const PictureSizeLookup sizes = live_->definition().pictureSizes;
        if (const std::optional<PictureSize> size = sizes ? sizes(w.picture) : std::nullopt) {
            w.rect.width = size->width;
            w.rect.height = size->height;
        }
    }
    // No early return here: the picture may change while the rectangle stays the same.
    changed(before);
    changed(w.rect);
}

void Timer::setInterval(int milliseconds) {
    // The interval is stored first because restartTimer starts the scheduler with the widget's
    // stored interval.
    values().interval = milliseconds;
    live_->restartTimer(index_);
}

void AnyWidget::expect(std::initializer_list<WidgetKind> kinds, const char* operation) const {
    const Widget& w = widget();
    for (WidgetKind k : kinds)
        if (w.kind == k) return;
    // The message names the operation, the kind and the widget as screen.widget.
    throw std::logic_error(std::string("cannot ") + operation + " " + kindName(w.kind) + " " + live_->screenName() +
                           "." + w.name);
}

void AnyWidget::setCaption(std::string_view text) {
    expect({WidgetKind::Label, WidgetKind::Button}, "set the caption of");
    // The kind was checked above, so anything that is not a label is a button.
    if (widget().kind == WidgetKind::Label)
        Label(*live_, index_).setCaption(text);
    else
        Button(*live_, index_).setCaption(text);
}

void AnyWidget::setLeft(int twips) { asPicture().setLeft(twips); }
void AnyWidget::setTop(int twips) { asPicture().setTop(twips); }
void AnyWidget::copyPictureFrom(const Picture& source) { asPicture().copyPictureFrom(source); }

Picture AnyWidget::asPicture() {
    expect({WidgetKind::Picture}, "use as a picture the");
    return {*live_, index_};
}

// --- the screen -------------------------------------------------------------

Screen::Screen(const ScreenDefinition& definition, std::uint64_t creationOrder, TimerScheduler& timers)
    : definition_(&definition), creationOrder_(creationOrder), live_(definition, creationOrder, timers) {}

const Widget* Screen::find(std::string_view name) const {
    const auto index = live_.indexOf(name);
    return index ? &live_.at(*index) : nullptr;
}

std::size_t Screen::require(std::string_view name, WidgetKind kind) const {
    const auto index = live_.indexOf(name);
    // A name of another kind fails exactly as a missing name does.
    if (!index || live_.at(*index).kind != kind)
        throw std::logic_error("screen " + this->name() + " has no such widget: " + std::string(name));
    return *index;
}

std::size_t Screen::placeOf(std::string_view name, std::size_t place, WidgetKind kind) const {
    // A place in range whose widget has the expected kind and name is used without hashing; a
    // stale place, or kUnknownPlace, falls back to the name lookup.
    if (place < live_.all().size()) {
        const Widget& w = live_.at(place);
        if (w.kind == kind && sameName(w.name, name)) return place;
    }
    return require(name, kind);
}

Label Screen::label(std::string_view name) { return {live_, require(name, WidgetKind::Label)}; }
Button Screen::button(std::string_view name) { return {live_, require(name, WidgetKind::Button)}; }
Picture Screen::picture(std::string_view name) { return {live_, require(name, WidgetKind::Picture)}; }
Line Screen::line(std::string_view name) { return {live_, require(name, WidgetKind::Line)}; }
Timer Screen::timer(std::string_view name) { return {live_, require(name, WidgetKind::Timer)}; }

AnyWidget Screen::widget(std::string_view name) {
    const auto index = live_.indexOf(name);
    if (!index) throw std::logic_error("screen " + this->name() + " has no such widget: " + std::string(name));
    return {live_, *index};
}

}  // namespace engine
