// Draws message boxes as the desktop game shows them (its font, its row
// breaks, its width for the title) into PNGs, and says each box's size:
//   norufen_box_shot [--lang ja|en] FOLDER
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
#include <optional>
#include <string>
#include <string_view>

#include "content/afterword_texts.h"
#include "content/language.h"
#include "content/texts.h"
#include "platform/render/box_placement.h"
#include "platform/render/box_text.h"
#include "platform/render/fonts.h"

int main(int argc, char** argv) {
    const std::optional<content::Language> language = argc == 4 && std::string_view(argv[1]) == "--lang"
                                                          ? content::languageNamed(argv[2])
                                                          : std::optional(content::Language::Japanese);
    if ((argc != 2 && argc != 4) || !language) {
        std::cerr << "usage: norufen_box_shot [--lang ja|en] FOLDER\n";
        return 2;
    }
    content::useLanguage(*language);
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    platform::useGameFontsEverywhere();
    const std::filesystem::path folder = argv[argc - 1];
    const auto wordsOf = [](text::TextId id) { return QString::fromStdString(content::wordsCopy(id)); };
    const struct {
        const char* name;
        std::string text;
    } boxes[] = {
        {"afterword_1", std::string(content::words(text::shop_afterword_1))},
        {"afterword_2", std::string(content::words(text::shop_afterword_2))},
        {"theft", content::wordsCopy(text::message_theft_great)},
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
        box.setWindowTitle(wordsOf(text::platform_application_title));
        platform::setBoxText(box, shown.text);
        box.setIcon(QMessageBox::NoIcon);
        box.addButton(wordsOf(text::box_button_ok), QMessageBox::AcceptRole);
        if (!shoot(box, shown.name)) return 1;
    }
    platform::CentredBox<QInputDialog> order;
    order.setWindowTitle(wordsOf(text::box_title_order));
    platform::setBoxPrompt(order, content::wordsCopy(text::box_order_herbs));
    order.setOkButtonText(wordsOf(text::box_button_ok));
    order.setCancelButtonText(wordsOf(text::box_button_cancel));
    return shoot(order, "order") ? 0 : 1;
}
