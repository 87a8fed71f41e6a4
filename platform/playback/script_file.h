// A replay script read safely, from a file or from standard input: only a
// plain file of at most kLargestScriptFile bytes (a folder, a FIFO or a
// device is refused at once, never waited on) and no line longer than
// kLongestScriptLine, however the input goes on.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <istream>
#include <optional>
#include <string>
#include <string_view>

#include "content/language.h"
#include "engine/expected.h"
#include "engine/session/replay_script.h"
#include "platform/playback/replay_session.h"

namespace platform {

// A command a runner will not play, and why (a watch writes no files); nothing for one it plays.
using CommandRefusal = std::function<std::optional<std::string>(const session::ReplayCommand&)>;

// A script's commands, read from its text one at a time; a bad line, or a
// line too long, stops with status 2 when it is reached, naming it.
class ScriptCommands {
public:
    explicit ScriptCommands(std::string_view text) : text_(text) {}
    // The next command, or nothing at the end of the script.
    engine::Expected<std::optional<session::ReplayCommand>, ReplayStop> next();
    // The number of the line the last command came from.
    int line() const { return number_; }

private:
    std::string_view text_;
    std::size_t at_ = 0;
    int number_ = 0;
};

// A script checked whole before anything runs. It is held as its bytes, and
// its commands are read again one at a time as they are played, so that a
// script costs about its own size in memory however many lines it holds.
class CheckedScript {
public:
    // What its header names, if it does.
    const std::optional<std::uint64_t>& seed() const { return header_.seed(); }
    const std::optional<std::string>& language() const { return header_.language(); }
    ScriptCommands commands() const { return ScriptCommands(bytes_); }

private:
    friend engine::Expected<CheckedScript, ReplayStop> checkScript(std::string bytes, const CommandRefusal& refuse);
    std::string bytes_;
    session::ScriptHeader header_;
};

// Checks a script's text line by line: the first bad line, a line too long
// among them, stops with status 2 and says why, naming the line; so does
// the first command `refuse` refuses.
engine::Expected<CheckedScript, ReplayStop> checkScript(std::string bytes, const CommandRefusal& refuse = {});

// The script file at `path`, read and checked; a file refused stops with
// status 2 and says why, naming the file (`what` it is: "the replay
// script", "the recording").
engine::Expected<CheckedScript, ReplayStop> readScriptFile(const std::string& path, const std::string& what,
                                                           const CommandRefusal& refuse = {});

// The game's screens, save files and languages, which a script's lines are
// checked against.
const session::ScriptWorld& gameScriptWorld();

// The language a script plays in: --lang's when given, else the one its
// "#lang" line names, else Japanese. Never the environment's.
content::Language languageToPlay(std::optional<content::Language> given, const std::optional<std::string>& named);

// The next line of `in` (line `number`, for the message), or nothing at
// its end; a line too long stops with status 2 when it is reached.
engine::Expected<std::optional<std::string>, ReplayStop> readScriptLine(std::istream& in, int number);

}  // namespace platform
