// norufen: picks the desktop or the headless platform from the command line.
#include <iostream>

#include "platform/command_line.h"
#include "game/install_game.h"
#include "platform/files/save_folder.h"
#include "platform/headless/replay_runner.h"
#include "platform/desktop/watch_runner.h"
#include "platform/desktop/desktop_app.h"

int main(int argc, char** argv) {
    const auto parsed = parseCommandLine(argc, argv);
    if (!parsed) {
        std::cerr << "norufen: " << parsed.error() << "\n" << usageText();
        return 2;
    }
    const CommandLine& options = *parsed;
    if (options.help) {
        std::cout << usageText();
        return 0;
    }
    if (options.version) {
        std::cout << "norufen " << NORUFEN_VERSION << "\n";
        return 0;
    }
    if (options.watch) {
        platform::WatchOptions watch;
        watch.script = *options.watch;
        watch.speed = options.speed;
        watch.mute = options.mute;
        watch.musicFolder = options.musicDir;
        watch.recordDumps = options.recordDumps;
        watch.makeGame = makeGame;
        return platform::runWatch(argc, argv, watch);
    }
    // The default folder is looked up only when no --save-dir is given.
    const auto saves = options.saveDir ? options.saveDir : platform::defaultSaveFolder();
    if (!saves) {
        std::cerr << "norufen: セーブファイルを置くフォルダーが決まりません（HOME も XDG_DATA_HOME も"
                     "設定されていません）。--save-dir DIR でフォルダーを指定してください\n";
        return 1;
    }
    if (options.replay) {
        platform::ReplayOptions replay;
        replay.script = *options.replay;
        replay.seed = options.seed;
        replay.saveFolder = *saves;
        replay.saveFolderNamed = options.saveDir.has_value();
        replay.musicFolder = options.musicDir;
        replay.makeGame = makeGame;
        return platform::runReplay(argc, argv, replay, std::cout, std::cerr);
    }
    platform::DesktopOptions desktop;
    desktop.saveFolder = *saves;
    desktop.musicFolder = options.musicDir;
    desktop.mute = options.mute;
    desktop.seed = options.seed;
    desktop.record = options.record;
    desktop.recordDumps = options.recordDumps;
    desktop.keepSession = !options.noKeep;
    desktop.makeGame = makeGame;
    return platform::runDesktop(argc, argv, desktop);
}
