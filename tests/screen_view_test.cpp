// The desktop's screen windows repaint only what changed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>

#include "platform/data_folder.h"
#include "platform/qt/screen_view.h"
#include "support/test_game.h"

namespace {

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
    std::string error;
    ASSERT_TRUE(pictures.load(platform::findDataFolder() / "pictures", error)) << error;
    testing_support::TestGame t;
    platform::ScreenView view(*t.game, "F1", pictures);
    PaintCounter counter;
    view.installEventFilter(&counter);
    view.sync();
    EXPECT_FALSE(view.isVisible());  // a window appears after a whole beat shown
    view.sync();
    QApplication::processEvents();
    ASSERT_TRUE(view.isVisible());
    const int first = counter.paints;
    ASSERT_GT(first, 0);

    // A second of ticks: the music status and the shop's copy of it change
    // every time, but nothing on the title screen does (its own timer, which
    // walks the cow across, is stopped for this).
    t.screen("F1").timer("Timer1").setInterval(0);
    t.wait(1000);
    view.sync();
    QApplication::processEvents();
    EXPECT_EQ(counter.paints, first);

    t.screen("F1").label("kane").setCaption("5");
    view.sync();
    QApplication::processEvents();
    EXPECT_EQ(counter.paints, first + 1);

    t.screen("F1").setVisible(false);
    view.sync();
    EXPECT_FALSE(view.isVisible());
}

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
