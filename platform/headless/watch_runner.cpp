/*
 * Plays a recorded script back in real windows. It reads the script and seed, sets up Qt, the
 * fonts, the pictures and the music, then feeds the replay session one command at a time. A Pacer,
 * called from the session's pace hook after each clock step, syncs every screen view and waits
 * until the wall clock reaches virtual time divided by the speed. The watch ends when the commands
 * run out, the game ends, a stop is thrown, or the viewer closes a window.
 */
#include "platform/headless/watch_runner.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QInputDialog>
#include <QMessageBox>
#include <QStyleFactory>
#include <QTimer>
#include <fstream>
#include <iostream>
#include <streambuf>
#include <vector>

#include "content/inventory.h"
#include "platform/files/data_folder.h"
#include "platform/audio/fluid_midi_device.h"
#include "platform/headless/replay_session.h"
#include "platform/desktop/display_check.h"
#include "platform/render/label_text.h"

namespace platform {
namespace {

// Nobody reads the replay's events while watching.
struct NullBuffer : std::streambuf {
    // Returning c rather than eof reports every write as done, so the events stream never enters a
    // failed state.
    int overflow(int c) override { return c; }
};

// The viewer's clicks change nothing; closing a window ends the watch.
class ViewerInput : public PlayerInput {
public:
    void click(const std::string&, const std::string&) override {}
    // Only records the close. The Pacer throws WatchClosed at its next catch-up, after the event
    // loop has returned.
    bool close(const std::string&) override {
        closed = true;
        return false;
    }
    bool closed = false;
};

// The watch ends when the viewer closes a window.
struct WatchClosed {};

// Keeps the virtual clock in step with the wall clock: virtual time V is
// shown at the wall time V / speed after the start.
class Pacer {
public:
    Pacer(unsigned speed, std::vector<std::unique_ptr<ScreenView>>& views, ViewerInput& viewer)
        : speed_(speed), views_(views), viewer_(viewer) {
        wall_.start();
    }
    void catchUp(std::uint64_t virtualNow) {
        for (auto& view : views_) view->sync();
        // Example: at speed 4, virtual 8000 ms falls due at 2000 ms of wall time; with 1500 ms
        // elapsed, it waits 500 ms. When already late, it only processes pending events so the
        // windows stay live.
        const qint64 due = static_cast<qint64>(virtualNow / speed_) - wall_.elapsed();
        if (due > 0) {
            QEventLoop wait;
            // A local event loop keeps the windows painting and taking clicks during the wait;
            // PreciseTimer keeps the pacing close to the millisecond.
            QTimer::singleShot(static_cast<int>(due), Qt::PreciseTimer, &wait, &QEventLoop::quit);
            wait.exec();
        } else {
            QApplication::processEvents();
        }
        if (viewer_.closed) throw WatchClosed{};
    }

private:
    unsigned speed_;
    std::vector<std::unique_ptr<ScreenView>>& views_;
    ViewerInput& viewer_;
    QElapsedTimer wall_;
};

// Only the first line may name the seed. Any parse error returns no commands and leaves its text
// in error. A line that parses to an empty inner optional gives no command and is skipped.
std::vector<ReplayCommand> readScript(const std::string& path, std::uint64_t& seed, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read the recording " + path;
        return {};
    }
    const auto screens = content::allScreens();
    std::vector<ReplayCommand> commands;
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        if (++number == 1)
            if (auto named = parseSeedLine(line, error)) seed = *named;
        if (!error.empty()) return {};
        auto parsed = parseReplayLine(line, number, screens, error);
        if (!parsed) return {};
        if (*parsed) commands.push_back(**parsed);
    }
    return commands;
}

}  // namespace

int runWatch(int argc, char** argv, const WatchOptions& options) {
    std::uint64_t seed = 1;
    std::string error;
    const std::vector<ReplayCommand> commands = readScript(options.script, seed, error);
    if (!error.empty()) {
        std::cerr << "norufen: " << error << "\n";
        // Script errors exit with 2; the setup failures below exit with 1.
        return 2;
    }
    if (const auto why = missingDisplay()) {
        std::cerr << "norufen: " << *why << "\n";
        return 1;
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("norufen"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // Closing a window must not quit the application; the viewer's close becomes WatchClosed
    // instead.
    QApplication::setQuitOnLastWindowClosed(false);
    useGameFontsEverywhere();
    const FontCheck fonts = checkGameFont();
    const std::filesystem::path data = findDataFolder();
    PictureLibrary pictures;
    // Checks run in order and only the first error is kept, so a font error hides a missing data
    // folder.
    if (fonts.error) error = *fonts.error;
    if (error.empty() && data.empty()) error = dataFolderMissing();
    if (error.empty()) pictures.load(data / "pictures", error);
    if (!error.empty()) {
        std::cerr << "norufen: " << error << "\n";
        return 1;
    }
    if (fonts.warning) std::cerr << "norufen: " << *fonts.warning << "\n";
    std::ofstream dumps;
    if (options.recordDumps) {
        dumps.open(*options.recordDumps, std::ios::trunc);
        if (!dumps) {
            std::cerr << "norufen: cannot write " << options.recordDumps->string() << "\n";
            return 1;
        }
    }

    // Never the player's own saves: a fresh folder, gone at the end.
    ScratchFolder saves;
    if (saves.path.empty()) {
        std::cerr << "norufen: cannot make a temporary save folder\n";
        return 1;
    }
    ReplayOptions replayOptions;
    replayOptions.saveFolderNamed = true;
    replayOptions.makeGame = options.makeGame;
    FluidMidiDevice midi(options.musicFolder.value_or(data / "music"), options.mute);
    NullBuffer nothing;
    std::ostream events(&nothing);
    ReplaySession replay(replayOptions, saves.path, seed, events, std::cerr, pictures, &midi);

    ViewerInput viewer;
    std::vector<std::unique_ptr<ScreenView>> views;
    for (const auto& definition : replay.game().definitions()) {
        views.push_back(std::make_unique<ScreenView>(replay.game(), definition.name, pictures));
        views.back()->setInput(&viewer);
    }
    Pacer pacer(options.speed, views, viewer);
    // At speed 1, a clock step is 16 virtual ms, about one 60 Hz frame of wall time; at speed 4 it
    // is 64 ms, still one frame.
    replay.paceStep = 16 * options.speed;  // about a frame of the wall clock
    replay.pace = [&] { pacer.catchUp(replay.now()); };
    replay.boxViewer = [&](const BoxOnView& shown, const std::function<void()>& keepOpen) {
        std::unique_ptr<QDialog> box;
        if (shown.typed) {
            auto input = std::make_unique<QInputDialog>();
            input->setLabelText(qtext(shown.text));
            input->setTextValue(qtext(*shown.typed));
            input->setOkButtonText(QStringLiteral("OK"));
            input->setCancelButtonText(QStringLiteral("キャンセル"));
            box = std::move(input);
        } else {
            const QString title = QStringLiteral("ノルフェン");
            box = std::make_unique<QMessageBox>(QMessageBox::NoIcon, title, qtext(shown.text));
        }
        // Shown non-modal, so show returns at once and keepOpen moves the clock on with the box on
        // screen. The box is destroyed when the lambda returns.
        box->setWindowModality(Qt::NonModal);
        box->show();
        keepOpen();
    };
    auto writeDump = [&] {
        // Nothing is written once the game has ended; flushing each line lets a reader follow the
        // file as it grows.
        if (dumps.is_open() && !replay.ended()) dumps << dumpLine(replay.game(), replay.now()) << '\n' << std::flush;
    };

    StopSignals stopSignals;
    try {
        replay.start();
        for (auto& view : views) view->sync();
        midi.start();
        for (const ReplayCommand& c : commands) {
            if (replay.ended()) break;
            stopIfAsked();
            replay.run(c);
            // A dump line follows each click and close, and one more follows the last command.
            if (c.kind == ReplayCommand::Kind::Click || c.kind == ReplayCommand::Kind::Close) writeDump();
        }
        writeDump();
    } catch (const WatchClosed&) {
        return 0;
    } catch (const ReplayStop& stop) {
        std::cerr << "norufen: " << stop.message << "\n";
        return stop.status;
    }
    return 0;
}

}  // namespace platform
