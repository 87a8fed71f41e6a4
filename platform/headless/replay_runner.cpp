#include "platform/headless/replay_runner.h"

#include <QApplication>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <deque>
#include <iostream>
#include <system_error>

#include "content/language.h"
#include "engine/expected.h"
#include "engine/session/terminal_text.h"
#include "platform/files/data_folder.h"
#include "platform/headless/runtime_folder.h"
#include "platform/headless/stoppable_input.h"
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

namespace {

// Standard input, a line at a time as it comes. Waiting for the next
// line, the replay has nothing under way: a stop signal then ends the wait
// at once, and the replay stops as between two steps.
class InputLines {
public:
    int number() const { return number_; }

    // The next line, or nothing at the end or when a stop signal came (a
    // line cut short by the signal is not played).
    Expected<std::optional<std::string>, ReplayStop> next() {
        auto line = readScriptLine(input_, number_ + 1);
        if (StopSignals::caught()) return std::optional<std::string>();
        if (line && *line) ++number_;
        return line;
    }

private:
    StoppableInput input_{STDIN_FILENO};
    int number_ = 0;
};

Expected<PictureLibrary, ReplayStop> loadPictures() {
    auto pictures = loadGamePictures();
    if (!pictures) return Unexpected(ReplayStop{1, pictures.error()});
    return std::move(*pictures);
}

// A line of standard input held back, with its number.
struct HeldLine {
    int number;
    std::string text;
};

// From standard input, the header lines read before the game is built, as
// they may name the seed and the language; the first command ends the
// header, and a bad line ends the replay there, before anything runs. The
// lines read are held, to be played once the game has started, but for
// blank lines and comments, which play as nothing.
struct InputHeader {
    std::deque<HeldLine> lines;
    session::ScriptHeader names;
};

bool isHeaderLine(const ReplayCommand& c) {
    using Kind = ReplayCommand::Kind;
    return c.kind == Kind::Seed || c.kind == Kind::File || c.kind == Kind::Lang;
}

Expected<InputHeader, ReplayStop> readHeader(InputLines& input) {
    InputHeader header;
    for (;;) {
        auto read = input.next();
        if (!read) return Unexpected(read.error());
        if (!*read) return header;
        const auto parsed = parseReplayLine(**read, input.number(), gameScriptWorld());
        if (!parsed) return Unexpected(ReplayStop{2, parsed.error()});
        if (!*parsed) continue;
        if (auto ordered = header.names.admit(**parsed); !ordered) return Unexpected(ReplayStop{2, ordered.error()});
        header.lines.push_back({input.number(), std::move(**read)});
        if (!isHeaderLine(**parsed)) return header;
    }
}

// --seed, else the script's "#seed N" line, else 1.
std::uint64_t chooseSeed(const ReplayOptions& options, const std::optional<std::uint64_t>& named) {
    return options.seed.value_or(named.value_or(1));
}

void warnOfAMissingMusicFolder(const ReplayOptions& options, std::ostream& err) {
    std::error_code error;
    if (options.musicFolder && !std::filesystem::is_directory(*options.musicFolder, error))
        err << "norufen: the music folder " << session::printable(options.musicFolder->string())
            << " is not a folder; its tracks count as missing\n";
}

Expected<void, ReplayStop> playCommands(ReplaySession& replay, const CheckedScript& script) {
    ScriptCommands commands = script.commands();
    while (!replay.ended()) {
        auto c = commands.next();
        if (!c) return Unexpected(c.error());
        if (!*c) break;
        if (auto ran = notStopped(); !ran) return ran;
        if (auto ran = replay.run(**c); !ran) return ran;
    }
    return {};
}

// Standard input, line by line as it comes, beginning with the lines read
// before the game was built.
Expected<void, ReplayStop> playLines(ReplaySession& replay, InputLines& lines, std::deque<HeldLine> held) {
    session::ScriptHeader order;
    while (!replay.ended()) {
        std::optional<std::string> line;
        int number = 0;
        if (!held.empty()) {
            line = std::move(held.front().text);
            number = held.front().number;
            held.pop_front();
        } else {
            auto read = lines.next();
            if (!read) return Unexpected(read.error());
            line = std::move(*read);
            number = lines.number();
        }
        if (!line) break;
        if (auto ran = notStopped(); !ran) return ran;
        auto parsed = parseReplayLine(*line, number, gameScriptWorld());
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
    // Before anything temporary is made, and kept until it is gone: a stop
    // signal at any moment ends the replay with its folder removed.
    StopSignals stopSignals;
    // Never the player's own saves unless --save-dir names their folder: a
    // fresh folder of the run's, which is also Qt's runtime folder when the
    // environment names none Qt would take without a word.
    std::optional<ScratchFolder> scratch;
    const bool runtimeFolderWanted = !isUsableRuntimeFolder(std::getenv("XDG_RUNTIME_DIR"));
    if (!options.saveFolder || runtimeFolderWanted) {
        scratch.emplace();
        if (scratch->path.empty() && !options.saveFolder) return reportStop({1, scratch->why}, err);
        if (!scratch->path.empty() && runtimeFolderWanted) qputenv("XDG_RUNTIME_DIR", scratch->path.c_str());
    }
    // The language is chosen once, before the game is built: --lang's at
    // once, else when the script's header has been read.
    if (options.language) content::useLanguage(*options.language);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    useGameFontsEverywhere();
    // A closed standard output is a write that fails (status 1), not a
    // signal that kills.
    std::signal(SIGPIPE, SIG_IGN);

    const bool fromStdin = options.script == "-";
    std::optional<CheckedScript> script;
    if (!fromStdin) {
        auto checked = readScriptFile(options.script, "the replay script");
        if (!checked) return reportStop(checked.error(), err);
        script = std::move(*checked);
        if (!options.language) content::useLanguage(languageToPlay(std::nullopt, script->language()));
    }
    const auto pictures = loadPictures();
    if (!pictures) return reportStop(pictures.error(), err);

    // From standard input, the header that may name the seed and the
    // language is read before the game starts.
    InputLines lines;
    InputHeader header;
    if (fromStdin && (!options.seed || !options.language)) {
        auto read = readHeader(lines);
        if (!read) return reportStop(read.error(), err);
        header = std::move(*read);
    }
    if (auto going = notStopped(); !going) return reportStop(going.error(), err);
    if (fromStdin && !options.language) content::useLanguage(languageToPlay(std::nullopt, header.names.language()));
    const std::uint64_t seed = chooseSeed(options, fromStdin ? header.names.seed() : script->seed());
    warnOfAMissingMusicFolder(options, err);

    ScreenShots shots(*pictures, err);
    ReplaySetup setup{.makeGame = options.makeGame,
                      .saveFolder = options.saveFolder ? *options.saveFolder : scratch->path,
                      .seed = seed,
                      .shoot = [&](engine::Engine& game, const std::string& screen, const std::string& file) {
                          return shots.take(game, screen, file);
                      },
                      .readRows = readRows};
    ReplaySession replay(setup, out, err);
    auto played = notStopped();
    if (played) played = replay.start();
    if (played)
        played = fromStdin ? playLines(replay, lines, std::move(header.lines))
                           : playCommands(replay, *script);
    if (played) played = notStopped();
    return played ? 0 : reportStop(played.error(), err);
}

}  // namespace platform
