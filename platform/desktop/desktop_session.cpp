#include "platform/desktop/desktop_session.h"

#include "engine/session/script_words.h"
#include "engine/session/state_dump.h"

#include <iostream>

namespace platform {

using session::dumpLine;
using session::SessionRecorder;

namespace {
// Counts a box as open for as long as it is, however it closes.
struct Open {
    explicit Open(int& count) : count_(count) { ++count_; }
    ~Open() { --count_; }
    int& count_;
};
}  // namespace

int SessionDialogs::messageBox(const std::string& text, engine::BoxKind kind, const std::optional<std::string>& title) {
    const std::size_t box = recorder_ ? recorder_->boxOpened(clock_.milliseconds()) : 0;
    const int answer = [&] {
        Open open(open_);
        return boxes_.messageBox(text, kind, title);
    }();
    if (recorder_) {
        const std::string_view word = answer == engine::kAnswerYes  ? session::script::kYes
                                      : answer == engine::kAnswerNo ? session::script::kNo
                                                                 : session::script::kOk;
        recorder_->boxAnswered(box, word, clock_.milliseconds());
    }
    return answer;
}

std::string SessionDialogs::inputBox(const std::string& prompt, const std::string& title,
                                     const std::string& defaultText) {
    const std::size_t box = recorder_ ? recorder_->boxOpened(clock_.milliseconds()) : 0;
    std::string typed = [&] {
        Open open(open_);
        return boxes_.inputBox(prompt, title, defaultText);
    }();
    if (recorder_) recorder_->inputAnswered(box, typed, clock_.milliseconds());
    return typed;
}

void DesktopSession::record(SessionRecorder* recorder, std::ostream* dumps) {
    recorder_ = recorder;
    dumps_ = dumps;
    dialogs_.record(recorder);
}

bool DesktopSession::ready() {
    // While a box is open the game takes no clicks; the box comes first.
    if (game_.ended() || dialogs_.anyOpen()) return false;
    clock_.catchUp(game_);
    return !game_.ended();
}

void DesktopSession::click(const std::string& screen, const std::string& widget) {
    if (!ready()) return;
    if (recorder_) recorder_->clickStarts(clock_.milliseconds(), screen, widget);
    game_.click(screen, widget);
    if (recorder_) recorder_->done(clock_.milliseconds());
    writeDump();
}

bool DesktopSession::close(const std::string& screen) {
    if (!ready()) return false;
    if (recorder_) recorder_->closeStarts(clock_.milliseconds(), screen);
    game_.closeByPlayer(screen);
    if (recorder_) recorder_->done(clock_.milliseconds());
    writeDump();
    return true;
}

void DesktopSession::finish(bool stoppedBySignal) {
    if (recorder_) {
        if (stoppedBySignal) recorder_->stopped(clock_.milliseconds());
        else recorder_->finish(clock_.milliseconds());
    }
    if (!game_.ended()) writeDump();
}

void DesktopSession::writeDump() {
    if (!dumps_ || game_.ended()) return;
    *dumps_ << dumpLine(game_, clock_.milliseconds()) << '\n';
    dumps_->flush();
    if (!*dumps_) {
        std::cerr << "norufen: cannot write the screens' dumps; the game goes on without them\n";
        dumps_ = nullptr;
    }
}

}  // namespace platform
