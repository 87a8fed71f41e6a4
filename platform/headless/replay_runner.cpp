#include "platform/headless/replay_runner.h"

#include <QApplication>
#include <algorithm>
#include <csignal>
#include <iostream>
#include <system_error>
#include <vector>

#include "platform/files/data_folder.h"
#include "engine/expected.h"
#include "engine/session/terminal_text.h"
#include "platform/playback/replay_session.h"
#include "platform/playback/script_file.h"
#include "platform/render/fonts.h"
#include "platform/render/label_text.h"
#include "platform/render/picture_library.h"
#include "platform/render/screen_shots.h"
#include "platform/stop_signals.h"

namespace platform {

using engine::Expected;
using engine::Unexpected;
using session::ReplayCommand;
using session::parseReplayLine;
using session::parseSeedLine;

namespace {

// Standard input, a line at a time as it comes. Waiting for the next
// line, the replay has nothing under way: a stop signal then ends it at
// once.
class InputLines {
public:
    int number() const { return number_; }

    // The next line, or nothing at the end or when a stop signal came.
    Expected<std::optional<std::string>, ReplayStop> next() {
        if (!StopSignals::beginIdle()) return std::optional<std::string>();
        auto line = readScriptLine(std::cin, number_ + 1);
        StopSignals::endIdle();
        if (line && *line) ++number_;
        return line;
    }

private:
    int number_ = 0;
};

Expected<PictureLibrary, ReplayStop> loadPictures() {
    auto pictures = loadGamePictures();
    if (!pictures) return Unexpected(ReplayStop{1, pictures.error()});
    return std::move(*pictures);
}

// --seed, else the script's first line "#seed N", else 1.
Expected<std::uint64_t, ReplayStop> chooseSeed(const ReplayOptions& options, const std::string& firstLine) {
    if (options.seed) return *options.seed;
    const auto named = parseSeedLine(firstLine);
    if (!named) return Unexpected(ReplayStop{2, named.error()});
    return named->value_or(1);
}

void warnOfAMissingMusicFolder(const ReplayOptions& options, std::ostream& err) {
    std::error_code error;
    if (options.musicFolder && !std::filesystem::is_directory(*options.musicFolder, error))
        err << "norufen: the music folder " << session::printable(options.musicFolder->string())
            << " is not a folder; its tracks count as missing\n";
}

Expected<void, ReplayStop> playCommands(ReplaySession& replay, const std::vector<ReplayCommand>& commands) {
    for (const ReplayCommand& c : commands) {
        if (replay.ended()) break;
        if (auto ran = notStopped(); !ran) return ran;
        if (auto ran = replay.run(c); !ran) return ran;
    }
    return {};
}

// Standard input, line by line as it comes, beginning with the line read
// for the seed if one was.
Expected<void, ReplayStop> playLines(ReplaySession& replay, InputLines& lines, std::optional<std::string> waiting) {
    session::HeaderOrder order;
    while (!replay.ended()) {
        auto read = waiting ? Expected<std::optional<std::string>, ReplayStop>(std::exchange(waiting, std::nullopt))
                            : lines.next();
        if (!read) return Unexpected(read.error());
        const auto& line = *read;
        if (!line) break;
        if (auto ran = notStopped(); !ran) return ran;
        auto parsed = parseReplayLine(*line, lines.number(), gameScriptWorld());
        if (!parsed) return Unexpected(ReplayStop{2, parsed.error()});
        if (!*parsed) continue;
        if (auto ordered = order.admit(**parsed); !ordered) return Unexpected(ReplayStop{2, ordered.error()});
        if (auto ran = replay.run(**parsed); !ran) return ran;
    }
    return {};
}

// The `rows` command: a caption set in rows by the drawing code, in the
// game's font.
Expected<DrawnRows> readRows(engine::Engine& game, const std::string& screen, const std::string& widget) {
    static const Expected<GameFace> face = checkGameFont();
    if (!face) return Unexpected(face.error());
    const engine::Widget* found = game.existing(screen)->find(widget);
    if (!found) return Unexpected("no widget " + screen + "." + widget);
    const CaptionRows drawn = captionRows(*found);
    DrawnRows out{{}, drawn.fits};
    for (const QString& row : drawn.rows) out.rows.push_back(row.toStdString());
    return out;
}

}  // namespace

int runReplay(int argc, char** argv, const ReplayOptions& options, std::ostream& out, std::ostream& err) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    useGameFontsEverywhere();
    // A closed standard output is a write that fails (status 1), not a
    // signal that kills.
    std::signal(SIGPIPE, SIG_IGN);

    const bool fromStdin = options.script == "-";
    CheckedScript script;
    if (!fromStdin) {
        const auto lines = readScriptFile(options.script, "the replay script");
        if (!lines) return reportStop(lines.error(), err);
        auto checked = checkScript(*lines);
        if (!checked) return reportStop(checked.error(), err);
        script = std::move(*checked);
    }
    const auto pictures = loadPictures();
    if (!pictures) return reportStop(pictures.error(), err);
    // Never the player's own saves unless --save-dir names their folder.
    std::optional<ScratchFolder> scratch;
    if (!options.saveFolder) {
        scratch.emplace();
        if (scratch->path.empty()) return reportStop({1, scratch->why}, err);
    }

    StopSignals stopSignals;
    // From standard input, the line that may name the seed is read before
    // the game starts.
    InputLines lines;
    std::optional<std::string> seedLine;
    if (fromStdin && !options.seed) {
        auto first = lines.next();
        if (!first) return reportStop(first.error(), err);
        seedLine = std::move(*first);
    }
    const auto seed = chooseSeed(options, fromStdin ? seedLine.value_or("") : script.firstLine);
    if (!seed) return reportStop(seed.error(), err);
    warnOfAMissingMusicFolder(options, err);

    ScreenShots shots(*pictures, err);
    ReplaySetup setup{.makeGame = options.makeGame,
                      .saveFolder = scratch ? scratch->path : *options.saveFolder,
                      .seed = *seed,
                      .shoot = [&](engine::Engine& game, const std::string& screen, const std::string& file) {
                          return shots.take(game, screen, file);
                      },
                      .readRows = readRows};
    ReplaySession replay(setup, out, err);
    auto played = notStopped();
    if (played) played = replay.start();
    if (played)
        played = fromStdin ? playLines(replay, lines, std::move(seedLine))
                           : playCommands(replay, script.commands);
    if (played) played = notStopped();
    return played ? 0 : reportStop(played.error(), err);
}

}  // namespace platform
