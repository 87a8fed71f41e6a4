#include "platform/desktop/desktop_app.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <random>
#include <vector>

#include "engine/random_source.h"
#include "content/saving.h"
#include "platform/files/data_folder.h"
#include "engine/expected.h"
#include "platform/files/save_folder.h"
#include "platform/audio/fluid_midi_device.h"
#include "platform/desktop/desktop_session.h"
#include "platform/desktop/first_frame.h"
#include "platform/desktop/game_application.h"
#include "platform/desktop/game_boxes.h"
#include "platform/desktop/kept_sessions.h"
#include "platform/desktop/music_folder_check.h"
#include "platform/render/box_placement.h"
#include "platform/render/box_text.h"
#include "platform/desktop/display_check.h"
#include "platform/render/fonts.h"
#include "platform/render/label_text.h"
#include "platform/render/picture_library.h"
#include "platform/render/screen_view.h"
#include "platform/desktop/wake_plan.h"
#include "platform/stop_signals.h"

namespace platform {

using engine::Expected;
using engine::Unexpected;
using session::SessionRecorder;

namespace {

// Qt's modal boxes. Their nested event loops keep the game's timers
// ticking; when the game ends meanwhile the box closes by itself.
class DesktopDialogs : public engine::Dialogs {
public:
    engine::BoxAnswer messageBox(const std::string& text, engine::BoxKind kind,
                                 const std::optional<std::string>& title) override {
        const GameMessageBox made = makeMessageBox(text, kind, title);
        made.box->exec();
        unwindIfStopping();
        if (kind != engine::BoxKind::YesNo) return engine::BoxAnswer::Ok;
        return made.box->clickedButton() == made.yes ? engine::BoxAnswer::Yes : engine::BoxAnswer::No;
    }

    std::string inputBox(const std::string& prompt, const std::string& title,
                         const std::string& defaultText) override {
        const auto dialog = makeInputBox(prompt, title, defaultText);
        const bool accepted = dialog->exec() == QDialog::Accepted;
        unwindIfStopping();
        if (!accepted) return {};
        return dialog->textValue().toStdString();
    }

private:
    // A box closed because the program is stopping was answered by no one:
    // the handler that opened it goes no further.
    static void unwindIfStopping() {
        if (StopSignals::caught()) throw engine::ProgramEnded{};
    }
};

// The player's clicks and closes reach the session; once handled, the
// desktop wakes soon after to show what they set off.
class WakingInput : public PlayerInput {
public:
    WakingInput(PlayerInput& session, std::function<void()> handled) : session_(session), handled_(std::move(handled)) {}
    void click(const std::string& screen, const std::string& widget) override {
        session_.click(screen, widget);
        handled_();
    }
    bool close(const std::string& screen) override {
        const bool closed = session_.close(screen);
        handled_();
        return closed;
    }

private:
    PlayerInput& session_;
    std::function<void()> handled_;
};

// A session's seed when the player names none: any of the 2^64.
std::uint64_t pickSeed() {
    std::random_device device;
    return (std::uint64_t{device()} << 32) ^ device();
}

// Says on standard error why the game cannot start; its exit status.
int cannotStart(const std::string& why) {
    std::cerr << "norufen: " << why << "\n";
    return 1;
}

// Says it in a box too, for a player who started the game from a menu.
int cannotStartShown(const std::string& why) {
    std::cerr << "norufen: " << why << "\n";
    CentredBox<QMessageBox> box;
    box.setIcon(QMessageBox::Critical);
    box.setWindowTitle(applicationTitle());
    setBoxText(box, why);
    box.exec();
    return 1;
}

// The data folder, with every picture checked (each is decoded when first
// drawn, the rest once the first window is up).
Expected<std::filesystem::path> checkData(PictureLibrary& pictures) {
    const std::filesystem::path data = findDataFolder();
    if (data.empty()) return Unexpected(dataFolderMissing());
    if (auto checked = pictures.check(data / "pictures"); !checked) return Unexpected(checked.error());
    return data;
}

// The game's face, or a stand-in the player is told of.
Expected<void> checkFont() {
    const auto face = checkGameFont();
    if (!face) return Unexpected(face.error());
    if (face->standInWarning) std::cerr << "norufen: " << *face->standInWarning << "\n";
    return {};
}

// Where a recorded session goes: the files are opened before the game starts.
struct RecordingFiles {
    std::ofstream script, dumps;
    KeptSession kept;
};

// A new file among the kept sessions; without one the game is played all
// the same, and the player is told why.
void keepSession(const DesktopOptions& options, RecordingFiles& files) {
    if (!options.keepSession) return;
    const auto folder = keptSessionsFolder();
    if (!folder) {
        std::cerr << "norufen: cannot keep this session: neither XDG_STATE_HOME nor HOME names a folder\n";
        return;
    }
    auto kept = keepNewSession(*folder, std::chrono::system_clock::now());
    if (!kept) {
        std::cerr << "norufen: " << kept.error() << "\n";
        return;
    }
    files.kept = std::move(*kept);
}

Expected<void> openRecordingFiles(const DesktopOptions& options, RecordingFiles& files) {
    for (auto [file, stream] : {std::pair{&options.record, &files.script}, std::pair{&options.recordDumps, &files.dumps}}) {
        if (!*file) continue;
        stream->open(**file, std::ios::trunc);
        if (!*stream) return Unexpected("cannot write " + (*file)->string());
    }
    return {};
}

// The game and what it runs on, each made after what it needs.
struct DesktopGame {
    DesktopGame(const DesktopOptions& options, const std::filesystem::path& data)
        : midi(options.musicFolder.value_or(data / "music"), options.mute),
          saves(options.saveFolder),
          seed(options.seed.value_or(pickSeed())),
          random(seed),
          game(options.makeGame({dialogs, clock, midi, saves, random})),
          session(*game, clock, dialogs) {}

    // Records the session as the options ask, and keeps it unless told
    // not to: the save files there are now go first.
    void record(const DesktopOptions& options, RecordingFiles& files) {
        if (!options.record && !files.kept.out) return;
        std::vector<SessionRecorder::SaveFile> present;
        for (const char* name : content::kSaveFileNames)
            if (auto bytes = saves.readToRecord(name, std::cerr)) present.push_back({name, std::move(*bytes)});
        Recorders recorders;
        if (options.record)
            recorders.push_back(&recorder.emplace(files.script, std::cerr, options.record->string(), seed, present));
        if (files.kept.out)
            recorders.push_back(&keeper.emplace(*files.kept.out, std::cerr, files.kept.path.string(), seed, present));
        session.record(recorders, options.recordDumps ? &files.dumps : nullptr);
    }

    GameClock clock;
    DesktopDialogs boxes;
    SessionDialogs dialogs{boxes, clock};
    FluidMidiDevice midi;
    SaveFolder saves;
    const std::uint64_t seed;
    engine::RandomSource random;
    std::unique_ptr<engine::Engine> game;
    DesktopSession session;
    std::optional<SessionRecorder> recorder, keeper;
};

// A window for each screen of the game.
class Windows {
public:
    Windows(engine::Engine& game, const PictureLibrary& pictures) {
        for (const auto& definition : game.definitions())
            views_.push_back(std::make_unique<ScreenView>(game, definition.name, pictures));
    }
    void sendInputTo(PlayerInput& input) {
        for (auto& view : views_) view->setInput(&input);
    }
    void sync() {
        for (auto& view : views_) view->sync();
    }
    void hide() {
        for (auto& view : views_) view->hide();
    }

private:
    std::vector<std::unique_ptr<ScreenView>> views_;
};

// The desktop wakes as the plan says: each wake brings the game clock up
// to the wall clock, running every tick that fell due at its own time,
// then the windows catch up with the model, repainting only what changed.
class Wakes {
public:
    Wakes(DesktopGame& desktop, Windows& windows) : desktop_(desktop), windows_(windows) {
        timer_.setSingleShot(true);
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, [this] { wake(); });
    }
    void planNext() {
        planned_ = plan_.next(desktop_.clock.milliseconds(), desktop_.game->dueTimers());
        sleep();
    }
    // A click or a close was handled: wake soon to show what it set off.
    void inputHandled() {
        if (desktop_.game->ended()) return;
        plan_.inputHandled(desktop_.game->dueTimers());
        planNext();
    }
    void stop() { timer_.stop(); }

private:
    void sleep() {
        timer_.start(static_cast<int>(
            std::min<std::uint64_t>(desktop_.clock.wallDelayUntil(planned_), WakePlan::kLongestQuietMs)));
    }
    void wake() {
        if (StopSignals::caught()) return QApplication::exit(StopSignals::exitStatus());  // boxes close too
        desktop_.session.heartbeat();
        if (desktop_.game->ended()) return;
        // Woken before the game time it was planned for: nothing to show yet.
        if (desktop_.clock.milliseconds() < planned_) return sleep();
        windows_.sync();
        planNext();
    }

    DesktopGame& desktop_;
    Windows& windows_;
    WakePlan plan_;
    QTimer timer_;
    std::uint64_t planned_ = 0;  // game time
};

// Starts the game and runs it until it ends; the exit status.
int play(DesktopGame& desktop, Windows& windows, Wakes& wakes) {
    desktop.game->start();
    windows.sync();
    if (desktop.game->ended()) {
        desktop.session.finish();
        return 0;
    }
    StopSignals stopSignals;
    desktop.clock.begin();
    wakes.planNext();
    const int status = QApplication::exec();
    wakes.stop();
    if (StopSignals::caught()) std::cerr << "norufen: " << StopSignals::message() << "\n";
    desktop.session.finish(StopSignals::caught() != 0);
    return status;
}

}  // namespace

int runDesktop(int argc, char** argv, const DesktopOptions& options) {
    if (const auto display = checkDisplay(); !display) return cannotStart(display.error());
    WindowSystemStart windowSystem;
    QApplication application(argc, argv);
    windowSystem.done();
    setUpGameApplication();
    PictureLibrary pictures;
    const auto data = checkData(pictures);
    if (!data) return cannotStartShown(data.error());
    if (const auto face = checkFont(); !face) return cannotStart(face.error());
    RecordingFiles files;
    if (const auto opened = openRecordingFiles(options, files); !opened) return cannotStart(opened.error());
    keepSession(options, files);
    sayIfTheNamedMusicFolderIsWrong(options.musicFolder, options.mute);

    DesktopGame desktop(options, *data);
    desktop.record(options, files);
    Windows windows(*desktop.game, pictures);
    Wakes wakes(desktop, windows);
    WakingInput input(desktop.session, [&] { wakes.inputHandled(); });
    desktop.dialogs.boxOpens = [&] { wakes.planNext(); };  // however the box came: a tick's keeps ticking too
    windows.sendInputTo(input);
    desktop.game->onEnded([&] {
        windows.hide();
        QApplication::exit(0);  // every event loop returns, the boxes' included
    });
    // Once the player sees the first window: the pictures it did not need,
    // then the synthesizer.
    FirstFrameWatch firstFrame([&] {
        if (const auto decoded = pictures.decodeAll(); !decoded) {
            QApplication::exit(cannotStartShown(decoded.error()));
            return;
        }
        desktop.midi.start();
    });
    return play(desktop, windows, wakes);
}

}  // namespace platform
