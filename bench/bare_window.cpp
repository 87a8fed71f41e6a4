// The yardstick of bench/startup_ratio.sh: a bare Qt Widgets program with
// one window the size of the title screen, a Japanese label and a button.
// Built with the game's compiler flags; it reports its first frame the same
// way the game does.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include "platform/desktop/first_frame.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    platform::FirstFrameWatch watch(nullptr);
    QWidget window;
    window.setWindowTitle(QStringLiteral("ノルフェン"));
    window.resize(763, 548);
    QLabel label(QStringLiteral("いらっしゃいませ、コルメの店へようこそ"), &window);
    label.setGeometry(40, 40, 600, 40);
    QPushButton button(QStringLiteral("はじめる"), &window);
    button.setGeometry(40, 120, 160, 40);
    window.show();
    return QApplication::exec();
}
