/*
 * Lets a screen be played from the keyboard in one of two ways, which keyModeOf chooses for each
 * screen from the content's key table. In Actions mode a key presses the button the table assigns
 * to it; in Focus mode Tab and the arrows move a focus ring between visible buttons, and Return or
 * Space presses the focused one. KeyboardPlay filters key and focus events on the window and, from
 * the first sync that has buttons, on each button as well; sync has to be called whenever the
 * screen changes, so that the mode, focus policies, tooltips and ring stay current. Presses go by
 * button name to the press callback, and only while both the engine's widget and its screen are
 * visible.
 */
#include "platform/render/keyboard_play.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>
#include <climits>
#include <optional>
#include <string_view>

#include "content/play_keys.h"
#include "content/texts.h"

namespace platform {
namespace {

using content::keyedScreen;
using content::KeyedScreen;
using content::PlayKey;

QString fromTable(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The key of the table a key of the keyboard is; the keypad's Enter is the
// same key as Return.
std::optional<PlayKey> playKeyOf(int key) {
    // Left has no key in the table, so in Actions mode it presses nothing.
    switch (key) {
        case Qt::Key_Space: return PlayKey::Space;
        case Qt::Key_Up: return PlayKey::Up;
        case Qt::Key_X: return PlayKey::X;
        case Qt::Key_Right: return PlayKey::Right;
        case Qt::Key_C: return PlayKey::C;
        case Qt::Key_Down: return PlayKey::Down;
        case Qt::Key_Return:
        case Qt::Key_Enter: return PlayKey::Return;
        case Qt::Key_Z: return PlayKey::Z;
        default: return std::nullopt;
    }
}

bool isPressKey(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space; }
bool isArrow(int key) { return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down; }
bool isFocusKey(int key) { return key == Qt::Key_Tab || key == Qt::Key_Backtab || isArrow(key); }

constexpr int kRingWidth = 4;  // pixels around the button

}  // namespace

KeyMode keyModeOf(const engine::Screen& screen) {
    const KeyedScreen* keyed = keyedScreen(screen.name());
    if (!keyed) return KeyMode::None;
    // A screen turns to Actions only once the widget named by actionsOnceHidden exists and is
    // hidden; until then, and on screens that name no such widget, buttons are reached by focus.
    if (!keyed->actionsOnceHidden.empty()) {
        const engine::Widget* start = screen.find(keyed->actionsOnceHidden);
        if (start && !start->visible) return KeyMode::Actions;
    }
    return KeyMode::Focus;
}

std::string actionButtonFor(const engine::Screen& screen, int key) {
    const KeyedScreen* keyed = keyedScreen(screen.name());
    const std::optional<PlayKey> played = playKeyOf(key);
    if (!keyed || !played) return {};
    for (const content::ActionKey& action : keyed->actions)
        for (PlayKey k : action.keys)
            if (k == *played) return std::string(action.button);
    return {};
}

QString keyTooltip(const engine::Screen& screen, KeyMode mode, const std::string& button) {
    if (mode == KeyMode::Focus) return fromTable(content::words(content::kFocusTooltip));
    if (mode != KeyMode::Actions) return {};
    // Only reached in Actions mode, which keyModeOf gives only to a screen that has a table entry.
    for (const content::ActionKey& action : keyedScreen(screen.name())->actions)
        if (button == action.button) return fromTable(content::words(action.tooltip));
    return {};  // no key: the mouse only
}

int buttonTowards(const std::vector<QRect>& buttons, int from, int key) {
    // -1 is returned for a start out of range and also for any key other than the four arrows.
    if (from < 0 || from >= static_cast<int>(buttons.size())) return -1;
    const QPoint origin = buttons[from].center();
    int best = -1;
    long bestDistance = LONG_MAX;
    for (int i = 0; i < static_cast<int>(buttons.size()); ++i) {
        if (i == from) continue;
        const QPoint d = buttons[i].center() - origin;
        long ahead = 0, aside = 0;
        switch (key) {
            case Qt::Key_Right: ahead = d.x(), aside = d.y(); break;
            case Qt::Key_Left: ahead = -d.x(), aside = d.y(); break;
            case Qt::Key_Down: ahead = d.y(), aside = d.x(); break;
            case Qt::Key_Up: ahead = -d.y(), aside = d.x(); break;
            default: return -1;
        }
        // Buttons level with the start or behind it are never candidates, so a move never goes
        // sideways or back.
        if (ahead <= 0) continue;
        // The sideways offset counts double. Moving Right from a centre at (100,100): a button at
        // (150,80) scores 50 + 40 = 90 and beats one at (200,100), which scores 100; one at
        // (130,150) scores 30 + 100 = 130. On a tie the earlier index stays.
        const long distance = ahead + 2 * std::labs(aside);
        if (distance < bestDistance) bestDistance = distance, best = i;
    }
    return best;
}

void GameButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // With the focus flag cleared the style draws no focus indicator of its own; the FocusRing
    // shows focus instead.
    option.state &= ~QStyle::State_HasFocus;
    painter.drawControl(QStyle::CE_PushButton, option);
}

FocusRing::FocusRing(QWidget* window) : QWidget(window) {
    // Clicks pass through the ring to whatever lies beneath it, and the ring never takes focus
    // itself.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void FocusRing::surround(const QRect& button) {
    const QRect around = button.adjusted(-kRingWidth, -kRingWidth, kRingWidth, kRingWidth);
    if (geometry() != around) setGeometry(around);
    // raise keeps the ring above the window's other children, so the button it surrounds cannot
    // cover it.
    raise();
    show();
}

void FocusRing::paintEvent(QPaintEvent*) {
    // Black, yellow, black, all outside the button: seen on the green
    // title, the shop's colours and the buttons' grey alike. The middle is
    // left unpainted, so the button shows through.
    QPainter painter(this);
    auto band = [&](int from, int to, const QColor& colour) {
        QPainterPath path;
        // Odd-even filling of two nested rectangles paints only the frame between them: band(0, 1,
        // …) is the outermost pixel.
        path.setFillRule(Qt::OddEvenFill);
        path.addRect(rect().adjusted(from, from, -from, -from));
        path.addRect(rect().adjusted(to, to, -to, -to));
        painter.fillPath(path, colour);
    };
    band(0, 1, Qt::black);
    band(1, kRingWidth - 1, QColor(0xFF, 0xD0, 0x00));
    band(kRingWidth - 1, kRingWidth, Qt::black);
}

KeyboardPlay::KeyboardPlay(QWidget& window, const engine::Engine& game, std::string screenName,
                           const QHash<QString, QPushButton*>& buttons, Press press)
    : QObject(&window), window_(window), game_(game), screenName_(std::move(screenName)), buttons_(buttons),
      press_(std::move(press)), ring_(new FocusRing(&window)) {
    // ring_ is a child of the window, so it is deleted along with the window.
    window_.installEventFilter(this);
}

void KeyboardPlay::sync(const engine::Screen& screen) {
    // watching_ keeps later syncs from installing the button filters a second time.
    if (!watching_ && !buttons_.isEmpty()) {
        watching_ = true;
        for (QPushButton* button : buttons_) button->installEventFilter(this);
    }
    const KeyMode mode = keyModeOf(screen);
    // Focus policies, tooltips and the window's focus change only when the mode changes, so a sync
    // in the same mode leaves the player's focus where it is.
    if (mode != mode_) {
        mode_ = mode;
        for (auto it = buttons_.begin(); it != buttons_.end(); ++it) {
            it.value()->setFocusPolicy(mode == KeyMode::Focus ? Qt::TabFocus : Qt::NoFocus);
            it.value()->setToolTip(keyTooltip(screen, mode, it.key().toStdString()));
        }
        // The window itself takes the keys while no button holds the focus,
        // as it does from the start: the ring appears with the first Tab.
        window_.setFocusPolicy(mode == KeyMode::None ? Qt::NoFocus : Qt::StrongFocus);
        // Putting the focus on the window takes it from any button, so the ring stays hidden until
        // the first Tab or arrow.
        if (mode != KeyMode::None) window_.setFocus(Qt::OtherFocusReason);
    }
    placeRing();
}

QPushButton* KeyboardPlay::focusedButton() const {
    QWidget* focus = window_.focusWidget();
    for (QPushButton* button : buttons_)
        if (button == focus && button->isVisible() && mode_ == KeyMode::Focus) return button;
    return nullptr;
}

void KeyboardPlay::placeRing() {
    if (QPushButton* focused = focusedButton(); focused && window_.isVisible())
        ring_->surround(focused->geometry());
    else
        ring_->hide();
}

void KeyboardPlay::hideRing() { ring_->hide(); }

std::vector<QPushButton*> KeyboardPlay::buttonsOnView() const {
    std::vector<QPushButton*> onView;
    for (QPushButton* button : buttons_)
        if (button->isVisibleTo(&window_)) onView.push_back(button);
    // Reading order: top to bottom, then left to right.
    std::sort(onView.begin(), onView.end(), [](QPushButton* a, QPushButton* b) {
        const QRect ra = a->geometry(), rb = b->geometry();
        return std::pair(ra.top(), ra.left()) < std::pair(rb.top(), rb.left());
    });
    return onView;
}

void KeyboardPlay::moveFocus(int key, Qt::KeyboardModifiers modifiers) {
    const std::vector<QPushButton*> onView = buttonsOnView();
    if (onView.empty()) return;
    const auto at = std::find(onView.begin(), onView.end(), focusedButton());
    const int count = static_cast<int>(onView.size());
    const bool backwards = key == Qt::Key_Backtab || (key == Qt::Key_Tab && (modifiers & Qt::ShiftModifier));
    int next;
    // With no button focused, a backwards key, Up or Left starts at the last button, Tab starts at
    // the table's firstFocus button, and Down or Right starts at the first button.
    if (at == onView.end()) {
        next = backwards || key == Qt::Key_Up || key == Qt::Key_Left ? count - 1 : 0;
        if (key == Qt::Key_Tab && !backwards) next = firstFocus(onView);
    } else if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
        const int from = static_cast<int>(at - onView.begin());
        // Adding count - 1 steps back one place without a negative remainder: from 0 of 4 it goes
        // to 3.
        next = (from + (backwards ? count - 1 : 1)) % count;
    } else {
        std::vector<QRect> rects;
        for (QPushButton* button : onView) rects.push_back(button->geometry());
        next = buttonTowards(rects, static_cast<int>(at - onView.begin()), key);
        if (next < 0) return;  // nothing further that way
    }
    onView[next]->setFocus(key == Qt::Key_Backtab || backwards ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    placeRing();
}

int KeyboardPlay::firstFocus(const std::vector<QPushButton*>& onView) const {
    const engine::Screen* screen = game_.existing(screenName_);
    const KeyedScreen* keyed = screen ? keyedScreen(screen->name()) : nullptr;
    if (!keyed || keyed->firstFocus.empty()) return 0;
    // QHash::value gives null for an unknown name, which find never matches, so the first button
    // is used.
    const auto first = std::find(onView.begin(), onView.end(), buttons_.value(fromTable(keyed->firstFocus)));
    return first == onView.end() ? 0 : static_cast<int>(first - onView.begin());
}

void KeyboardPlay::keyPressed(const engine::Screen& screen, int key, Qt::KeyboardModifiers modifiers) {
    // In Actions mode Tab and the arrows move nothing: a key either maps to an action button or
    // does nothing.
    if (mode_ == KeyMode::Actions) {
        const std::string name = actionButtonFor(screen, key);
        const engine::Widget* button = name.empty() ? nullptr : screen.find(name);
        if (button && button->visible && screen.visible()) press_(name);
    } else if (isFocusKey(key)) {
        moveFocus(key, modifiers);
    } else if (QPushButton* focused = focusedButton(); focused && isPressKey(key)) {
        const std::string name = buttons_.key(focused).toStdString();
        const engine::Widget* button = screen.find(name);
        if (button && button->visible && screen.visible()) press_(name);
    }
}

bool KeyboardPlay::eventFilter(QObject*, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::FocusIn || type == QEvent::FocusOut) {
        placeRing();
        return false;
    }
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride) return false;
    if (mode_ == KeyMode::None) return false;
    auto* keyEvent = static_cast<QKeyEvent*>(event);
    const int key = keyEvent->key();
    const engine::Screen* screen = game_.existing(screenName_);
    if (!screen) return false;
    const bool ours = isFocusKey(key) || isPressKey(key) ||
                      (mode_ == KeyMode::Actions && !actionButtonFor(*screen, key).empty());
    // Keys this class never acts on pass on untouched to the window and its buttons.
    if (!ours) return false;
    if (type == QEvent::ShortcutOverride) {
        // Accepting ShortcutOverride makes Qt deliver the key as a KeyPress rather than firing a
        // shortcut; returning false lets that delivery go on.
        event->accept();  // the key is the game's, not a shortcut's
        return false;
    }
    // A key event reaches the focused button first, then its window: the
    // first to see it takes it, so it is handled once.
    if (type == QEvent::KeyRelease) {
        // The release is remembered so that the next press can be compared with it.
        released_ = {key, keyEvent->timestamp()};
        return true;
    }
    // A key held down acts once. The X server repeats a held key as a
    // release and a press with the same timestamp, which Qt does not
    // always mark as a repeat. (An event made up in the program has no
    // timestamp: 0.)
    const bool serverRepeat = released_ && released_->key == key && released_->timestamp != 0 &&
                              released_->timestamp == keyEvent->timestamp();
    const bool repeated = keyEvent->isAutoRepeat() || serverRepeat;
    // Cleared on every press, so only a press that directly follows the matching release counts as
    // a repeat.
    released_.reset();
    if (repeated) return true;
    keyPressed(*screen, key, keyEvent->modifiers());
    return true;
}

}  // namespace platform
