/*
 * Waits for the first paint of any top-level window by filtering every event of the application,
 * then, from a queued call, may print the process's processor time and runs the callback given at
 * construction. The filter is removed at the first such paint, or by the destructor if none came,
 * so the callback runs at most once.
 */
#include "platform/desktop/first_frame.h"

#include <QApplication>
#include <QEvent>
#include <QMetaObject>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace platform {
namespace {

void reportProcessorTime() {
    if (!std::getenv("NORUFEN_REPORT_FIRST_FRAME")) return;
    timespec cpu{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
    const std::chrono::duration<double, std::milli> spent =
        std::chrono::seconds(cpu.tv_sec) + std::chrono::nanoseconds(cpu.tv_nsec);
    std::fprintf(stderr, "first frame: cpu %.3f ms\n", spent.count());
    std::fflush(stderr);
}

}  // namespace

FirstFrameWatch::FirstFrameWatch(std::function<void()> then) : then_(std::move(then)) {
    qApp->installEventFilter(this);
}

FirstFrameWatch::~FirstFrameWatch() {
    if (!seen_) qApp->removeEventFilter(this);
}

bool FirstFrameWatch::eventFilter(QObject* watched, QEvent* event) {
    if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->isWindow()) {
        seen_ = true;
        qApp->removeEventFilter(this);
        // Queued: runs once this paint has been drawn and put on screen.
        QMetaObject::invokeMethod(
            this,
            [this] {
                // Reported before then_ runs, so the time printed leaves out whatever then_
                // starts.
                reportProcessorTime();
                if (then_) then_();
            },
            Qt::QueuedConnection);
    }
    return false;
}

}  // namespace platform
