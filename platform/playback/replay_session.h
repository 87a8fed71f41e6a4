// The replay's game: the virtual clock, the queued box answers, the save
// folder and the game itself, run one script command at a time. The
// headless replay and the watch of a recording both drive it; what draws
// (the `shot` command, the watch's windows) and what sets captions in rows
// (the `rows` command) come in from them, so that nothing here needs Qt.
#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "engine/expected.h"
#include "engine/random_source.h"
#include "engine/session/json.h"
#include "engine/session/mci_command.h"
#include "engine/session/replay_script.h"
#include "engine/virtual_clock.h"
#include "platform/files/save_folder.h"

namespace platform {

// Stops the replay with an exit status, from wherever the script fails,
// unwinding through the game's handlers when it fails inside one (a box
// with no answer queued). An empty message: nothing to say.
struct ReplayStop {
    int status;
    std::string message;
};

// Says why the replay stopped, when there is something to say; gives the
// exit status.
int reportStop(const ReplayStop& stop, std::ostream& errors);

// Between two steps of the replay: the stop SIGINT or SIGTERM asked for.
engine::Expected<void, ReplayStop> notStopped();

// A fresh temporary folder, removed with all it holds when dropped: in
// TMPDIR, or in /tmp when TMPDIR names no folder that one can be made in.
// Its path is empty when none could be made, and `why` says why. A second
// stop signal, which ends the program at once, removes it too.
struct ScratchFolder {
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    std::filesystem::path path;
    std::string why;
};

// The replay's output: one JSON line an event, {"t":T,"event":NAME,...}.
class Output {
public:
    Output(std::ostream& out, engine::VirtualClock& clock) : out_(out), clock_(clock) {}
    void event(std::string_view name, const session::json::Object& fields = {});

private:
    std::ostream& out_;
    engine::VirtualClock& clock_;
};

class RecordingMidi : public engine::MidiDevice {
public:
    explicit RecordingMidi(Output& output) : output_(output) {}
    void send(const engine::MidiCommand& command) override {
        output_.event("mci", session::json::Object().string("command", session::mciCommand(command)));
    }

private:
    Output& output_;
};

// A box as a viewer would see it: its kind, title and text, and for an
// input box what was typed into it.
struct BoxOnView {
    std::string text;
    std::optional<std::string> typed;  // set for an input box
    engine::BoxKind kind = engine::BoxKind::Ok;
    std::optional<std::string> title;  // none: the game's own
};

// Boxes answered from the script's queues; a box that stays open lets the
// virtual clock run on, ticking the other timers.
class QueuedDialogs : public engine::Dialogs {
public:
    // Each box's answer, and how long the box stays open.
    struct BoxReply {
        engine::BoxAnswer answer = engine::BoxAnswer::Ok;
        std::uint64_t keepOpen = 0;
    };
    struct InputReply {
        std::string text;
        std::uint64_t keepOpen = 0;
        bool cancel = false;
    };
    std::deque<BoxReply> boxAnswers;
    std::deque<InputReply> inputAnswers;
    bool autoAnswer = false;
    // After `end`: a box with no answer queued ends the replay, as the
    // recorded session ended there.
    bool endQueued = false;
    // Keeps a box open for its queued time; `text` is what it shows.
    std::function<void(const BoxOnView& box, std::uint64_t)> keepOpenFor;

    explicit QueuedDialogs(Output& output) : output_(output) {}
    engine::BoxAnswer messageBox(const std::string& text, engine::BoxKind kind,
                                 const std::optional<std::string>& title) override;
    std::string inputBox(const std::string& prompt, const std::string& title, const std::string&) override;

private:
    [[noreturn]] void noAnswer(const std::string& what);
    Output& output_;
};

// Draws screen `screen` of the game to the PNG file `file`, or says why
// it cannot; the runner gives it, with the pictures and the fonts.
using ScreenShot =
    std::function<engine::Expected<void>(engine::Engine& game, const std::string& screen, const std::string& file)>;

// A caption as the drawing code sets it: its rows, top to bottom, and
// whether they all lie whole inside the widget's box.
struct DrawnRows {
    std::vector<std::string> rows;
    bool fits = false;
};

// Sets the caption of label or button `widget` on screen `screen` in rows,
// or says why it cannot; the runner gives it, with the fonts.
using RowsReader = std::function<engine::Expected<DrawnRows>(engine::Engine& game, const std::string& screen,
                                                             const std::string& widget)>;

struct ReplaySetup {
    engine::GameFactory makeGame;
    std::filesystem::path saveFolder;  // "#file" lines go there too
    std::uint64_t seed = 1;
    ScreenShot shoot;                  // the `shot` command
    RowsReader readRows;               // the `rows` command
    engine::MidiDevice* music = nullptr;  // else music commands are written out as events
};

// The game on a virtual clock, run command by command; each step gives the
// stop that ended the replay, if one did. By default music commands are
// written out as events; a MIDI device given plays them.
// A pace, when set, is called after every step of the clock (a step is at
// most `paceStep` virtual ms), and a box viewer shows each box while it
// stays open: together they let the real windows show the replay as it
// happened. Either may end the replay by throwing a ReplayStop.
class ReplaySession {
public:
    ReplaySession(const ReplaySetup& setup, std::ostream& out, std::ostream& errors);

    std::function<void()> pace;
    std::uint64_t paceStep = 1000;
    // Shows a box with its text while `keepOpen` runs.
    std::function<void(const BoxOnView& box, const std::function<void()>& keepOpen)> boxViewer;

    bool ended() const { return game_->ended(); }
    engine::Engine& game() { return *game_; }
    std::uint64_t now() const { return clock_.now; }

    engine::Expected<void, ReplayStop> start();
    engine::Expected<void, ReplayStop> run(const session::ReplayCommand& c);

private:
    void step(const session::ReplayCommand& c);
    void advance(std::uint64_t ms);
    void dump(const std::string& only);
    void shot(const session::ReplayCommand& c);
    void expect(const session::ReplayCommand& c);
    void rows(const session::ReplayCommand& c);
    void putSaveFile(const session::ReplayCommand& c);

    std::ostream& errors_;
    const ScreenShot shoot_;
    const RowsReader readRows_;
    engine::VirtualClock clock_;
    Output output_;
    QueuedDialogs dialogs_;
    RecordingMidi midi_;
    SaveFolder saves_;
    engine::RandomSource random_;
    std::unique_ptr<engine::Engine> game_;
};

}  // namespace platform
