// A window that shows one screen of the model: it draws the labels,
// pictures and lines, holds a push button for each button widget, and sends
// the player's clicks and closes to the player's input. It only reads the
// game, and keeps no game state of its own.
#pragma once

#include <QHash>
#include <QPushButton>
#include <QWidget>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "platform/render/keyboard_play.h"
#include "platform/render/label_text.h"
#include "platform/render/picture_library.h"
#include "platform/render/player_input.h"

namespace platform {

class ScreenView : public QWidget {
    Q_OBJECT
public:
    ScreenView(const engine::Engine& game, std::string screenName, const PictureLibrary& pictures);
    ~ScreenView() override;

    // Brings the window in line with the model: visibility, background,
    // buttons, and a repaint of only what changed: `changed`, the areas the
    // screen marked since the last sync (its caller takes them from the
    // screen), or the whole window for a screen made anew.
    void sync(const std::vector<engine::Rect>& changed);
    // Draws the screen as it stands, whether shown or not.
    QImage renderImage();
    const std::string& screenName() const { return screenName_; }
    // Where the player's clicks and closes go; a window without one (a
    // shot's) takes none.
    void setInput(PlayerInput* input) { input_ = input; }
    // Draws the screen at this size (1: as designed); clicks map back.
    void setScale(double scale);
    double scale() const { return scale_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildButtons(const engine::Screen& screen);
    void syncButtons(const engine::Screen& screen);
    void paintScreen(QPainter& painter, const engine::Screen& screen, const QRect& clip);
    std::string clickableAt(const engine::Screen& screen, const QPoint& at) const;
    void deliverClick(const std::string& widget);
    QRect onWindow(const engine::Rect& twips) const;  // where a widget lies on the window, scaled
    void placeButton(QPushButton* button, const engine::Widget& widget);
    void fitToScreen();
    // A picture widget's picture as last looked up: the library and the
    // catalogue are asked again only when the widget's picture changes.
    struct PictureOnView {
        std::string name;
        const QImage* image = nullptr;
        bool smooth = false;  // a photograph, smoothed when scaled
    };
    const PictureOnView& pictureOnView(std::size_t widget, const std::string& picture);

    const engine::Engine& game_;
    std::string screenName_;
    const PictureLibrary& pictures_;
    PlayerInput* input_ = nullptr;
    QHash<QString, QPushButton*> buttons_;
    // By widget index, for the repaint path: each button, and its caption
    // as last laid out.
    std::vector<QPushButton*> buttonAt_;
    std::vector<std::string> captionsLaidOut_;
    std::vector<PictureOnView> picturesOnView_;  // by widget index
    KeyboardPlay* keyboard_;
    double scale_ = 1.0;
    std::uint64_t creationShown_ = 0;  // the screen instance the view last showed
    std::uint64_t syncedRevision_ = 0;
    bool showPending_ = false;  // shown in the model since the last sync
    std::string pressed_;       // the label or picture the mouse button went down on
    std::uint64_t pressedOn_ = 0;  // ... in this screen instance
};

}  // namespace platform
