#include "platform/qt/desktop_app.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QStyleFactory>
#include <QTimer>
#include <fstream>
#include <iostream>
#include <memory>
#include <random>
#include <vector>

#include "app/random_source.h"
#include "app/saving.h"
#include "platform/data_folder.h"
#include "platform/files/save_folder.h"
#include "platform/fluidsynth/fluid_midi_device.h"
#include "platform/qt/desktop_session.h"
#include "platform/qt/first_frame.h"
#include "platform/qt/box_placement.h"
#include "platform/qt/display_check.h"
#include "platform/qt/fonts.h"
#include "platform/qt/label_text.h"
#include "platform/qt/picture_library.h"
#include "platform/qt/screen_view.h"
#include "platform/stop_signals.h"

namespace platform {
namespace {

const QString kApplicationTitle = QStringLiteral("ノルフェン");
constexpr int kHeartbeatMs = 16;  // about the timer resolution of the desktops the game was made for

// Qt's modal boxes. Their nested event loops keep the game's timers
// ticking; when the game ends meanwhile the box closes by itself.
class DesktopDialogs : public app::Dialogs {
public:
    int messageBox(const std::string& text, app::BoxKind kind, const std::optional<std::string>& title) override {
        CentredBox<QMessageBox> box;
        box.setWindowTitle(title ? qtext(*title) : kApplicationTitle);
        box.setText(qtext(text));
        if (kind == app::BoxKind::YesNo) {
            box.setIcon(QMessageBox::Question);
            QPushButton* yes = box.addButton(QStringLiteral("はい"), QMessageBox::YesRole);
            box.addButton(QStringLiteral("いいえ"), QMessageBox::NoRole);
            box.setDefaultButton(yes);
            box.exec();
            unwindIfStopping();
            return box.clickedButton() == yes ? app::kAnswerYes : app::kAnswerNo;
        }
        box.setIcon(QMessageBox::NoIcon);
        box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        box.exec();
        unwindIfStopping();
        return app::kAnswerOk;
    }

    std::string inputBox(const std::string& prompt, const std::string& title,
                         const std::string& defaultText) override {
        CentredBox<QInputDialog> dialog;
        dialog.setWindowTitle(qtext(title));
        dialog.setLabelText(qtext(prompt));
        dialog.setTextValue(qtext(defaultText));
        dialog.setOkButtonText(QStringLiteral("OK"));
        dialog.setCancelButtonText(QStringLiteral("キャンセル"));
        const bool accepted = dialog.exec() == QDialog::Accepted;
        unwindIfStopping();
        if (!accepted) return {};
        return dialog.textValue().toStdString();
    }

private:
    // A box closed because the program is stopping was answered by no one:
    // the handler that opened it goes no further.
    static void unwindIfStopping() {
        if (StopSignals::caught()) throw app::ProgramEnded{};
    }
};

// A session's seed when the player names none: any of the 2^64.
std::uint64_t pickSeed() {
    std::random_device device;
    return (std::uint64_t{device()} << 32) ^ device();
}

}  // namespace

int runDesktop(int argc, char** argv, const DesktopOptions& options) {
    if (const auto why = missingDisplay()) {
        std::cerr << "norufen: " << *why << "\n";
        return 1;
    }
    WindowSystemStart windowSystem;
    QApplication application(argc, argv);
    windowSystem.done();
    QApplication::setApplicationName(QStringLiteral("norufen"));
    QApplication::setApplicationDisplayName(kApplicationTitle);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setQuitOnLastWindowClosed(false);  // the music controller decides when the game ends
    useGameFontsEverywhere();

    const std::filesystem::path data = findDataFolder();
    PictureLibrary pictures;
    std::string error;
    if (data.empty()) error = "cannot find the game's data folder (pictures and music)";
    if (error.empty()) pictures.check(data / "pictures", error);
    if (!error.empty()) {
        std::cerr << "norufen: " << error << "\n";
        CentredBox<QMessageBox> box;
        box.setIcon(QMessageBox::Critical);
        box.setWindowTitle(kApplicationTitle);
        box.setText(qtext(error));
        box.exec();
        return 1;
    }
    const FontCheck fonts = checkGameFont();
    if (fonts.error) {
        std::cerr << "norufen: " << *fonts.error << "\n";
        return 1;
    }
    if (fonts.warning) std::cerr << "norufen: " << *fonts.warning << "\n";
    std::ofstream recording, dumps;
    for (auto [file, stream] : {std::pair{&options.record, &recording}, std::pair{&options.recordDumps, &dumps}}) {
        if (!*file) continue;
        stream->open(**file, std::ios::trunc);
        if (!*stream) {
            std::cerr << "norufen: cannot write " << (*file)->string() << "\n";
            return 1;
        }
    }

    GameClock clock;
    DesktopDialogs boxes;
    SessionDialogs dialogs(boxes, clock);
    FluidMidiDevice midi(options.musicFolder.value_or(data / "music"), options.mute);
    SaveFolder saves(options.saveFolder);
    const std::uint64_t seed = options.seed.value_or(pickSeed());
    app::RandomSource random(seed);
    auto game = options.makeGame({dialogs, clock, midi, saves, random});
    DesktopSession session(*game, clock, dialogs);
    std::optional<SessionRecorder> recorder;
    if (options.record) {
        std::vector<SessionRecorder::SaveFile> present;
        for (const char* name : app::kSaveFileNames)
            if (auto bytes = saves.read(name)) present.push_back({name, std::move(*bytes)});
        recorder.emplace(recording, std::cerr, options.record->string(), seed, present);
        session.record(&*recorder, options.recordDumps ? &dumps : nullptr);
    }

    std::vector<std::unique_ptr<ScreenView>> views;
    for (const auto& definition : game->definitions()) {
        views.push_back(std::make_unique<ScreenView>(*game, definition.name, pictures));
        views.back()->setInput(&session);
    }
    auto syncAll = [&] {
        for (auto& view : views) view->sync();
    };
    game->onEnded([&] {
        for (auto& view : views) view->hide();
        QApplication::exit(0);  // every event loop returns, the boxes' included
    });

    // One heartbeat drives the game's timers and the windows: each beat
    // brings the game clock up to the wall clock, running every tick that
    // fell due at its own time, then the windows catch up with the model,
    // repainting only what changed.
    QTimer heartbeat;
    heartbeat.setTimerType(Qt::PreciseTimer);
    QObject::connect(&heartbeat, &QTimer::timeout, [&] {
        if (StopSignals::caught()) return QApplication::exit(StopSignals::exitStatus());  // boxes close too
        session.heartbeat();
        syncAll();
    });

    // Once the player sees the first window: the pictures it did not need,
    // then the synthesizer.
    FirstFrameWatch firstFrame([&] {
        std::string damaged;
        if (!pictures.decodeAll(damaged)) {
            std::cerr << "norufen: " << damaged << "\n";
            CentredBox<QMessageBox> box;
            box.setIcon(QMessageBox::Critical);
            box.setWindowTitle(kApplicationTitle);
            box.setText(qtext(damaged));
            box.exec();
            QApplication::exit(1);
            return;
        }
        midi.start();
    });
    game->start();
    syncAll();
    if (game->ended()) {
        session.finish();
        return 0;
    }
    StopSignals stopSignals;
    clock.begin();
    heartbeat.start(kHeartbeatMs);
    const int status = QApplication::exec();
    heartbeat.stop();
    if (StopSignals::caught()) std::cerr << "norufen: " << StopSignals::message() << "\n";
    session.finish();
    return status;
}

}  // namespace platform
