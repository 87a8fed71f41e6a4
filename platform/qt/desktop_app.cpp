#include "platform/qt/desktop_app.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QStyleFactory>
#include <QTimer>
#include <chrono>
#include <iostream>
#include <memory>
#include <random>
#include <vector>

#include "app/random_source.h"
#include "platform/data_folder.h"
#include "platform/files/save_folder.h"
#include "platform/fluidsynth/fluid_midi_device.h"
#include "platform/qt/box_placement.h"
#include "platform/qt/display_check.h"
#include "platform/qt/fonts.h"
#include "platform/qt/picture_library.h"
#include "platform/qt/screen_view.h"
#include "platform/stop_signals.h"

namespace platform {
namespace {

const QString kApplicationTitle = QStringLiteral("ノルフェン");
constexpr int kHeartbeatMs = 16;  // about the timer resolution of the desktops the game was made for

QString qtext(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<int>(text.size())); }

class SteadyClock : public app::Clock {
public:
    std::uint64_t milliseconds() override {
        return static_cast<std::uint64_t>(
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start_).count());
    }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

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
    if (error.empty()) pictures.load(data / "pictures", error);
    if (!error.empty()) {
        std::cerr << "norufen: " << error << "\n";
        CentredBox<QMessageBox> box;
        box.setIcon(QMessageBox::Critical);
        box.setWindowTitle(kApplicationTitle);
        box.setText(qtext(error));
        box.exec();
        return 1;
    }

    SteadyClock clock;
    DesktopDialogs dialogs;
    FluidMidiDevice midi(data / "music", options.mute);
    SaveFolder saves(options.saveFolder);
    app::RandomSource random(std::random_device{}());
    auto game = options.makeGame({dialogs, clock, midi, saves, random});

    std::vector<std::unique_ptr<ScreenView>> views;
    for (const auto& definition : game->definitions())
        views.push_back(std::make_unique<ScreenView>(*game, definition.name, pictures));
    auto syncAll = [&] {
        for (auto& view : views) view->sync();
    };
    game->onEnded([&] {
        for (auto& view : views) view->hide();
        QApplication::exit(0);  // every event loop returns, the boxes' included
    });

    // One heartbeat drives the game's timers and the windows. The music
    // controller asks for a tick every millisecond, but nothing depends on
    // getting them that fast: each beat runs whatever fell due (each timer
    // once, as missed ticks are not stored up), then the windows catch up
    // with the model, repainting only what changed.
    QTimer heartbeat;
    heartbeat.setTimerType(Qt::PreciseTimer);
    QObject::connect(&heartbeat, &QTimer::timeout, [&] {
        if (StopSignals::caught()) return QApplication::exit(StopSignals::exitStatus());  // boxes close too
        game->runDueTicks(clock.milliseconds());
        syncAll();
    });

    game->start();
    syncAll();
    if (game->ended()) return 0;
    StopSignals stopSignals;
    heartbeat.start(kHeartbeatMs);
    const int status = QApplication::exec();
    heartbeat.stop();
    if (StopSignals::caught()) std::cerr << "norufen: " << StopSignals::message() << "\n";
    return status;
}

}  // namespace platform
