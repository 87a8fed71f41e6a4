#include "engine/session/session_recorder.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include "engine/session/script_words.h"
#include "engine/session/terminal_text.h"

namespace session {

SessionRecorder::SessionRecorder(std::ostream& out, std::ostream& errors, std::string name, std::uint64_t seed,
                                 const std::vector<SaveFile>& saveFiles, std::string_view language)
    : out_(out), errors_(errors), name_(std::move(name)) {
    writeLine(script::seedLine(seed));
    for (const SaveFile& file : saveFiles) writeLine(script::fileLine(file.name, file.bytes));
    if (!language.empty()) writeLine(script::langLine(language));
}

void SessionRecorder::writeLine(const std::string& line) {
    if (failed_) return;
    errno = 0;
    out_ << line << '\n';
    out_.flush();
    if (out_) return;
    failed_ = true;
    const int cause = errno;
    errors_ << "norufen: cannot write the recording " << printable(name_)
            << (cause ? std::string(": ") + std::strerror(cause) : std::string()) << "; the game goes on unrecorded\n";
}

void SessionRecorder::writeWaitUntil(std::uint64_t at) {
    if (at <= last_) return;
    writeLine(script::waitLine(at - last_));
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

std::uint64_t SessionRecorder::keptOpen(std::size_t box, std::uint64_t at) const {
    return at > boxes_[box].openedAt ? at - boxes_[box].openedAt : 0;
}

void SessionRecorder::boxAnswered(std::size_t box, engine::BoxAnswer answer, std::uint64_t at) {
    if (box >= boxes_.size()) return;
    boxes_[box].line = script::answerLine(answer, keptOpen(box, at));
}

void SessionRecorder::inputAnswered(std::size_t box, const std::string& text, std::uint64_t at) {
    if (box >= boxes_.size()) return;
    // An empty OK and a cancel both give the game the empty text.
    const std::uint64_t open = keptOpen(box, at);
    boxes_[box].line = text.empty() ? script::cancelLine(open) : script::inputLine(text, open);
}

void SessionRecorder::actionStarts(std::uint64_t at, std::string line) {
    // Boxes that ticks opened since the last line: their answers go before
    // the wait that reaches them.
    writeAnswers();
    writeWaitUntil(at);
    action_ = std::move(line);
}

void SessionRecorder::clickStarts(std::uint64_t at, const std::string& screen, const std::string& widget) {
    actionStarts(at, script::clickLine(screen, widget));
}

void SessionRecorder::closeStarts(std::uint64_t at, const std::string& screen) {
    actionStarts(at, script::closeLine(screen));
}

void SessionRecorder::done(std::uint64_t at) {
    // A box the action opened never closed: the game was stopped inside
    // it. The action waits for finish() or stopped().
    if (std::any_of(boxes_.begin(), boxes_.end(), [](const Box& box) { return !box.line; })) return;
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
    if (!action_.empty()) writeLine(std::exchange(action_, std::string()));  // cut short inside its box
    writeWaitUntil(at);
}

void SessionRecorder::stopped(std::uint64_t at) {
    const auto open = std::find_if(boxes_.begin(), boxes_.end(), [](const Box& box) { return !box.line; });
    if (open == boxes_.end()) return finish(at);
    const std::uint64_t openedAt = open->openedAt;
    // Only the boxes that closed before it have answers to give.
    boxes_.erase(open, boxes_.end());
    writeAnswers();
    writeLine(std::string(script::kEnd));
    // The click or close under way opened it; else a tick did.
    if (!action_.empty()) writeLine(std::exchange(action_, std::string()));
    else writeWaitUntil(openedAt);
}

}  // namespace session
