// The replay's game: the virtual clock, the queued box answers, the save
// folder and the game itself, run one script command at a time. The
// headless replay and the watch of a recording both drive it; what draws
// (the `shot` command, the watch's windows) comes in from them, so that
// nothing here needs Qt.
#pragma once

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>

#include "app/engine.h"
#include "app/random_source.h"
#include "app/saving.h"
#include "app/virtual_clock.h"
#include "platform/expected.h"
#include "platform/files/save_folder.h"
#include "platform/headless/json.h"
#include "platform/headless/replay_script.h"
#include "platform/headless/state_dump.h"
#include "platform/stop_signals.h"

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
inline int reportStop(const ReplayStop& stop, std::ostream& errors) {
    if (!stop.message.empty()) errors << "norufen: " << stop.message << "\n";
    return stop.status;
}

// A fresh temporary folder, removed with all it holds when dropped; its
// path is empty when none could be made.
struct ScratchFolder {
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "norufen-saves-XXXXXX").string();
        if (::mkdtemp(pattern.data())) path = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        if (!path.empty()) std::filesystem::remove_all(path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    std::filesystem::path path;
};

// Within a step (a long wait, a box kept open): ends the replay if SIGINT
// or SIGTERM came.
inline void stopIfAsked() {
    if (StopSignals::caught()) throw ReplayStop{StopSignals::exitStatus(), StopSignals::message()};
}

class Output {
public:
    Output(std::ostream& out, app::VirtualClock& clock) : out_(out), clock_(clock) {}
    // One event line: {"t":T,"event":NAME,FIELDS...}
    void event(std::string_view name, const json::Object& fields = {}) {
        errno = 0;
        out_ << eventLine(clock_.now, name, fields) << '\n';
        out_.flush();
        if (!out_) {
            const int cause = errno;
            throw ReplayStop{1, "cannot write the replay's output" +
                                    (cause ? std::string(": ") + std::strerror(cause) : std::string())};
        }
    }

private:
    std::ostream& out_;
    app::VirtualClock& clock_;
};

class RecordingMidi : public app::MidiDevice {
public:
    explicit RecordingMidi(Output& output) : output_(output) {}
    void send(const std::string& command) override { output_.event("mci", json::Object().string("command", command)); }

private:
    Output& output_;
};

// A box as a viewer would see it: its text, and for an input box what was
// typed into it.
struct BoxOnView {
    std::string text;
    std::optional<std::string> typed;
};

// Boxes answered from the script's queues; a box that stays open lets the
// virtual clock run on, ticking the other timers.
class QueuedDialogs : public app::Dialogs {
public:
    struct Answer {
        std::string text;
        std::uint64_t keepOpen = 0;
        bool cancel = false;
    };
    std::deque<Answer> boxAnswers, inputAnswers;
    bool autoAnswer = false;
    // Keeps a box open for its queued time; `text` is what it shows.
    std::function<void(const BoxOnView& box, std::uint64_t)> keepOpenFor;

    QueuedDialogs(Output& output) : output_(output) {}

    int messageBox(const std::string& text, app::BoxKind kind, const std::optional<std::string>& title) override {
        Answer answer;
        if (!boxAnswers.empty()) {
            answer = boxAnswers.front();
            boxAnswers.pop_front();
        } else if (autoAnswer && kind == app::BoxKind::Ok) {
            answer.text = "ok";
        } else {
            throw ReplayStop{3, "a message box opened with no answer queued: " + text};
        }
        json::Object box;
        box.string("kind", kind == app::BoxKind::Ok ? "ok" : "yesno");
        if (title) box.string("title", *title);
        else box.null("title");
        output_.event("box", box.string("text", text).string("answer", answer.text));
        keepOpenFor({text, std::nullopt}, answer.keepOpen);
        if (answer.text == "yes") return app::kAnswerYes;
        if (answer.text == "no") return app::kAnswerNo;
        return app::kAnswerOk;
    }

    std::string inputBox(const std::string& prompt, const std::string& title, const std::string&) override {
        if (inputAnswers.empty()) throw ReplayStop{3, "an input box opened with no answer queued: " + prompt};
        Answer answer = inputAnswers.front();
        inputAnswers.pop_front();
        const std::string typed = answer.cancel ? std::string() : answer.text;
        output_.event("input", json::Object().string("title", title).string("prompt", prompt).string("answer", typed));
        keepOpenFor({prompt, typed}, answer.keepOpen);
        return typed;
    }

private:
    Output& output_;
};

// Draws screen `screen` of the game to the PNG file `file`, or says why
// it cannot; the runner gives it, with the pictures and the fonts.
using ScreenShot =
    std::function<Expected<void>(app::Engine& game, const std::string& screen, const std::string& file)>;

struct ReplaySetup {
    app::GameFactory makeGame;
    std::filesystem::path saveFolder;
    bool saveFolderNamed = false;  // "#file" lines go there too, else to a fresh folder
    std::uint64_t seed = 1;
    ScreenShot shoot;                  // the `shot` command
    app::MidiDevice* music = nullptr;  // else music commands are written out as events
};

// Between two steps of the replay: the stop SIGINT or SIGTERM asked for.
inline Expected<void, ReplayStop> notStopped() {
    if (StopSignals::caught()) return Unexpected(ReplayStop{StopSignals::exitStatus(), StopSignals::message()});
    return {};
}

// The game on a virtual clock, run command by command; each step gives the
// stop that ended the replay, if one did. By default music commands are
// written out as events; a MIDI device given plays them.
// A pace, when set, is called after every step of the clock (a step is at
// most `paceStep` virtual ms), and a box viewer shows each box while it
// stays open: together they let the real windows show the replay as it
// happened. Either may end the replay by throwing a ReplayStop.
class ReplaySession {
public:
    ReplaySession(const ReplaySetup& setup, std::ostream& out, std::ostream& errors)
        : errors_(errors),
          saveFolderNamed_(setup.saveFolderNamed),
          shoot_(setup.shoot),
          output_(out, clock_),
          dialogs_(output_),
          midi_(output_),
          saves_(setup.saveFolder),
          random_(setup.seed),
          game_(setup.makeGame({dialogs_, clock_, setup.music ? *setup.music : midi_, saves_, random_})) {
        dialogs_.keepOpenFor = [this](const BoxOnView& box, std::uint64_t ms) {
            if (boxViewer) boxViewer(box, [&] { advance(ms); });
            else advance(ms);
        };
        game_->onEnded([this] { output_.event("exit"); });
        game_->onHandlerFailed = [](const app::HandlerFailure& failure) { throw ReplayStop{4, failure.describe()}; };
    }

    std::function<void()> pace;
    std::uint64_t paceStep = 1000;
    // Shows a box with its text while `keepOpen` runs.
    std::function<void(const BoxOnView& box, const std::function<void()>& keepOpen)> boxViewer;

    bool ended() const { return game_->ended(); }
    app::Engine& game() { return *game_; }
    std::uint64_t now() const { return clock_.now; }

    Expected<void, ReplayStop> start() {
        return stopping([&] { game_->start(); });
    }

    Expected<void, ReplayStop> run(const ReplayCommand& c) {
        return stopping([&] { step(c); });
    }

private:
    // Runs a step of the replay; a stop thrown on the way, through the game's
    // handlers or not, comes back as a value.
    template <typename Step>
    static Expected<void, ReplayStop> stopping(Step&& step) {
        try {
            step();
        } catch (const ReplayStop& stop) {
            return Unexpected(stop);
        }
        return {};
    }

    void step(const ReplayCommand& c) {
        using Kind = ReplayCommand::Kind;
        if (c.kind != Kind::File) ++commandsRun_;
        switch (c.kind) {
            case Kind::Click: game_->click(c.screen, c.widget); break;
            case Kind::Wait: advance(c.milliseconds); break;
            case Kind::Answer: dialogs_.boxAnswers.push_back({c.text, c.milliseconds, false}); break;
            case Kind::Input: dialogs_.inputAnswers.push_back({c.text, c.milliseconds, false}); break;
            case Kind::Cancel: dialogs_.inputAnswers.push_back({"", c.milliseconds, true}); break;
            case Kind::File: putSaveFile(c); break;
            case Kind::AutoAnswer: dialogs_.autoAnswer = c.on; break;
            case Kind::Close: game_->closeByPlayer(c.screen); break;
            case Kind::Dump: dump(c.screen); break;
            case Kind::Shot: shot(c); break;
        }
    }

    // Moves the virtual clock on, running every tick that falls due; a
    // virtual second at a time, so that a long wait still stops when asked.
    void advance(std::uint64_t ms) {
        const std::uint64_t end = clock_.now + ms;
        do {
            stopIfAsked();
            clock_.advance(*game_, end > clock_.now ? std::min(end - clock_.now, paceStep) : 0);
            if (pace) pace();
        } while (clock_.now < end && !game_->ended());
    }

    void dump(const std::string& only) {
        output_.event("dump", json::Object().object("screens", dumpScreens(*game_, only)));
    }

    void shot(const ReplayCommand& c) {
        if (!game_->existing(c.screen)) {
            errors_ << "norufen: line " << c.line << ": screen " << c.screen << " does not exist; no shot taken\n";
            return;
        }
        const Expected<void> taken =
            shoot_ ? shoot_(*game_, c.screen, c.text) : Expected<void>(Unexpected("shots are not drawn here"));
        if (!taken) throw ReplayStop{1, "line " + std::to_string(c.line) + ": " + taken.error()};
    }

    // The save files the recorded session began with, before anything ran.
    void putSaveFile(const ReplayCommand& c) {
        if (commandsRun_ > 0)
            throw ReplayStop{2, "line " + std::to_string(c.line) + ": #file lines go before the first command"};
        if (!saveFolderNamed_ && !scratchFolder_) {
            // Never the player's own folder: a fresh one, gone at the end.
            scratchFolder_.emplace();
            if (scratchFolder_->path.empty()) throw ReplayStop{1, "cannot make a temporary save folder"};
            saves_ = SaveFolder(scratchFolder_->path);
        }
        if (saves_.write(c.screen, c.text) == app::SaveOutcome::NotSaved)
            throw ReplayStop{1, "line " + std::to_string(c.line) + ": cannot write " +
                                    (saves_.folder() / c.screen).string()};
    }

    std::ostream& errors_;
    const bool saveFolderNamed_;
    const ScreenShot shoot_;
    std::optional<ScratchFolder> scratchFolder_;
    int commandsRun_ = 0;
    app::VirtualClock clock_;
    Output output_;
    QueuedDialogs dialogs_;
    RecordingMidi midi_;
    SaveFolder saves_;
    app::RandomSource random_;
    std::unique_ptr<app::Engine> game_;
};


}  // namespace platform
