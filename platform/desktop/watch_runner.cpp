#include "platform/desktop/watch_runner.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <streambuf>

#include "engine/expected.h"
#include "engine/session/state_dump.h"
#include "platform/audio/fluid_midi_device.h"
#include "platform/desktop/game_application.h"
#include "platform/desktop/game_boxes.h"
#include "platform/desktop/game_windows.h"
#include "platform/desktop/music_folder_check.h"
#include "platform/desktop/start_checks.h"
#include "platform/files/data_folder.h"
#include "platform/playback/replay_session.h"
#include "platform/playback/script_file.h"
#include "platform/render/picture_library.h"
#include "platform/render/player_input.h"
#include "platform/render/screen_shots.h"
#include "platform/stop_signals.h"

namespace platform {

using engine::Expected;
using engine::Unexpected;
using session::ReplayCommand;
using session::dumpLine;

namespace {

// Nobody reads the replay's events while watching.
struct NullBuffer : std::streambuf {
    int overflow(int c) override { return c; }
};

// The viewer's clicks change nothing; closing a window ends the watch.
class ViewerInput : public PlayerInput {
public:
    void click(const std::string&, const std::string&) override {}
    bool close(const std::string&) override {
        closed = true;
        return false;
    }
    bool closed = false;
};

// The watch ends when the viewer closes a window, with nothing to say.
const ReplayStop kViewerLeft{0, ""};

// The game's windows, kept in step with the virtual clock: virtual time V
// is shown at the wall time V / speed after the start.
class PacedWindows {
public:
    PacedWindows(engine::Engine& game, const PictureLibrary& pictures, unsigned speed)
        : speed_(speed), windows_(game, pictures) {
        windows_.sendInputTo(viewer_);
        wall_.start();
    }
    void sync() { windows_.sync(); }
    void catchUp(std::uint64_t virtualNow) {
        sync();
        const qint64 due = static_cast<qint64>(virtualNow / speed_) - wall_.elapsed();
        if (due > 0) {
            QEventLoop wait;
            QTimer::singleShot(static_cast<int>(due), Qt::PreciseTimer, &wait, &QEventLoop::quit);
            wait.exec();
        } else {
            QApplication::processEvents();
        }
        if (viewer_.closed) throw kViewerLeft;
    }

private:
    unsigned speed_;
    ViewerInput viewer_;
    GameWindows windows_;
    QElapsedTimer wall_;
};

// A box shown as the player saw it, for as long as it stayed open.
void showBox(const BoxOnView& shown, const std::function<void()>& keepOpen) {
    const std::unique_ptr<QDialog> box =
        shown.typed ? std::unique_ptr<QDialog>(makeInputBox(shown.text, shown.title.value_or(""), *shown.typed))
                    : std::unique_ptr<QDialog>(makeMessageBox(shown.text, shown.kind, shown.title).box);
    box->setWindowModality(Qt::NonModal);
    box->show();
    keepOpen();
}

// What a watch refuses to play: a recording sent by someone else could
// name any file of the viewer's in a `shot` line, and a watch prints no
// rows.
std::optional<std::string> refusedInAWatch(const ReplayCommand& c) {
    if (c.kind == ReplayCommand::Kind::Shot) return "a watched recording writes no files; --watch refuses shot lines";
    if (c.kind == ReplayCommand::Kind::Rows) return "a watch prints nothing; --watch refuses rows lines";
    return std::nullopt;
}

// The recording, checked whole: a watch runs nothing of a script that is
// refused.
Expected<CheckedScript, ReplayStop> readRecording(const std::string& path) {
    return readScriptFile(path, "the recording", refusedInAWatch);
}

// The game's face and every picture; a stand-in face is named on `err`.
Expected<PictureLibrary, ReplayStop> loadFontAndPictures(std::ostream& err) {
    if (const auto face = checkFont(err); !face) return Unexpected(ReplayStop{1, face.error()});
    auto pictures = loadGamePictures();
    if (!pictures) return Unexpected(ReplayStop{1, pictures.error()});
    return std::move(*pictures);
}

// The screens' state after each click and close, when asked for; a dump
// that cannot be written ends the watch (status 1), saying why.
class DumpFile {
public:
    Expected<void, ReplayStop> open(const std::optional<std::filesystem::path>& path) {
        if (!path) return {};
        name_ = path->string();
        file_.open(*path, std::ios::trunc);
        if (!file_) return Unexpected(ReplayStop{1, "cannot write " + name_});
        return {};
    }
    Expected<void, ReplayStop> write(ReplaySession& replay) {
        if (!file_.is_open() || replay.ended()) return {};
        errno = 0;
        file_ << dumpLine(replay.game(), replay.now()) << '\n' << std::flush;
        if (file_) return {};
        const int cause = errno;
        return Unexpected(ReplayStop{1, "cannot write the screens' dumps to " + name_ +
                                            (cause ? std::string(": ") + std::strerror(cause) : std::string())});
    }

private:
    std::string name_;
    std::ofstream file_;
};

Expected<void, ReplayStop> play(ReplaySession& replay, const CheckedScript& recording, DumpFile& dumps) {
    ScriptCommands commands = recording.commands();
    while (!replay.ended()) {
        auto c = commands.next();
        if (!c) return Unexpected(c.error());
        if (!*c) break;
        if (auto ran = notStopped(); !ran) return ran;
        if (auto ran = replay.run(**c); !ran) return ran;
        if ((*c)->kind == ReplayCommand::Kind::Click || (*c)->kind == ReplayCommand::Kind::Close)
            if (auto written = dumps.write(replay); !written) return written;
    }
    return dumps.write(replay);
}

}  // namespace

int runWatch(int argc, char** argv, const WatchOptions& options) {
    // Before anything temporary is made, and kept until it is gone: a stop
    // signal at any moment of the start ends the watch, saying so.
    StopSignals stopSignals;
    if (options.language) content::useLanguage(*options.language);
    const auto recording = readRecording(options.script);
    if (!recording) return reportStop(recording.error(), std::cerr);
    // Watched in the language it was played in, unless told otherwise.
    if (!options.language) content::useLanguage(languageToPlay(std::nullopt, recording->language()));
    const auto application = startGameApplication(argc, argv);
    if (!application) return reportStop({1, application.error()}, std::cerr);
    const auto pictures = loadFontAndPictures(std::cerr);
    if (!pictures) return reportStop(pictures.error(), std::cerr);
    DumpFile dumps;
    if (auto opened = dumps.open(options.recordDumps); !opened) return reportStop(opened.error(), std::cerr);
    // Never the player's own saves: a fresh folder, gone at the end.
    ScratchFolder saves;
    if (saves.path.empty()) return reportStop({1, saves.why}, std::cerr);

    sayIfTheNamedMusicFolderIsWrong(options.musicFolder, options.mute);
    FluidMidiDevice midi(options.musicFolder.value_or(findDataFolder() / "music"), options.mute);
    ScreenShots shots(*pictures, std::cerr);
    NullBuffer nothing;
    std::ostream events(&nothing);
    ReplaySession replay({.makeGame = options.makeGame,
                          .saveFolder = saves.path,
                          .seed = recording->seed().value_or(1),
                          .shoot = [&](engine::Engine& game, const std::string& screen,
                                       const std::string& file) { return shots.take(game, screen, file); },
                          .readRows = {},  // a watch reads no rows
                          .music = &midi},
                         events, std::cerr);
    PacedWindows windows(replay.game(), *pictures, options.speed);
    replay.paceStep = 16 * options.speed;  // about a frame of the wall clock
    replay.pace = [&] { windows.catchUp(replay.now()); };
    replay.boxViewer = showBox;

    auto played = notStopped();
    if (played) played = replay.start();
    if (played) {
        windows.sync();
        midi.start();
        played = play(replay, *recording, dumps);
    }
    return played ? 0 : reportStop(played.error(), std::cerr);
}

}  // namespace platform
