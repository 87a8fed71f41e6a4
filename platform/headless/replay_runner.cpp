#include "platform/headless/replay_runner.h"

#include <QApplication>
#include <algorithm>
#include <fstream>
#include <iostream>
#include <vector>

#include "content/inventory.h"
#include "platform/files/data_folder.h"
#include "platform/headless/replay_session.h"

namespace platform {

int runReplay(int argc, char** argv, const ReplayOptions& options, std::ostream& out, std::ostream& err) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    useGameFontsEverywhere();

    const std::vector<engine::ScreenDefinition> screens = content::allScreens();
    const bool fromStdin = options.script == "-";
    std::ifstream file;
    if (!fromStdin) {
        file.open(options.script);
        if (!file) {
            err << "norufen: cannot read the replay script " << options.script << "\n";
            return 2;
        }
    }
    std::istream& in = fromStdin ? std::cin : file;

    // A script file is checked whole before anything runs. Without --seed,
    // the first line may name the seed: from standard input it is read
    // before the game starts.
    std::vector<ReplayCommand> commands;
    std::string line, error, firstLine;
    int number = 0;
    if (!fromStdin) {
        while (std::getline(in, line)) {
            if (number == 0) firstLine = line;
            auto parsed = parseReplayLine(line, ++number, screens, error);
            if (!parsed) {
                err << "norufen: " << error << "\n";
                return 2;
            }
            if (*parsed && (*parsed)->kind == ReplayCommand::Kind::File &&
                std::any_of(commands.begin(), commands.end(),
                            [](const ReplayCommand& c) { return c.kind != ReplayCommand::Kind::File; })) {
                err << "norufen: line " << number << ": #file lines go before the first command\n";
                return 2;
            }
            if (*parsed) commands.push_back(**parsed);
        }
    }

    const std::filesystem::path data = findDataFolder();
    PictureLibrary pictures;
    if (data.empty()) error = dataFolderMissing();
    if (error.empty()) pictures.load(data / "pictures", error);
    if (!error.empty()) {
        err << "norufen: " << error << "\n";
        return 1;
    }

    StopSignals stopSignals;
    // Waiting for the next line of standard input, the replay has nothing
    // under way: a stop signal then ends it at once.
    auto nextLine = [&] {
        if (!StopSignals::beginIdle()) return false;
        const bool read = static_cast<bool>(std::getline(in, line));
        StopSignals::endIdle();
        return read;
    };
    bool firstLineWaiting = fromStdin && !options.seed && nextLine();
    if (firstLineWaiting) firstLine = line;
    std::uint64_t seed = 1;
    if (options.seed) {
        seed = *options.seed;
    } else if (auto named = parseSeedLine(firstLine, error)) {
        seed = *named;
    } else if (!error.empty()) {
        err << "norufen: " << error << "\n";
        return 2;
    }

    if (options.musicFolder && !std::filesystem::is_directory(*options.musicFolder))
        err << "norufen: the music folder " << options.musicFolder->string()
            << " is not a folder; its tracks count as missing\n";
    ReplaySession replay(options, options.saveFolder, seed, out, err, pictures);
    try {
        stopIfAsked();
        replay.start();
        if (fromStdin) {
            while (!replay.ended() && (std::exchange(firstLineWaiting, false) || nextLine())) {
                stopIfAsked();
                auto parsed = parseReplayLine(line, ++number, screens, error);
                if (!parsed) throw ReplayStop{2, error};
                if (*parsed) replay.run(**parsed);
            }
        } else {
            for (const auto& c : commands) {
                if (replay.ended()) break;
                stopIfAsked();
                replay.run(c);
            }
        }
        stopIfAsked();
    } catch (const ReplayStop& stop) {
        err << "norufen: " << stop.message << "\n";
        return stop.status;
    }
    return 0;
}

}  // namespace platform
