// norufen: picks the desktop or the headless platform from the command line.
#include <filesystem>
#include <iostream>
#include <optional>
#include <utility>

#include "content/language.h"
#include "content/texts.h"
#include "engine/session/terminal_text.h"
#include "game/install_game.h"
#include "platform/command_line.h"
#include "platform/desktop/desktop_app.h"
#include "platform/desktop/watch_runner.h"
#include "platform/files/output_file.h"
#include "platform/files/save_folder.h"
#include "platform/headless/replay_runner.h"
#include "platform/locale_language.h"

// The files a session is recorded to, checked before anything is opened.
bool recordingFilesWritable(const CommandLine& options, const std::optional<std::filesystem::path>& saves) {
    for (const auto& [option, path] : {std::pair{"--record", options.record}, std::pair{"--record-dumps", options.recordDumps}}) {
        if (!path) continue;
        if (const auto checked = platform::checkOutputFile(option, *path, saves); !checked) {
            std::cerr << "norufen: " << checked.error() << "\n";
            return false;
        }
    }
    return true;
}

int main(int argc, char** argv) {
    const auto parsed = parseCommandLine(argc, argv);
    if (!parsed) {
        std::cerr << "norufen: " << session::printable(parsed.error()) << "\n" << usageText();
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
        if (!recordingFilesWritable(options, platform::defaultSaveFolder())) return 2;
        platform::WatchOptions watch;
        watch.script = *options.watch;
        watch.speed = options.speed;
        watch.mute = options.mute;
        watch.musicFolder = options.musicDir;
        watch.recordDumps = options.recordDumps;
        watch.language = options.language;
        watch.makeGame = makeGame;
        return platform::runWatch(argc, argv, watch);
    }
    if (options.replay) {
        // Without --save-dir a replay plays in a fresh folder of its own: it
        // needs no folder of the player's.
        platform::ReplayOptions replay;
        replay.script = *options.replay;
        replay.seed = options.seed;
        replay.saveFolder = options.saveDir;
        replay.musicFolder = options.musicDir;
        replay.language = options.language;
        replay.makeGame = makeGame;
        return platform::runReplay(argc, argv, replay, std::cout, std::cerr);
    }
    // The desktop speaks the player's language unless told which.
    content::useLanguage(options.language.value_or(platform::languageOfLocale(platform::localeOfEnvironment())));
    // The default folder is looked up only when no --save-dir is given.
    const auto saves = options.saveDir ? options.saveDir : platform::defaultSaveFolder();
    if (!saves) {
        std::cerr << content::words(text::platform_save_folder_unknown) << "\n";
        return 1;
    }
    if (!recordingFilesWritable(options, saves)) return 2;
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
