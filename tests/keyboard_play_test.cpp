// Playing with the keys and the windows' manners: focus and the ring on the
// title screen, the bonus game's action keys, a key as exactly a click,
// screens drawn smaller than designed, and the boxes as plain dialogs.
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include "platform/files/data_folder.h"
#include "platform/render/box_manners.h"
#include "platform/render/box_placement.h"
#include "platform/render/screen_view.h"
#include "platform/render/window_fit.h"
#include "support/game_window.h"
#include "support/test_game.h"

namespace {

const platform::PictureLibrary& pictures() {
    static platform::PictureLibrary library;
    static const bool loaded = library.load(platform::findDataFolder() / "pictures").has_value();
    EXPECT_TRUE(loaded);
    return library;
}

// The title window on view, its clicks logged.
struct TitleWindow {
    testing_support::TestGame t;
    testing_support::GameWindow window{*t.game, "F1", pictures()};
    platform::ScreenView& view = window.view;
    std::vector<std::string>& clicks = window.clicks;
    TitleWindow() {
        t.screen("F1").timer("Timer1").setInterval(0);  // the cow stands still
        sync();
        sync();
        view.activateWindow();
    }
    void sync() {
        window.sync();
        QApplication::processEvents();
    }
    // A key pressed and let go where the window system sends it: the focused
    // button, else the window.
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, bool held = false) {
        QWidget* target = view.focusWidget() ? view.focusWidget() : &view;
        QKeyEvent press(QEvent::KeyPress, key, modifiers, QString(), held);
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, key, modifiers, QString(), held);
        QApplication::sendEvent(view.focusWidget() ? view.focusWidget() : &view, &release);
    }
    QString focused() const {
        auto* button = qobject_cast<QPushButton*>(view.focusWidget());
        return button ? button->text() : QString();
    }
    QPushButton* named(const char* widget) const { return view.findChild<QPushButton*>(widget); }
    QPushButton* button(const char* caption) const {
        for (QPushButton* b : view.findChildren<QPushButton*>())
            if (b->text() == QString::fromUtf8(caption)) return b;
        return nullptr;
    }
};

}  // namespace

TEST(KeyboardPlay, TabAndTheArrowsMoveTheFocusInReadingOrderAndByPlace) {
    TitleWindow w;
    // Tab: from START１, top to bottom, then left to right, round again;
    // Shift+Tab back.
    std::vector<QString> order;
    for (int i = 0; i < 8; ++i) {
        w.key(Qt::Key_Tab);
        order.push_back(w.focused());
    }
    EXPECT_EQ(order, (std::vector<QString>{"START１", "START２", "LOAD", "START", "LOAD", "終了", "▼", "START１"}));
    w.key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(w.focused(), "▼");

    // Arrows: the nearest button that way; none there, the focus stays.
    const struct {
        const char* from;
        int key;
        const char* to;
    } moves[] = {
        {"START１", Qt::Key_Down, "START２"}, {"START２", Qt::Key_Up, "START１"}, {"START１", Qt::Key_Up, "▼"},
        {"START", Qt::Key_Down, "LOAD"},     {"START１", Qt::Key_Right, "▼"},   {"START１", Qt::Key_Left, "START１"},
    };
    for (const auto& m : moves) {
        w.button(m.from)->setFocus(Qt::TabFocusReason);
        w.key(m.key);
        EXPECT_EQ(w.focused(), QString::fromUtf8(m.to)) << m.from << " " << m.key;
    }
    EXPECT_TRUE(w.clicks.empty()) << "moving the focus presses nothing";
}

TEST(KeyboardPlay, ReturnOrSpacePressesTheFocusedButtonOnceAsItsClick) {
    TitleWindow w;
    w.key(Qt::Key_Return);  // nothing focused yet: nothing pressed
    EXPECT_TRUE(w.clicks.empty());
    w.named("c02")->setFocus(Qt::TabFocusReason);
    w.key(Qt::Key_Space, Qt::NoModifier, /*held=*/true);  // a key's repeats do nothing
    EXPECT_TRUE(w.clicks.empty());
    // A button hidden in the game, not yet on the window, takes no key.
    w.t.screen("F1").button("c02").setVisible(false);
    w.key(Qt::Key_Return);
    EXPECT_TRUE(w.clicks.empty());
    w.t.screen("F1").button("c02").setVisible(true);

    w.button("START")->setFocus(Qt::TabFocusReason);
    w.key(Qt::Key_Enter);
    EXPECT_EQ(w.clicks, std::vector<std::string>{"F1.C1"});
    // The bonus game is under way: the buttons let go of the focus.
    w.sync();
    EXPECT_EQ(w.view.focusWidget(), &w.view);
    EXPECT_TRUE(w.focused().isEmpty());
}

TEST(KeyboardPlay, TheBonusGameTakesItsActionKeysOnlyForButtonsOnView) {
    TitleWindow w;
    EXPECT_NE(w.button("START")->toolTip().indexOf("Tab"), -1);
    w.t.game->click("F1", "C1");  // START: the prologue, where only ▼ is on view
    w.sync();
    for (int key : {Qt::Key_Tab, Qt::Key_Space, Qt::Key_X, Qt::Key_C, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down}) w.key(key);
    EXPECT_TRUE(w.clicks.empty());
    EXPECT_TRUE(w.focused().isEmpty()) << "no button takes the focus";

    w.key(Qt::Key_Return, Qt::NoModifier, /*held=*/true);
    EXPECT_TRUE(w.clicks.empty()) << "holding Return does not race through the story";
    w.key(Qt::Key_Return);
    w.key(Qt::Key_Z);
    EXPECT_EQ(w.clicks, (std::vector<std::string>{"F1.Command1", "F1.Command1"}));

    for (const char* name : {"Command2", "Command3", "Command4"}) w.t.screen("F1").button(name).setVisible(true);
    w.sync();
    w.clicks.clear();
    for (int key : {Qt::Key_Space, Qt::Key_Up, Qt::Key_X, Qt::Key_Right, Qt::Key_C, Qt::Key_Down}) w.key(key);
    EXPECT_EQ(w.clicks, (std::vector<std::string>{"F1.Command2", "F1.Command2", "F1.Command4", "F1.Command4",
                                                      "F1.Command3", "F1.Command3"}));
    const struct {
        const char* caption;
        const char* names;
    } tips[] = {{"跳ぶ", "Space"}, {"斬る", "X"}, {"食す", "C"}, {"▼", "Enter"}};
    for (const auto& tip : tips) EXPECT_NE(w.button(tip.caption)->toolTip().indexOf(tip.names), -1) << tip.caption;
}

TEST(KeyboardPlay, AKeyHeldDownActsOnceHoweverItsRepeatsCome) {
    // The X server repeats a held key as a release and a press with the
    // same timestamp, which the toolkit need not mark as repeats.
    TitleWindow w;
    w.t.game->click("F1", "C1");  // START: the prologue, where Return is ▼
    w.sync();
    auto send = [&](QEvent::Type type, int key, quint64 at) {
        QKeyEvent event(type, key, Qt::NoModifier);
        event.setTimestamp(at);
        QApplication::sendEvent(&w.view, &event);
    };
    send(QEvent::KeyPress, Qt::Key_Return, 1000);
    for (quint64 at = 1500; at < 3000; at += 40) {
        send(QEvent::KeyRelease, Qt::Key_Return, at);
        send(QEvent::KeyPress, Qt::Key_Return, at);
    }
    send(QEvent::KeyRelease, Qt::Key_Return, 3010);
    EXPECT_EQ(w.clicks, std::vector<std::string>{"F1.Command1"}) << "held for 2 s: one click";
    // Let go and pressed again, even at the very time another key was let go.
    send(QEvent::KeyRelease, Qt::Key_Z, 3400);
    send(QEvent::KeyPress, Qt::Key_Return, 3400);
    EXPECT_EQ(w.clicks, (std::vector<std::string>{"F1.Command1", "F1.Command1"}));
}

TEST(KeyboardPlay, TheRingShowsOnTheWindowAndNeverInAPictureOfTheScreen) {
    TitleWindow w;
    const QImage before = w.view.renderImage();
    const QImage seenBefore = w.view.grab().toImage();
    w.key(Qt::Key_Tab);  // START１
    ASSERT_EQ(w.focused(), "START１");
    w.sync();
    EXPECT_EQ(w.view.renderImage(), before);
    const QImage seen = w.view.grab().toImage();
    // Just outside the button's left edge, the ring's yellow.
    const QRect button = w.button("START１")->geometry();
    const QPoint beside(button.left() - 2, button.center().y());
    EXPECT_NE(seen.pixelColor(beside), seenBefore.pixelColor(beside));
    EXPECT_EQ(seen.pixelColor(beside), QColor(0xFF, 0xD0, 0x00));
}

TEST(WindowFit, AWindowTooBigForTheDisplayIsScaledDownWhole) {
    const struct {
        QSize client, available;
        QMargins frame;
        double scale;
    } cases[] = {
        {{763, 548}, {1920, 1040}, {}, 1.0},                      // room enough: as designed
        {{763, 548}, {960, 540}, {}, 540.0 / 548},                // QT_SCALE_FACTOR=2 on 1920×1080
        {{763, 548}, {960, 540}, {2, 30, 2, 2}, 508.0 / 548},     // and the frame around it
        {{763, 548}, {600, 900}, {0, 0, 0, 0}, 600.0 / 763},      // too wide
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(platform::scaleToFit(c.client, c.available, c.frame), c.scale) << c.available.height();

    // Drawn at half size, the buttons and the clicks go with the drawing.
    TitleWindow w;
    w.view.setScale(0.5);
    EXPECT_EQ(w.view.size(), QSize(382, 274));
    const QRect start = w.button("START１")->geometry();
    const QRect designed = platform::toPixels(w.t.screen("F1").find("C01")->rect);
    EXPECT_LE(std::abs(start.left() - designed.left() / 2), 1);
    EXPECT_LE(std::abs(start.width() - designed.width() / 2), 1);
    const QPoint kane = platform::toPixels(w.t.screen("F1").find("kane")->rect).center() / 2;
    for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, QPointF(kane), QPointF(w.view.mapToGlobal(kane)), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&w.view, &event);
    }
    EXPECT_EQ(w.t.dialogs.shown, std::vector<std::string>{"裏技；コルメの初期人気度が９９９９９９になりました"});
    EXPECT_EQ(w.view.renderImage().size(), QSize(382, 274));
}

TEST(BoxManners, BoxesAreDialogsWithoutMinimiseOrMaximiseAndShowTheirTitleWhole) {
    platform::CentredBox<QMessageBox> box;
    box.setWindowTitle(QStringLiteral("ノルフェン"));
    box.setText(QStringLiteral("あ"));
    box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    const Qt::WindowFlags flags = box.windowFlags();
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    box.show();
    QApplication::processEvents();
    EXPECT_GE(box.width(), platform::widthForTitle(box.windowTitle(), QFontMetrics(box.font())));
    box.hide();
}
