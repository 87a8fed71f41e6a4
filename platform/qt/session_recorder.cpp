#include "platform/qt/session_recorder.h"

#include <algorithm>

namespace platform {

SessionRecorder::SessionRecorder(std::ostream& out, std::uint64_t seed) : out_(out) {
    writeLine("#seed " + std::to_string(seed));
}

void SessionRecorder::writeLine(const std::string& line) {
    out_ << line << '\n';
    out_.flush();
}

void SessionRecorder::writeWaitUntil(std::uint64_t at) {
    if (at <= last_) return;
    writeLine("wait " + std::to_string(at - last_));
    last_ = at;
}

void SessionRecorder::writeAnswers() {
    for (const Box& box : boxes_)
        if (box.line) writeLine(*box.line);
    boxes_.clear();
}

std::size_t SessionRecorder::boxOpened(std::uint64_t at) {
    boxes_.push_back({at, std::nullopt});
    return boxes_.size() - 1;
}

void SessionRecorder::boxAnswered(std::size_t box, const std::string& answer, std::uint64_t at) {
    if (box >= boxes_.size()) return;
    const std::uint64_t open = at > boxes_[box].openedAt ? at - boxes_[box].openedAt : 0;
    boxes_[box].line = "answer " + answer + (open ? " after " + std::to_string(open) : "");
}

void SessionRecorder::inputAnswered(std::size_t box, const std::string& text) {
    if (box >= boxes_.size()) return;
    // An empty OK and a cancel both give the game the empty text.
    boxes_[box].line = text.empty() ? std::string("cancel") : "input " + text;
}

void SessionRecorder::actionStarts(std::uint64_t at, std::string line) {
    // Boxes that ticks opened since the last line: their answers go before
    // the wait that reaches them.
    writeAnswers();
    writeWaitUntil(at);
    action_ = std::move(line);
}

void SessionRecorder::clickStarts(std::uint64_t at, const std::string& screen, const std::string& widget) {
    actionStarts(at, "click " + screen + "." + widget);
}

void SessionRecorder::closeStarts(std::uint64_t at, const std::string& screen) {
    actionStarts(at, "close " + screen);
}

void SessionRecorder::done(std::uint64_t at) {
    writeAnswers();
    writeLine(action_);
    action_.clear();
    // The boxes the action opened kept the game clock running.
    last_ = std::max(last_, at);
}

void SessionRecorder::finish(std::uint64_t at) {
    // A box still open cannot be answered in a replay: stop just before
    // the tick that opened it.
    for (const Box& box : boxes_)
        if (!box.line) {
            at = std::min(at, box.openedAt > 0 ? box.openedAt - 1 : 0);
            break;
        }
    std::erase_if(boxes_, [](const Box& box) { return !box.line; });
    writeAnswers();
    writeWaitUntil(at);
}

}  // namespace platform
