// Playing with the keys. On the title screen and in the shop the push
// buttons take the keyboard focus (Tab, Shift+Tab, the arrows) with a ring
// around the focused one, and Return or Space presses it. Once the bonus
// game is under way its buttons take no focus and keys stand for them:
// Space or Up jumps, X or Right slashes, C or Down eats, Return or Z is ▼.
// A key acts only on a button on view, exactly as the mouse's click on it
// does (through the same path, so it is recorded as that click), and a key
// held down acts once: the keyboard's repeats are ignored, whether the
// toolkit marks them as repeats or not. The first Tab on the title lands on
// START１.
#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QPushButton>
#include <QRect>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace platform {

enum class KeyMode { None, Focus, Actions };

// How the keys work on the screen as it stands.
KeyMode keyModeOf(const engine::Screen& screen);

// The button a key stands for while the bonus game is under way, or "".
std::string actionButtonFor(const engine::Screen& screen, int key);

// The tooltip of a button in a key mode: it names the button's key.
QString keyTooltip(const engine::Screen& screen, KeyMode mode, const std::string& button);

// Where an arrow takes the focus among the buttons on view: the nearest
// one whose centre lies that way, counting a step aside twice as far as a
// step ahead; -1 when there is none.
int buttonTowards(const std::vector<QRect>& buttons, int from, int key);

// A screen's push button. The focus is shown by the ring alone: the
// style's own mark of it is left off, so a button looks the same focused
// or not.
class GameButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// Draws the ring around the focused button, above every widget of the
// window. Only the desktop shows it; it never takes a click.
class FocusRing : public QWidget {
public:
    explicit FocusRing(QWidget* window);
    void surround(const QRect& button);

protected:
    void paintEvent(QPaintEvent* event) override;
};

class KeyboardPlay : public QObject {
public:
    using Press = std::function<void(const std::string& button)>;
    KeyboardPlay(QWidget& window, const engine::Engine& game, std::string screenName,
                 const QHash<QString, QPushButton*>& buttons, Press press);

    // Brings focus, tooltips and the ring in line with the screen.
    void sync(const engine::Screen& screen);
    // The ring is the desktop's: a picture of the screen leaves it out.
    void hideRing();
    void placeRing();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void keyPressed(const engine::Screen& screen, int key, Qt::KeyboardModifiers modifiers);
    std::vector<QPushButton*> buttonsOnView() const;  // in reading order
    QPushButton* focusedButton() const;
    void moveFocus(int key, Qt::KeyboardModifiers modifiers);
    int firstFocus(const std::vector<QPushButton*>& onView) const;  // index in onView

    QWidget& window_;
    const engine::Engine& game_;
    std::string screenName_;
    const QHash<QString, QPushButton*>& buttons_;
    Press press_;
    KeyMode mode_ = KeyMode::None;
    bool watching_ = false;
    FocusRing* ring_;
    struct Release {
        int key;
        quint64 timestamp;
    };
    std::optional<Release> released_;  // the last key event, when it was a release
};

}  // namespace platform
