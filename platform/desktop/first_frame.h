// Notices the first frame the program draws: the moment the player first
// sees a window. Whatever may wait (the synthesizer) starts from here.
// With NORUFEN_REPORT_FIRST_FRAME set in the environment it also prints the
// processor time spent until then, for bench/startup_ratio.sh.
#pragma once

#include <QObject>

#include <functional>

namespace platform {

class FirstFrameWatch : public QObject {
public:
    // Calls then() once, from the event loop, after the first paint of any
    // window of the application has been delivered.
    explicit FirstFrameWatch(std::function<void()> then);
    ~FirstFrameWatch() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> then_;
    bool seen_ = false;
};

}  // namespace platform
