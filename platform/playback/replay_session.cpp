/*
 * Runs a replay script against the game on a virtual clock. ReplaySession builds the game from the
 * setup's factory and wires in the queued dialogs, the clock, the MIDI device, the save folder and
 * the random source. start and run wrap each step so that a ReplayStop thrown anywhere, even
 * inside a game handler, comes back as an Expected. Every event leaves through Output as one JSON
 * line stamped with virtual time. Boxes take their answers from queues the script fills
 * beforehand, and a box kept open moves the clock on.
 */
#include "platform/playback/replay_session.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/session/script_words.h"
#include "engine/session/state_dump.h"
#include "engine/session/terminal_text.h"
#include "platform/stop_signals.h"

namespace platform {

using engine::Expected;
using engine::Unexpected;
using session::ReplayCommand;
using session::dumpScreens;
using session::eventLine;

namespace {

// Within a step (a long wait, a box kept open): ends the replay if SIGINT
// or SIGTERM came.
void stopIfAsked() {
    // Throwing lets a stop unwind out of the middle of a wait or a game handler; stopping then
    // turns it back into a value.
    if (StopSignals::caught()) throw ReplayStop{StopSignals::exitStatus(), StopSignals::message()};
}

// Runs a step of the replay; a stop thrown on the way, through the game's
// handlers or not, comes back as a value.
template <typename Step>
Expected<void, ReplayStop> stopping(Step&& step) {
    try {
        step();
    } catch (const ReplayStop& stop) {
        return Unexpected(stop);
    }
    return {};
}

std::string lineNumbered(int line, const std::string& text) { return "line " + std::to_string(line) + ": " + text; }

}  // namespace

int reportStop(const ReplayStop& stop, std::ostream& errors) {
    // Whatever outside text the message quotes, no control character reaches the terminal.
    if (!stop.message.empty()) errors << "norufen: " << session::printable(stop.message) << "\n";
    // An empty message prints nothing but still gives the status, as for a closed output pipe.
    return stop.status;
}

Expected<void, ReplayStop> notStopped() {
    if (StopSignals::caught()) return Unexpected(ReplayStop{StopSignals::exitStatus(), StopSignals::message()});
    return {};
}

// TMPDIR is tried first, and only when it is absolute; /tmp is always the fallback. why holds the
// last failure, so it names /tmp when both fail, and it may still hold TMPDIR's failure even when
// /tmp succeeds.
ScratchFolder::ScratchFolder() {
    std::vector<std::string> places;
    if (const char* named = std::getenv("TMPDIR"); named && *named == '/') places.push_back(named);
    places.push_back("/tmp");
    for (const std::string& place : places) {
        std::string pattern = place + "/norufen-saves-XXXXXX";
        if (::mkdtemp(pattern.data())) {
            path = pattern;
            StopSignals::removeOnAbruptEnd(path);
            return;
        }
        why = "cannot make a temporary save folder in " + place + ": " + std::strerror(errno);
    }
}

ScratchFolder::~ScratchFolder() {
    // Removal errors land in ignored, so the destructor never throws.
    std::error_code ignored;
    if (path.empty()) return;
    // Removed before it is forgotten: a second stop signal meanwhile
    // finishes the removal.
    std::filesystem::remove_all(path, ignored);
    StopSignals::forgetFolder();
}

void Output::event(std::string_view name, const session::json::Object& fields) {
    // errno is cleared first, so a failed write that sets no system error gives the message with
    // no cause appended.
    errno = 0;
    out_ << eventLine(clock_.now, name, fields) << '\n';
    out_.flush();
    if (!out_) {
        const int cause = errno;
        // A reader that went away (a closed pipe) wants nothing more, not even why.
        if (cause == EPIPE) throw ReplayStop{1, ""};
        throw ReplayStop{1, "cannot write the replay's output" +
                                (cause ? std::string(": ") + std::strerror(cause) : std::string())};
    }
}

void QueuedDialogs::noAnswer(const std::string& what) {
    // Without end queued, a missing answer fails the script with status 3. After end, it writes an
    // end event and stops with status 0 and no message.
    if (!endQueued) throw ReplayStop{3, what};
    output_.event("end");
    throw ReplayStop{0, ""};
}

engine::BoxAnswer QueuedDialogs::messageBox(const std::string& text, engine::BoxKind kind,
                                            const std::optional<std::string>& title) {
    BoxReply reply;
    // Queued answers come first, in order. autoAnswer covers only OK boxes, so a yes/no box with
    // an empty queue still goes to noAnswer.
    if (!boxAnswers.empty()) {
        reply = boxAnswers.front();
        boxAnswers.pop_front();
    } else if (autoAnswer && kind == engine::BoxKind::Ok) {
        reply.answer = engine::BoxAnswer::Ok;
    } else {
        noAnswer("a message box opened with no answer queued: " + text);
    }
    session::json::Object box;
    box.string("kind", kind == engine::BoxKind::Ok ? "ok" : "yesno");
    if (title) box.string("title", *title);
    else box.null("title");
    output_.event("box", box.string("text", text).string("answer", session::script::answerWord(reply.answer)));
    // The event is written before the box stays open, so its t is the moment the box opened; the
    // clock then moves on by keepOpen ms.
    keepOpenFor({text, std::nullopt, kind, title}, reply.keepOpen);
    return reply.answer;
}

std::string QueuedDialogs::inputBox(const std::string& prompt, const std::string& title, const std::string&) {
    if (inputAnswers.empty()) noAnswer("an input box opened with no answer queued: " + prompt);
    InputReply answer = inputAnswers.front();
    inputAnswers.pop_front();
    const std::string typed = answer.cancel ? std::string() : answer.text;
    output_.event("input", session::json::Object().string("title", title).string("prompt", prompt).string("answer", typed));
    keepOpenFor({prompt, typed, engine::BoxKind::Ok, title}, answer.keepOpen);
    return typed;
}

// setup.music, when given, replaces the recording MIDI device. Members are built in declaration
// order, so the clock, output, dialogs and the rest exist before game_ takes references to them.
ReplaySession::ReplaySession(const ReplaySetup& setup, std::ostream& out, std::ostream& errors)
    : errors_(errors),
      shoot_(setup.shoot),
      readRows_(setup.readRows),
      output_(out, clock_),
      dialogs_(output_),
      midi_(output_),
      saves_(setup.saveFolder),
      random_(setup.seed),
      game_(setup.makeGame({dialogs_, clock_, setup.music ? *setup.music : midi_, saves_, random_})) {
    // Without a viewer, the clock just advances. With one, the viewer shows the box and calls back
    // to advance while the box is up.
    dialogs_.keepOpenFor = [this](const BoxOnView& box, std::uint64_t ms) {
        if (boxViewer) boxViewer(box, [&] { advance(ms); });
        else advance(ms);
    };
    game_->onEnded([this] { output_.event("exit"); });
    // A handler failure becomes status 4, thrown through the game back to stopping.
    game_->onHandlerFailed = [](const engine::HandlerFailure& failure) { throw ReplayStop{4, failure.describe()}; };
}

Expected<void, ReplayStop> ReplaySession::start() {
    return stopping([&] { game_->start(); });
}

Expected<void, ReplayStop> ReplaySession::run(const ReplayCommand& c) {
    return stopping([&] { step(c); });
}

void ReplaySession::step(const ReplayCommand& c) {
    using Kind = ReplayCommand::Kind;
    switch (c.kind) {
        case Kind::Click: game_->click(c.screen, c.widget); break;
        case Kind::Wait: advance(c.milliseconds); break;
        // Answer, Input and Cancel only queue replies; each is used up by the next box of its kind
        // that opens.
        case Kind::Answer: dialogs_.boxAnswers.push_back({c.answer, c.milliseconds}); break;
        case Kind::Input: dialogs_.inputAnswers.push_back({c.text, c.milliseconds, false}); break;
        case Kind::Cancel: dialogs_.inputAnswers.push_back({"", c.milliseconds, true}); break;
        case Kind::End: dialogs_.endQueued = true; break;
        case Kind::File: putSaveFile(c); break;
        case Kind::Lang:
        case Kind::Seed: break;  // the language and the seed were chosen before the game was built
        case Kind::AutoAnswer: dialogs_.autoAnswer = c.on; break;
        case Kind::Close: game_->closeByPlayer(c.screen); break;
        case Kind::Dump: dump(c.screen); break;
        case Kind::Shot: shot(c); break;
        case Kind::Expect: expect(c); break;
        case Kind::Rows: rows(c); break;
    }
}

// Moves the virtual clock on, running every tick that falls due; a
// virtual second at a time, so that a long wait still stops when asked.
void ReplaySession::advance(std::uint64_t ms) {
    // Example: with now at 500, ms at 2500 and paceStep at 1000, the steps are 1000, 1000 and 500,
    // ending at 3000, with a stop check before each step and a pace call after each. A zero wait
    // still runs one step of 0.
    const std::uint64_t end = clock_.now + ms;
    do {
        stopIfAsked();
        clock_.advance(*game_, end > clock_.now ? std::min(end - clock_.now, paceStep) : 0);
        if (pace) pace();
    } while (clock_.now < end && !game_->ended());
}

void ReplaySession::dump(const std::string& only) {
    output_.event("dump", session::json::Object().object("screens", dumpScreens(*game_, only)));
}

void ReplaySession::shot(const ReplayCommand& c) {
    // A missing screen is only a warning on the error stream; a failed or absent shooter ends the
    // replay with status 1.
    if (!game_->existing(c.screen)) {
        errors_ << "norufen: " << lineNumbered(c.line, "screen " + c.screen + " does not exist; no shot taken\n");
        return;
    }
    const Expected<void> taken =
        shoot_ ? shoot_(*game_, c.screen, c.text) : Expected<void>(Unexpected("shots are not drawn here"));
    if (!taken) throw ReplayStop{1, lineNumbered(c.line, taken.error())};
}

// One key of a widget as a dump would print it; a mismatch ends the replay.
void ReplaySession::expect(const ReplayCommand& c) {
    std::optional<std::string> actual;
    // If several widgets share the name, the last one's value counts. No screen, or no such
    // widget, leaves actual empty, and an empty actual never equals the expected text.
    if (const engine::Screen* screen = game_->existing(c.screen))
        for (const engine::Widget& widget : screen->widgets())
            if (widget.name == c.widget) actual = session::dumpedValue(widget, c.key);
    if (actual == c.text) return;
    const std::string widget = c.screen + "." + c.widget;
    session::json::Object fields;
    fields.string("widget", widget).string("key", c.key).string("expected", c.text);
    if (actual) fields.string("actual", *actual);
    else fields.null("actual");
    // A mismatch first writes an expect event, then stops with status 5.
    output_.event("expect", fields);
    throw ReplayStop{5, lineNumbered(c.line, "expected " + widget + " " + c.key + " '" + c.text + "', but " +
                                                 (actual ? "it is '" + *actual + "'" : "screen " + c.screen +
                                                                                            " does not exist"))};
}

void ReplaySession::rows(const ReplayCommand& c) {
    if (!game_->existing(c.screen)) {
        errors_ << "norufen: " << lineNumbered(c.line, "screen " + c.screen + " does not exist; no rows read\n");
        return;
    }
    // Works like shot: a missing screen warns and goes on, while a missing reader or a reader
    // error stops with status 1.
    const Expected<DrawnRows> drawn = readRows_ ? readRows_(*game_, c.screen, c.widget)
                                                : Expected<DrawnRows>(Unexpected("rows are not set here"));
    if (!drawn) throw ReplayStop{1, lineNumbered(c.line, drawn.error())};
    output_.event("rows", session::json::Object()
                              .string("widget", c.screen + "." + c.widget)
                              .strings("rows", drawn->rows)
                              .boolean("fits", drawn->fits));
}

// The save files the recorded session began with, before anything ran.
void ReplaySession::putSaveFile(const ReplayCommand& c) {
    // Only NotSaved counts as a failure; the message joins the folder and the file name into one
    // path.
    if (saves_.write(c.file, c.text) == engine::SaveOutcome::NotSaved)
        throw ReplayStop{1, lineNumbered(c.line, "cannot write " + (saves_.folder() / c.file).string())};
}

}  // namespace platform
