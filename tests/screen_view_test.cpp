// The desktop's screen windows repaint only what changed.
#include "platform/render/screen_view.h"

#include <QApplication>
#include <QEvent>
#include <QInputDialog>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScreen>
#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "platform/files/data_folder.h"
#include "platform/render/box_placement.h"
#include "support/game_window.h"
#include "support/test_game.h"

// A window only reads the game: it is made on a const one.
static_assert(std::is_constructible_v<platform::ScreenView, const engine::Engine&, std::string,
                                      const platform::PictureLibrary&>);

namespace {

// Counts the paint events that reach the view; returning false lets each event go on to the view
// as usual.
struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

}  // namespace

TEST(ScreenView, ATickThatChangesNothingVisibleRepaintsNothing) {
    platform::PictureLibrary pictures;
    const auto loaded = pictures.load(platform::findDataFolder() / "pictures");
    ASSERT_TRUE(loaded) << loaded.error();
    testing_support::TestGame t;
    // A fresh TestGame, so the title screen F1 is the one shown.
    testing_support::GameWindow window(*t.game, "F1", pictures);
    platform::ScreenView& view = window.view;
    PaintCounter counter;
    view.installEventFilter(&counter);
    // The first sync falls before the screen has been shown a whole beat, so the view stays
    // hidden; the second sync shows it.
    window.sync();
    EXPECT_FALSE(view.isVisible());  // a window appears after a whole beat shown
    window.sync();
    // processEvents delivers the paint events that showing the view queued.
    QApplication::processEvents();
    ASSERT_TRUE(view.isVisible());
    const int first = counter.paints;
    // The paint count once the view is up; the steps below compare against it.
    ASSERT_GT(first, 0);

    // A second of ticks: the music status and the shop's copy of it change
    // every time, but nothing on the title screen does (its own timer, which
    // walks the cow across, is stopped for this).
    t.screen("F1").timer("Timer1").setInterval(0);
    // Any repaint the ticks asked for would reach the counter through the sync and processEvents
    // below.
    t.wait(1000);
    window.sync();
    QApplication::processEvents();
    EXPECT_EQ(counter.paints, first);

    // One changed label on the shown screen must cost exactly one paint event.
    t.screen("F1").label("kane").setCaption("5");
    window.sync();
    QApplication::processEvents();
    EXPECT_EQ(counter.paints, first + 1);

    // Hiding the screen hides the view on the very next sync, with no beat to wait for.
    t.screen("F1").setVisible(false);
    window.sync();
    EXPECT_FALSE(view.isVisible());
}

namespace {

QPoint centreOf(testing_support::TestGame& t, const char* widget) {
    // The widget's rect is converted to pixels by toPixels, and the click aims at its middle.
    return platform::toPixels(t.screen("F1").find(widget)->rect).center();
}

void mouse(QWidget& view, QEvent::Type type, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    // A press carries its button in the buttons held; a release carries NoButton, since nothing is
    // held once it is let go.
    QMouseEvent event(type, QPointF(at), QPointF(view.mapToGlobal(at)), button,
                      type == QEvent::MouseButtonPress ? button : Qt::NoButton, Qt::NoModifier);
    // sendEvent delivers at once, so the box check right after already sees the click's effect.
    QApplication::sendEvent(&view, &event);
}

}  // namespace

TEST(ScreenView, ALabelOrPictureTakesItsClickWhenTheButtonIsLetGoOverIt) {
    platform::PictureLibrary pictures;
    const auto loaded = pictures.load(platform::findDataFolder() / "pictures");
    ASSERT_TRUE(loaded) << loaded.error();
    // The texts of the boxes that clicking kane and sp are expected to open.
    const std::string kaneTrick = "裏技；コルメの初期人気度が９９９９９９になりました";
    const std::string spTrick = "裏技；コルメの初期人気度が１０００になりました";
    const struct {
        const char* what;
        const char* pressOn;  // a widget, or nullptr for a corner of the window outside every widget
        const char* releaseOn;
        Qt::MouseButton button;
        bool hideBetween;
        std::vector<std::string> boxes;
    } cases[] = {
        {"label, let go on it", "kane", "kane", Qt::LeftButton, false, {kaneTrick}},
        {"picture, let go on it", "sp", "sp", Qt::LeftButton, false, {spTrick}},
        {"let go on another widget", "kane", "sp", Qt::LeftButton, false, {}},
        {"let go outside every widget", "sp", nullptr, Qt::LeftButton, false, {}},
        {"pressed outside, let go on it", nullptr, "kane", Qt::LeftButton, false, {}},
        {"right button", "kane", "kane", Qt::RightButton, false, {}},
        {"hidden while held", "kane", "kane", Qt::LeftButton, true, {}},
    };
    for (const auto& c : cases) {
        // A new game and window for each case, so a box opened in one case is not seen in the
        // next.
        testing_support::TestGame t;
        testing_support::GameWindow window(*t.game, "F1", pictures);
        platform::ScreenView& view = window.view;
        // Two pixels in from the top-right corner, taken to lie outside every widget.
        const QPoint outside(view.width() - 2, 2);
        const QPoint press = c.pressOn ? centreOf(t, c.pressOn) : outside;
        const QPoint release = c.releaseOn ? centreOf(t, c.releaseOn) : outside;
        mouse(view, QEvent::MouseButtonPress, press, c.button);
        EXPECT_TRUE(t.dialogs.shown.empty()) << c.what << ": a press alone does nothing";
        // The widget is hidden between the press and the release, so letting go over it must open
        // nothing.
        if (c.hideBetween) t.screen("F1").widget(c.pressOn).setVisible(false);
        mouse(view, QEvent::MouseButtonRelease, release, c.button);
        EXPECT_EQ(t.dialogs.shown, c.boxes) << c.what;
    }
}

// Worked example from the cases: the first anchor's centre is (300,250), so a 200x100 frame starts
// at (200,200). A 301x101 frame on a centre of (500,400) gives 349.5 each way, which becomes 349.
// An anchor centred at (1050,850) would put the corner at (950,800), pulled back to (800,700). A
// frame larger than the screen starts at (0,0).
TEST(BoxPlacement, TheCornerCentresTheFrameAndKeepsItOnTheScreen) {
    const QRect screen(0, 0, 1000, 800);
    const struct {
        QRect anchor;
        QSize frame;
        QPoint corner;
    } cases[] = {
        {QRect(100, 100, 400, 300), QSize(200, 100), QPoint(200, 200)},
        {QRect(0, 0, 1000, 800), QSize(301, 101), QPoint(349, 349)},
        {QRect(900, 700, 300, 300), QSize(200, 100), QPoint(800, 700)},   // kept inside on the right and below
        {QRect(-200, -100, 200, 100), QSize(200, 100), QPoint(0, 0)},      // and on the left and above
        {QRect(100, 100, 400, 300), QSize(1200, 900), QPoint(0, 0)},       // too big: from the top-left corner
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::centredCorner(c.frame, c.anchor, screen), c.corner)
            << c.anchor.x() << "," << c.anchor.y() << " " << c.frame.width() << "x" << c.frame.height();
}

TEST(BoxPlacement, BoxesAreCentredOnTheWindowThatOpenedThemElseOnTheScreen) {
    platform::PictureLibrary pictures;
    const auto loaded = pictures.load(platform::findDataFolder() / "pictures");
    ASSERT_TRUE(loaded) << loaded.error();
    testing_support::TestGame t;
    // The available geometry of the primary screen is the area boxes are centred on when no game
    // window anchors them.
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    auto centreOfBox = [](QWidget& box) {
        // The box is placed when it is shown, so its frame is read between show and hide.
        box.show();
        const QPoint centre = box.frameGeometry().center();
        box.hide();
        return centre;
    };
    // Within two pixels, which allows for halving odd sizes.
    auto near = [](QPoint a, QPoint b) { return (a - b).manhattanLength() <= 2; };

    platform::CentredBox<QMessageBox> message;
    message.setText(QStringLiteral("裏技；コルメの初期人気度が５０になりました"));
    platform::CentredBox<QInputDialog> input;
    input.setLabelText(QStringLiteral("名前を入れてください"));
    for (QWidget* box : {static_cast<QWidget*>(&message), static_cast<QWidget*>(&input)}) {
        // No game window on view: the middle of the screen.
        EXPECT_TRUE(near(centreOfBox(*box), available.center())) << centreOfBox(*box).x();

        platform::ScreenView shop(*t.game, "F2", pictures), title(*t.game, "F1", pictures);
        shop.setGeometry(available.left() + 150, available.top() + 120, 300, 200);
        title.setGeometry(available.left() + 300, available.top() + 220, 300, 200);
        shop.show();
        title.show();
        {
            // While an OpeningWindow is in scope, boxes centre on its window, and the innermost
            // one wins; both scopes end at the closing brace.
            platform::OpeningWindow opening(&title);
            EXPECT_TRUE(near(centreOfBox(*box), title.frameGeometry().center()));
            platform::OpeningWindow inner(&shop);  // a window's handling inside another's
            EXPECT_TRUE(near(centreOfBox(*box), shop.frameGeometry().center()));
        }
        // Once title is hidden and no OpeningWindow is left, shop is the only game window on view.
        title.hide();
        // A box a timer opens: the game window on view.
        EXPECT_TRUE(near(centreOfBox(*box), shop.frameGeometry().center()));
    }
}

int main(int argc, char** argv) {
    // The offscreen platform must be set before QApplication is made, so the tests run without a
    // display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
