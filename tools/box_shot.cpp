// Draws message boxes as the desktop game shows them (its font, its row
// breaks, its width for the title) into PNGs, and says each box's size:
//   norufen_box_shot FOLDER
// writes afterword_1.png, afterword_2.png, theft.png, defeat.png and
// order.png (an input box). On a
// display (xvfb-run) the boxes are real windows and their sizes the window
// system's; otherwise they are drawn off screen.
#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QStyleFactory>
#include <QTimer>

#include <filesystem>
#include <iostream>
#include <string>

#include "content/afterword_texts.h"
#include "content/texts.h"
#include "platform/render/box_placement.h"
#include "platform/render/box_text.h"
#include "platform/render/fonts.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: norufen_box_shot FOLDER\n";
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    platform::useGameFontsEverywhere();
    const std::filesystem::path folder = argv[1];
    const struct {
        const char* name;
        std::string text;
    } boxes[] = {
        {"afterword_1", std::string(content::words(text::shop_afterword_1))},
        {"afterword_2", std::string(content::words(text::shop_afterword_2))},
        {"theft", "１８０００G盗まれた"},
        {"defeat", ""},
    };
    // Shows the box, writes its picture and says its size and place.
    const auto shoot = [&](QWidget& box, const std::string& name) {
        box.show();
        // Long enough for the window system to have placed and sized it.
        QEventLoop settle;
        QTimer::singleShot(300, &settle, &QEventLoop::quit);
        settle.exec();
        const std::string path = (folder / (name + ".png")).string();
        if (!box.grab().save(QString::fromStdString(path))) {
            std::cerr << "norufen_box_shot: cannot write " << path << "\n";
            return false;
        }
        const QRect frame = box.frameGeometry();
        std::cout << name << ": " << box.width() << "x" << box.height() << " at " << frame.x() << "," << frame.y()
                  << ", needs " << platform::widthForTitle(box.windowTitle(), QFontMetrics(box.font()))
                  << " for its title\n";
        box.hide();
        return true;
    };
    for (const auto& shown : boxes) {
        platform::CentredBox<QMessageBox> box;
        box.setWindowTitle(QStringLiteral("ノルフェン"));
        platform::setBoxText(box, shown.text);
        box.setIcon(QMessageBox::NoIcon);
        box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        if (!shoot(box, shown.name)) return 1;
    }
    platform::CentredBox<QInputDialog> order;
    order.setWindowTitle(QStringLiteral("仕入れ"));
    platform::setBoxPrompt(order, "いくつ買いますか？（一品9G）（輸送費５００G）");
    order.setOkButtonText(QStringLiteral("OK"));
    order.setCancelButtonText(QStringLiteral("キャンセル"));
    return shoot(order, "order") ? 0 : 1;
}
