#include "platform/headless/replay_runner.h"

#include <QApplication>
#include <algorithm>
#include <fstream>
#include <iostream>
#include <vector>

#include "content/inventory.h"
#include "platform/files/data_folder.h"
#include "engine/expected.h"
#include "platform/playback/replay_session.h"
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

// The script's lines: from a file, or from standard input as they come.
// Waiting for the next line of standard input, the replay has nothing
// under way: a stop signal then ends it at once.
class ScriptLines {
public:
    explicit ScriptLines(const std::string& name) : fromStdin_(name == "-") {
        if (!fromStdin_) file_.open(name);
    }
    bool fromStdin() const { return fromStdin_; }
    bool readable() const { return fromStdin_ || file_.is_open(); }
    int number() const { return number_; }

    // The next line, or nothing at the end or when a stop signal came.
    std::optional<std::string> next() {
        std::istream& in = fromStdin_ ? std::cin : file_;
        if (fromStdin_ && !StopSignals::beginIdle()) return std::nullopt;
        std::string line;
        const bool read = static_cast<bool>(std::getline(in, line));
        if (fromStdin_) StopSignals::endIdle();
        if (!read) return std::nullopt;
        ++number_;
        return line;
    }

private:
    bool fromStdin_;
    std::ifstream file_;
    int number_ = 0;
};

// A script file, checked whole before anything runs: its commands, and its
// first line, which may name the seed.
struct CheckedScript {
    std::string firstLine;
    std::vector<ReplayCommand> commands;
};

Expected<CheckedScript, ReplayStop> checkWholeScript(ScriptLines& lines,
                                                     const std::vector<engine::ScreenDefinition>& screens) {
    CheckedScript script;
    while (const auto line = lines.next()) {
        if (lines.number() == 1) script.firstLine = *line;
        auto parsed = parseReplayLine(*line, lines.number(), screens);
        if (!parsed) return Unexpected(ReplayStop{2, parsed.error()});
        if (!*parsed) continue;
        const auto isCommand = [](const ReplayCommand& c) { return c.kind != ReplayCommand::Kind::File; };
        if (!isCommand(**parsed) && std::any_of(script.commands.begin(), script.commands.end(), isCommand))
            return Unexpected(ReplayStop{
                2, "line " + std::to_string(lines.number()) + ": #file lines go before the first command"});
        script.commands.push_back(std::move(**parsed));
    }
    return script;
}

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
    if (options.musicFolder && !std::filesystem::is_directory(*options.musicFolder))
        err << "norufen: the music folder " << options.musicFolder->string()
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
Expected<void, ReplayStop> playLines(ReplaySession& replay, ScriptLines& lines, std::optional<std::string> waiting,
                                     const std::vector<engine::ScreenDefinition>& screens) {
    while (!replay.ended()) {
        const auto line = waiting ? std::exchange(waiting, std::nullopt) : lines.next();
        if (!line) break;
        if (auto ran = notStopped(); !ran) return ran;
        auto parsed = parseReplayLine(*line, lines.number(), screens);
        if (!parsed) return Unexpected(ReplayStop{2, parsed.error()});
        if (*parsed)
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

    const std::vector<engine::ScreenDefinition> screens = content::allScreens();
    ScriptLines lines(options.script);
    if (!lines.readable()) return reportStop({2, "cannot read the replay script " + options.script}, err);
    CheckedScript script;
    if (!lines.fromStdin()) {
        auto checked = checkWholeScript(lines, screens);
        if (!checked) return reportStop(checked.error(), err);
        script = std::move(*checked);
    }
    const auto pictures = loadPictures();
    if (!pictures) return reportStop(pictures.error(), err);

    StopSignals stopSignals;
    // From standard input, the line that may name the seed is read before
    // the game starts.
    std::optional<std::string> seedLine;
    if (lines.fromStdin() && !options.seed) seedLine = lines.next();
    const auto seed = chooseSeed(options, lines.fromStdin() ? seedLine.value_or("") : script.firstLine);
    if (!seed) return reportStop(seed.error(), err);
    warnOfAMissingMusicFolder(options, err);

    ScreenShots shots(*pictures, err);
    ReplaySetup setup{.makeGame = options.makeGame,
                      .saveFolder = options.saveFolder,
                      .saveFolderNamed = options.saveFolderNamed,
                      .seed = *seed,
                      .shoot = [&](engine::Engine& game, const std::string& screen, const std::string& file) {
                          return shots.take(game, screen, file);
                      },
                      .readRows = readRows};
    ReplaySession replay(setup, out, err);
    auto played = notStopped();
    if (played) played = replay.start();
    if (played)
        played = lines.fromStdin() ? playLines(replay, lines, std::move(seedLine), screens)
                                   : playCommands(replay, script.commands);
    if (played) played = notStopped();
    return played ? 0 : reportStop(played.error(), err);
}

}  // namespace platform
