#include "platform/desktop/desktop_app.h"

#include <QApplication>

#include <iostream>

#include "platform/desktop/desktop_game.h"
#include "platform/desktop/desktop_wakes.h"
#include "platform/desktop/first_frame.h"
#include "platform/desktop/game_application.h"
#include "platform/desktop/game_windows.h"
#include "platform/desktop/music_folder_check.h"
#include "platform/desktop/start_checks.h"
#include "platform/render/picture_library.h"
#include "platform/stop_signals.h"

namespace platform {
namespace {

// Starts the game and runs it until it ends; the exit status.
int play(DesktopGame& desktop, GameWindows& windows, Wakes& wakes) {
    desktop.game->start();
    windows.sync();
    if (desktop.game->ended()) {
        desktop.session.finish();
        return 0;
    }
    desktop.clock.begin();
    wakes.begin();
    const int status = QApplication::exec();
    wakes.stop();
    if (StopSignals::caught()) std::cerr << "norufen: " << StopSignals::message() << "\n";
    desktop.session.finish(StopSignals::caught() != 0);
    return status;
}

}  // namespace

int runDesktop(int argc, char** argv, const DesktopOptions& options) {
    // From the first moment: a stop signal during the start is noted, and
    // ends the game at its first heartbeat, saying so, as at any later
    // moment (its session kept and finished as stopped).
    StopSignals stopSignals;
    const auto application = startGameApplication(argc, argv);
    if (!application) return cannotStart(application.error());
    PictureLibrary pictures;
    const auto data = checkData(pictures);
    if (!data) return cannotStartShown(data.error());
    if (const auto face = checkFont(std::cerr); !face) return cannotStart(face.error());
    RecordingFiles files;
    if (const auto opened = openRecordingFiles(options, files); !opened) return cannotStart(opened.error());
    keepSession(options, files);
    sayIfTheNamedMusicFolderIsWrong(options.musicFolder, options.mute);

    DesktopGame desktop(options, *data);
    desktop.record(options, files);
    GameWindows windows(*desktop.game, pictures);
    Wakes wakes(desktop, windows);
    WakingInput input(desktop.session, wakes);
    desktop.dialogs.boxOpens = [&] { wakes.planNext(); };  // however the box came: a tick's keeps ticking too
    windows.sendInputTo(input);
    desktop.game->onEnded([&] {
        windows.hide();
        QApplication::exit(0);  // every event loop returns, the boxes' included
    });
    // Once the player sees the first window: every picture checked, those
    // it did not need decoded, then the synthesizer.
    FirstFrameWatch firstFrame([&] {
        auto ready = pictures.check();
        if (ready) ready = pictures.decodeAll();
        if (!ready) {
            QApplication::exit(cannotStartShown(ready.error()));
            return;
        }
        desktop.midi.start();
    });
    return play(desktop, windows, wakes);
}

}  // namespace platform
