/*
 * SessionDialogs sits between the game and the platform's boxes, so each box's opening and answer
 * reaches every recorder at a game time. DesktopSession hands the player's clicks and closes to
 * the game once the game clock has caught up. Around each one it tells every recorder, then writes
 * a dump line. record gives the session and its dialogs the same list of recorders in the same
 * order. That shared order lets opened()'s box numbers pair with recorders_ by index.
 */
#include "platform/desktop/desktop_session.h"

#include <iostream>

#include "engine/session/state_dump.h"

namespace platform {

using session::dumpLine;
using session::SessionRecorder;

// One box number per recorder, in recorders_ order. The answer loops below rely on this to pair
// boxes[i] with recorders_[i].
std::vector<std::size_t> SessionDialogs::opened() {
    std::vector<std::size_t> boxes;
    for (SessionRecorder* recorder : recorders_) boxes.push_back(recorder->boxOpened(clock_.milliseconds()));
    return boxes;
}

// Shows a box; once it has closed, the game clock has caught up with the
// moment it did.
template <class Show>
auto SessionDialogs::shown(Show&& show) {
    // In the session, boxCloses is DesktopSession::heartbeat, so the clock has caught up before
    // the callers read the answer's time.
    if (boxOpens) boxOpens();
    auto answer = show();
    if (boxCloses) boxCloses();
    return answer;
}

engine::BoxAnswer SessionDialogs::messageBox(const std::string& text, engine::BoxKind kind,
                                             const std::optional<std::string>& title) {
    const std::vector<std::size_t> boxes = opened();
    const engine::BoxAnswer answer = shown([&] { return boxes_.messageBox(text, kind, title); });
    for (std::size_t i = 0; i < recorders_.size(); ++i)
        recorders_[i]->boxAnswered(boxes[i], answer, clock_.milliseconds());
    return answer;
}

std::string SessionDialogs::inputBox(const std::string& prompt, const std::string& title,
                                     const std::string& defaultText) {
    const std::vector<std::size_t> boxes = opened();
    const std::string typed = shown([&] { return boxes_.inputBox(prompt, title, defaultText); });
    for (std::size_t i = 0; i < recorders_.size(); ++i)
        recorders_[i]->inputAnswered(boxes[i], typed, clock_.milliseconds());
    return typed;
}

void DesktopSession::record(Recorders recorders, std::ostream* dumps) {
    recorders_ = recorders;
    dumps_ = dumps;
    // The dialogs get the same recorders, in the same order.
    dialogs_.record(std::move(recorders));
}

bool DesktopSession::ready() {
    // The game's own rule: nothing while a box is open, or once it has ended.
    if (!game_.takesInput()) return false;
    // Due ticks run first and may end the game; if they do, the input is dropped.
    clock_.catchUp(game_);
    return !game_.ended();
}

void DesktopSession::click(const std::string& screen, const std::string& widget) {
    if (!ready()) return;
    // Recorders see the start time, anything the click opens, such as boxes, and then done with
    // the time after the game handled it.
    for (SessionRecorder* recorder : recorders_) recorder->clickStarts(clock_.milliseconds(), screen, widget);
    game_.click(screen, widget);
    for (SessionRecorder* recorder : recorders_) recorder->done(clock_.milliseconds());
    writeDump();
}

bool DesktopSession::close(const std::string& screen) {
    // False tells the caller the close was not handled.
    if (!ready()) return false;
    for (SessionRecorder* recorder : recorders_) recorder->closeStarts(clock_.milliseconds(), screen);
    game_.closeByPlayer(screen);
    for (SessionRecorder* recorder : recorders_) recorder->done(clock_.milliseconds());
    writeDump();
    return true;
}

void DesktopSession::finish(bool stoppedBySignal) {
    for (SessionRecorder* recorder : recorders_) {
        // A stop signal writes stopped, which the header describes as ending with `end` while a
        // box is still open; otherwise the script is finished.
        if (stoppedBySignal) recorder->stopped(clock_.milliseconds());
        else recorder->finish(clock_.milliseconds());
    }
    if (!game_.ended()) writeDump();
}

void DesktopSession::writeDump() {
    if (!dumps_ || game_.ended()) return;
    *dumps_ << dumpLine(game_, clock_.milliseconds()) << '\n';
    dumps_->flush();
    // After a failed write the stream is dropped; later dumps are skipped and play goes on.
    if (!*dumps_) {
        std::cerr << "norufen: cannot write the screens' dumps; the game goes on without them\n";
        dumps_ = nullptr;
    }
}

}  // namespace platform
