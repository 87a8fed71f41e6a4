// The replay's game: the virtual clock, the queued box answers, the save
// folder and the game itself, run one script command at a time. The
// headless replay and the watch of a recording both drive it.
#pragma once

#include <QImage>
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

#include "engine/random_source.h"
#include "content/saving.h"
#include "engine/virtual_clock.h"
#include "platform/files/save_folder.h"
#include "engine/session/json.h"
#include "platform/headless/replay_runner.h"
#include "engine/session/replay_script.h"
#include "engine/session/state_dump.h"
#include "platform/render/fonts.h"
#include "platform/render/picture_library.h"
#include "platform/render/screen_view.h"
#include "platform/stop_signals.h"

namespace platform {


// Stops the replay with an exit status, from wherever the script fails.
struct ReplayStop {
    int status;
    std::string message;
};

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

// Between two steps of the replay: ends it if SIGINT or SIGTERM came.
inline void stopIfAsked() {
    if (StopSignals::caught()) throw ReplayStop{StopSignals::exitStatus(), StopSignals::message()};
}

class Output {
public:
    Output(std::ostream& out, engine::VirtualClock& clock) : out_(out), clock_(clock) {}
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
    engine::VirtualClock& clock_;
};

class RecordingMidi : public engine::MidiDevice {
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
class QueuedDialogs : public engine::Dialogs {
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

    int messageBox(const std::string& text, engine::BoxKind kind, const std::optional<std::string>& title) override {
        Answer answer;
        if (!boxAnswers.empty()) {
            answer = boxAnswers.front();
            boxAnswers.pop_front();
        } else if (autoAnswer && kind == engine::BoxKind::Ok) {
            answer.text = "ok";
        } else {
            throw ReplayStop{3, "a message box opened with no answer queued: " + text};
        }
        json::Object box;
        box.string("kind", kind == engine::BoxKind::Ok ? "ok" : "yesno");
        if (title) box.string("title", *title);
        else box.null("title");
        output_.event("box", box.string("text", text).string("answer", answer.text));
        keepOpenFor({text, std::nullopt}, answer.keepOpen);
        if (answer.text == "yes") return engine::kAnswerYes;
        if (answer.text == "no") return engine::kAnswerNo;
        return engine::kAnswerOk;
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

// The game on a virtual clock, run command by command. By default music
// commands are written out as events; a MIDI device given plays them.
// A pace, when set, is called after every step of the clock (a step is at
// most `paceStep` virtual ms), and a box viewer shows each box while it
// stays open: together they let the real windows show the replay as it
// happened.
class ReplaySession {
public:
    ReplaySession(const ReplayOptions& options, const std::filesystem::path& saveFolder, std::uint64_t seed,
                  std::ostream& out, std::ostream& errors, const PictureLibrary& pictures,
                  engine::MidiDevice* music = nullptr)
        : errors_(errors),
          saveFolderNamed_(options.saveFolderNamed),
          output_(out, clock_),
          dialogs_(output_),
          midi_(output_),
          saves_(saveFolder),
          pictures_(pictures),
          random_(seed),
          game_(options.makeGame({dialogs_, clock_, music ? *music : midi_, saves_, random_})) {
        dialogs_.keepOpenFor = [this](const BoxOnView& box, std::uint64_t ms) {
            if (boxViewer) boxViewer(box, [&] { advance(ms); });
            else advance(ms);
        };
        game_->onEnded([this] { output_.event("exit"); });
        game_->onHandlerFailed = [](const engine::HandlerFailure& failure) { throw ReplayStop{4, failure.describe()}; };
    }

    std::function<void()> pace;
    std::uint64_t paceStep = 1000;
    // Shows a box with its text while `keepOpen` runs.
    std::function<void(const BoxOnView& box, const std::function<void()>& keepOpen)> boxViewer;

    bool ended() const { return game_->ended(); }
    void start() { game_->start(); }
    engine::Engine& game() { return *game_; }
    std::uint64_t now() const { return clock_.now; }

    void run(const ReplayCommand& c) {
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

private:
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
        if (fonts_.error) throw ReplayStop{1, "line " + std::to_string(c.line) + ": " + *fonts_.error};
        if (fonts_.warning) errors_ << "norufen: " << *std::exchange(fonts_.warning, std::nullopt) << "\n";
        ScreenView view(*game_, c.screen, pictures_);
        const QImage image = view.renderImage();
        if (!image.save(QString::fromStdString(c.text), "PNG"))
            throw ReplayStop{1, "line " + std::to_string(c.line) + ": cannot write the shot " + c.text};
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
        if (saves_.write(c.screen, c.text) == engine::SaveOutcome::NotSaved)
            throw ReplayStop{1, "line " + std::to_string(c.line) + ": cannot write " +
                                    (saves_.folder() / c.screen).string()};
    }

    std::ostream& errors_;
    const bool saveFolderNamed_;
    std::optional<ScratchFolder> scratchFolder_;
    FontCheck fonts_ = checkGameFont();
    int commandsRun_ = 0;
    engine::VirtualClock clock_;
    Output output_;
    QueuedDialogs dialogs_;
    RecordingMidi midi_;
    SaveFolder saves_;
    const PictureLibrary& pictures_;
    engine::RandomSource random_;
    std::unique_ptr<engine::Engine> game_;
};


}  // namespace platform
