// The yardstick of bench/wakeup_share.sh: a plain Qt Widgets program that
// does what the title screen shows, and nothing more. In a window of the
// title's size a picture of the cow's size moves 20 px every 100 ms and a
// walker swaps its two frames every 200 ms, each repainting only where it
// changed.
#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

namespace {

QPixmap drawn(QSize size, QColor body, QColor mark) {
    QPixmap picture(size);
    picture.fill(body);
    QPainter painter(&picture);
    painter.setBrush(mark);
    painter.drawEllipse(QRect(QPoint(4, 4), size / 3));
    return picture;
}

class Parade : public QWidget {
public:
    Parade() {
        setWindowTitle(QStringLiteral("ノルフェン"));
        setAttribute(Qt::WA_OpaquePaintEvent);
        resize(763, 548);
        QObject::connect(&cowPace_, &QTimer::timeout, this, [this] {
            const QRect before = cowRect();
            cowLeft_ = cowLeft_ + 20 > width() ? -cow_.width() : cowLeft_ + 20;
            update(before);
            update(cowRect());
        });
        QObject::connect(&walkerPace_, &QTimer::timeout, this, [this] {
            frame_ = 1 - frame_;
            update(walkerRect());
        });
        cowPace_.start(100);
        walkerPace_.start(200);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        painter.fillRect(event->rect(), QColor(0x22, 0xFB, 0x99));
        painter.drawPixmap(cowRect().topLeft(), cow_);
        painter.drawPixmap(walkerRect().topLeft(), walker_[frame_]);
    }

private:
    QRect cowRect() const { return QRect(QPoint(cowLeft_, 296), cow_.size()); }
    QRect walkerRect() const { return QRect(QPoint(16, 360), walker_[0].size()); }

    QPixmap cow_ = drawn({75, 38}, Qt::white, Qt::black);
    QPixmap walker_[2] = {drawn({35, 78}, QColor(0x80, 0x40, 0x20), Qt::blue),
                          drawn({35, 78}, QColor(0x80, 0x40, 0x20), Qt::red)};
    int cowLeft_ = 480;
    int frame_ = 0;
    QTimer cowPace_, walkerPace_;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    Parade window;
    window.show();
    return QApplication::exec();
}
