// How captions and frames come out in pixels: numbers whole, dashes joined,
// text clear of the frame, frames whole at any scale, and boxes wide enough
// for their title, centred on their window.
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <gtest/gtest.h>

#include <functional>

#include "content/afterword_texts.h"
#include "content/inventory.h"
#include "content/texts.h"
#include "platform/files/data_folder.h"
#include "platform/render/box_placement.h"
#include "platform/render/box_text.h"
#include "platform/render/fonts.h"
#include "platform/render/frame_lines.h"
#include "platform/render/label_text.h"
#include "platform/render/screen_view.h"
#include "support/story_lines.h"
#include "support/test_game.h"

namespace {

engine::Widget widgetOf(const std::string& screen, const std::string& name, const std::string& caption) {
    for (const engine::ScreenDefinition& definition : content::allScreens())
        for (const engine::Widget& w : definition.widgets)
            if (definition.name == screen && w.name == name) {
                engine::Widget shown = w;
                shown.caption = caption;
                return shown;
            }
    throw std::invalid_argument(name);
}

bool dark(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 128; }

// The label's text drawn in black on white, with room around it.
QImage drawn(const engine::Widget& label) {
    const QRect r = platform::toPixels(label.rect);
    QImage image(r.right() + 40, r.bottom() + 80, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(Qt::black);
    platform::drawLabelText(painter, label);
    return image;
}

// The box of the dark pixels within `area`; empty when there are none.
QRect inkIn(const QImage& image, const QRect& area) {
    QRect ink;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (dark(image, x, y)) ink |= QRect(x, y, 1, 1);
    return ink;
}

}  // namespace

TEST(CaptionDrawing, ANumberWiderThanItsLabelIsDrawnWholeOnOneRowCondensedToTheLabel) {
    for (const auto& [screen, name] : {std::pair{"F2", "kane"}, std::pair{"F1", "kane"}}) {
        const engine::Widget label = widgetOf(screen, name, "-1234567890");
        const QRect r = platform::toPixels(label.rect);
        const QImage image = drawn(label);
        const QRect ink = inkIn(image, image.rect());
        EXPECT_GE(ink.left(), r.left()) << name;
        EXPECT_LE(ink.right(), r.right()) << name;
        EXPECT_GE(ink.width(), r.width() * 9 / 10) << name << ": drawn to the label's width";
        EXPECT_LE(ink.bottom(), r.bottom()) << name << ": one row";
    }
}

TEST(CaptionDrawing, NumbersAreKnownByTheirWholeShape) {
    for (const char* number : {"0", "-1200", "1234567890", "0.5", "12.", ".5", "-.5", "1.5E+16", "2E-3", "7\n"})
        EXPECT_TRUE(platform::isNumberText(QString::fromUtf8(number))) << number;
    for (const char* text : {"", "-", ".", "-.", "1.2.3", "1E5", "1E+", "1e+5", "+1", "1 ", " 1", "1,000", "1\n\n",
                             "1\n2", "12円", "１２"})
        EXPECT_FALSE(platform::isNumberText(QString::fromUtf8(text))) << text;
}

TEST(CaptionDrawing, ARunOfDashesIsDrawnAsOneUnbrokenLine) {
    const engine::Widget label = widgetOf("F1", "sr", "――数時間後。");
    const QImage image = drawn(label);
    const QRect area = platform::textArea(label);
    const int bar = QFontMetrics(platform::gameFont(label.fontPoints)).horizontalAdvance(QChar(0x2015));
    const QRect run(area.left(), area.top(), 2 * bar, QFontMetrics(platform::gameFont(label.fontPoints)).height());
    const QRect ink = inkIn(image, run);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_GE(ink.width(), 2 * bar - 4);
    for (int x = ink.left(); x <= ink.right(); ++x)
        EXPECT_FALSE(inkIn(image, QRect(x, ink.top(), 1, ink.height())).isEmpty()) << "a gap at " << x - ink.left();
}

// No story line puts ink on the frame's line or the two pixels inside it.
// Each fits the box too (bonus_story_test.cpp).
TEST(CaptionDrawing, FramedTextKeepsClearOfTheFrame) {
    for (const std::string& line : testing_support::bonusLines()) {
        const engine::Widget label = widgetOf("F1", "sr", line);
        const QRect r = platform::toPixels(label.rect);
        const QImage image = drawn(label);
        for (const QRect& edge : {QRect(r.left(), r.top(), 3, r.height()), QRect(r.right() - 2, r.top(), 3, r.height()),
                                  QRect(r.left(), r.top(), r.width(), 3), QRect(r.left(), r.bottom() - 1, r.width(), 2)})
            EXPECT_TRUE(inkIn(image, edge).isEmpty()) << line;
    }
}

// The shop's story text keeps 4 px clear of its panel's sides and 3 px of
// its top, whatever its rows; a status caption keeps clear of the panel's
// left edge, and a value keeps its whole label.
TEST(CaptionDrawing, TheShopsTextKeepsItsMargins) {
    for (const std::string& line : testing_support::shopLines()) {
        const engine::Widget label = widgetOf("F2", "li", line);
        const QRect r = platform::toPixels(label.rect);
        const QImage image = drawn(label);
        for (const QRect& edge : {QRect(r.left(), r.top(), 4, r.height()), QRect(r.right() - 3, r.top(), 4, r.height()),
                                  QRect(r.left(), r.top(), r.width(), 3)})
            EXPECT_TRUE(inkIn(image, edge).isEmpty()) << line;
    }
    const struct {
        const char* name;
        text::TextId caption;
    } captions[] = {{"Label1", text::shop_caption_Label1}, {"Label2", text::shop_caption_Label2},
                    {"Label3", text::shop_caption_Label3}, {"Label4", text::shop_caption_Label4},
                    {"Label5", text::shop_caption_Label5}, {"Label6", text::shop_caption_Label6}};
    for (const auto& c : captions) {
        const engine::Widget label = widgetOf("F2", c.name, content::wordsCopy(c.caption));
        const QRect r = platform::toPixels(label.rect);
        EXPECT_GE(inkIn(drawn(label), r).left() - r.left(), 3) << c.name;
        EXPECT_TRUE(platform::textFitsLabel(label, label.caption)) << c.name;
    }
    for (const char* name : {"tks", "kane", "sys", "bd", "sd", "rks"}) {
        const engine::Widget label = widgetOf("F2", name, "78350359");
        EXPECT_EQ(platform::textArea(label), platform::toPixels(label.rect)) << name;
    }
}

// At any scale a window is drawn at, on a plain or a double-density
// display, each of a frame's four lines is there, whole.
TEST(CaptionDrawing, EveryFrameLineSurvivesScaling) {
    const QRect designed(48, 16, 601, 57);  // the bonus game's story box
    for (const qreal ratio : {1.0, 2.0}) {
        for (int percent = 30; percent <= 100; percent += 3) {
            const qreal scale = percent / 100.0;
            QImage image(static_cast<int>(700 * ratio), static_cast<int>(100 * ratio), QImage::Format_RGB32);
            image.setDevicePixelRatio(ratio);
            image.fill(Qt::white);
            {
                QPainter painter(&image);
                painter.scale(scale, scale);
                platform::drawFrame(painter, designed, Qt::black);
            }
            const QRect ink = inkIn(image, image.rect());
            ASSERT_FALSE(ink.isEmpty()) << percent;
            const auto rowWhole = [&](int y) {
                for (int x = ink.left(); x <= ink.right(); ++x)
                    if (!dark(image, x, y)) return false;
                return true;
            };
            const auto columnWhole = [&](int x) {
                for (int y = ink.top(); y <= ink.bottom(); ++y)
                    if (!dark(image, x, y)) return false;
                return true;
            };
            const auto countWhole = [](int from, int to, const std::function<bool(int)>& whole) {
                int n = 0;
                for (int at = from; at <= to; ++at) n += whole(at);
                return n;
            };
            EXPECT_TRUE(rowWhole(ink.top()) && rowWhole(ink.bottom())) << percent << "% at " << ratio;
            EXPECT_TRUE(columnWhole(ink.left()) && columnWhole(ink.right())) << percent << "% at " << ratio;
            // Lines, not a filled box.
            EXPECT_LE(countWhole(ink.top(), ink.bottom(), rowWhole), 2 * static_cast<int>(std::ceil(scale * ratio)));
            const QPoint expected(qRound(designed.left() * scale * ratio), qRound(designed.top() * scale * ratio));
            EXPECT_LE((ink.topLeft() - expected).manhattanLength(), 2) << percent << "% at " << ratio;
        }
    }
}

// A box narrower than its title needs is widened, stays so once its layout
// has settled, and is centred on its window at the width it ends up with.
TEST(BoxManners, ANarrowBoxIsWidenedForItsTitleAndCentredAtItsFinalWidth) {
    platform::PictureLibrary pictures;
    ASSERT_TRUE(pictures.load(platform::findDataFolder() / "pictures"));
    testing_support::TestGame t;
    platform::ScreenView shop(*t.game, "F2", pictures);
    shop.move(40, 30);
    shop.show();
    for (const std::string text : {"１８０００G盗まれた", ""}) {
        platform::CentredBox<QMessageBox> box;
        box.setWindowTitle(QStringLiteral("ノルフェン"));
        platform::setBoxText(box, text);
        box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        platform::OpeningWindow opening(&shop);
        box.show();
        QApplication::processEvents();
        QCoreApplication::postEvent(&box, new QEvent(QEvent::LayoutRequest));
        QApplication::processEvents();
        EXPECT_GE(box.width(), platform::widthForTitle(box.windowTitle(), QFontMetrics(box.font()))) << text;
        EXPECT_LE(std::abs(box.frameGeometry().center().x() - shop.frameGeometry().center().x()), 1) << text;
        box.hide();
    }
}

// A box shows the rows the game set, without wrapping them anew.
TEST(BoxText, TheAfterwordBoxShowsTheGamesRowsIndented) {
    platform::CentredBox<QMessageBox> box;
    platform::setBoxText(box, std::string(content::words(text::shop_afterword_1)));
    box.show();
    QApplication::processEvents();
    const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    ASSERT_TRUE(label);
    const QStringList rows = platform::boxRows(std::string(content::words(text::shop_afterword_1)), label->font());
    EXPECT_EQ(label->text(), rows.join(QLatin1Char('\n')));
    EXPECT_TRUE(rows.front().startsWith(QChar(0x3000)));
    int widest = 0;
    for (const QString& row : rows) widest = std::max(widest, label->fontMetrics().horizontalAdvance(row));
    EXPECT_GE(label->contentsRect().width(), widest);
    EXPECT_LE(widest, platform::kBoxTextWidth);
    box.hide();
}
