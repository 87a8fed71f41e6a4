#include "platform/desktop/desktop_app.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QStyleFactory>
#include <QTimer>
#include <algorithm>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <random>
#include <vector>

#include "engine/random_source.h"
#include "content/saving.h"
#include "platform/files/data_folder.h"
#include "platform/files/save_folder.h"
#include "platform/audio/fluid_midi_device.h"
#include "platform/desktop/desktop_session.h"
#include "platform/desktop/first_frame.h"
#include "platform/render/box_placement.h"
#include "platform/desktop/display_check.h"
#include "platform/render/fonts.h"
#include "platform/render/label_text.h"
#include "platform/render/picture_library.h"
#include "platform/render/screen_view.h"
#include "platform/desktop/wake_plan.h"
#include "platform/stop_signals.h"

namespace platform {
namespace {

const QString kApplicationTitle = QStringLiteral("ノルフェン");
// Qt's modal boxes. Their nested event loops keep the game's timers
// ticking; when the game ends meanwhile the box closes by itself.
class DesktopDialogs : public engine::Dialogs {
public:
    int messageBox(const std::string& text, engine::BoxKind kind, const std::optional<std::string>& title) override {
        CentredBox<QMessageBox> box;
        box.setWindowTitle(title ? qtext(*title) : kApplicationTitle);
        box.setText(qtext(text));
        if (kind == engine::BoxKind::YesNo) {
            box.setIcon(QMessageBox::Question);
            QPushButton* yes = box.addButton(QStringLiteral("はい"), QMessageBox::YesRole);
            box.addButton(QStringLiteral("いいえ"), QMessageBox::NoRole);
            box.setDefaultButton(yes);
            box.exec();
            unwindIfStopping();
            return box.clickedButton() == yes ? engine::kAnswerYes : engine::kAnswerNo;
        }
        box.setIcon(QMessageBox::NoIcon);
        box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        box.exec();
        unwindIfStopping();
        return engine::kAnswerOk;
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
    if (data.empty()) error = dataFolderMissing();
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
    engine::RandomSource random(seed);
    auto game = options.makeGame({dialogs, clock, midi, saves, random});
    DesktopSession session(*game, clock, dialogs);
    std::optional<SessionRecorder> recorder;
    if (options.record) {
        std::vector<SessionRecorder::SaveFile> present;
        for (const char* name : content::kSaveFileNames)
            if (auto bytes = saves.read(name)) present.push_back({name, std::move(*bytes)});
        recorder.emplace(recording, std::cerr, options.record->string(), seed, present);
        session.record(&*recorder, options.recordDumps ? &dumps : nullptr);
    }

    // The desktop wakes as the plan says: each wake brings the game clock up
    // to the wall clock, running every tick that fell due at its own time,
    // then the windows catch up with the model, repainting only what
    // changed.
    WakePlan plan;
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    std::uint64_t plannedWake = 0;  // game time
    auto planWake = [&] {
        plannedWake = plan.next(clock.milliseconds(), game->dueTimers());
        wake.start(static_cast<int>(std::min<std::uint64_t>(clock.wallDelayUntil(plannedWake), WakePlan::kLongestQuietMs)));
    };
    WakingInput input(session, [&] {
        if (game->ended()) return;
        plan.inputHandled(game->dueTimers());
        planWake();
    });

    std::vector<std::unique_ptr<ScreenView>> views;
    for (const auto& definition : game->definitions()) {
        views.push_back(std::make_unique<ScreenView>(*game, definition.name, pictures));
        views.back()->setInput(&input);
    }
    auto syncAll = [&] {
        for (auto& view : views) view->sync();
    };
    game->onEnded([&] {
        for (auto& view : views) view->hide();
        QApplication::exit(0);  // every event loop returns, the boxes' included
    });
    QObject::connect(&wake, &QTimer::timeout, [&] {
        if (StopSignals::caught()) return QApplication::exit(StopSignals::exitStatus());  // boxes close too
        session.heartbeat();
        if (game->ended()) return;
        // Woken before the game time it was planned for: nothing to show yet.
        if (clock.milliseconds() < plannedWake) {
            wake.start(static_cast<int>(std::min<std::uint64_t>(clock.wallDelayUntil(plannedWake), WakePlan::kLongestQuietMs)));
            return;
        }
        syncAll();
        planWake();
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
    planWake();
    const int status = QApplication::exec();
    wake.stop();
    if (StopSignals::caught()) std::cerr << "norufen: " << StopSignals::message() << "\n";
    session.finish();
    return status;
}

}  // namespace platform
