// A replay script read safely, from a file or from standard input: only a
// plain file of at most kLargestScriptFile bytes (a folder, a FIFO or a
// device is refused at once, never waited on) and no line longer than
// kLongestScriptLine, however the input goes on.
#pragma once

#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "content/language.h"
#include "engine/expected.h"
#include "engine/session/replay_script.h"
#include "platform/playback/replay_session.h"

namespace platform {

// The lines of the script file at `path`, without their line feeds; a
// file refused, or a line too long, stops with status 2 and says why,
// naming the file (`what` it is: "the replay script", "the recording").
engine::Expected<std::vector<std::string>, ReplayStop> readScriptFile(const std::string& path,
                                                                      const std::string& what);

// A script file, checked whole before anything runs: its commands, and
// its first line, which may name the seed.
struct CheckedScript {
    std::string firstLine;
    std::vector<session::ReplayCommand> commands;
};
engine::Expected<CheckedScript, ReplayStop> checkScript(const std::vector<std::string>& lines);

// The game's screens, save files and languages, which a script's lines are
// checked against.
const session::ScriptWorld& gameScriptWorld();

// The language a script plays in: --lang's when given, else its "#lang"
// line's, else Japanese. Never the environment's.
content::Language languageToPlay(std::optional<content::Language> given,
                                 const std::vector<session::ReplayCommand>& commands);

// The next line of `in` (line `number`, for the message), or nothing at
// its end; a line too long stops with status 2 when it is reached.
engine::Expected<std::optional<std::string>, ReplayStop> readScriptLine(std::istream& in, int number);

}  // namespace platform
