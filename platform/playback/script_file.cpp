/*
 * Reads replay scripts from a file or a stream and checks each one whole before it plays.
 * readScriptFile reads a size-capped plain file and passes the bytes to checkScript. checkScript
 * walks them with ScriptCommands, giving each command to the header's admit and to the optional
 * refusal. The CheckedScript keeps only the bytes and the header, so commands are parsed again
 * later through commands(). Every failure becomes a ReplayStop with status 2 and a message naming
 * the line or the file, and readScriptLine applies the same line limit to a stream.
 */
#include "platform/playback/script_file.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "content/inventory.h"
#include "content/saving.h"
#include "engine/session/replay_script.h"
#include "engine/session/terminal_text.h"
#include "platform/files/plain_file.h"

namespace platform {

using engine::Expected;
using engine::Unexpected;
using session::kLargestScriptFile;
using session::kLongestScriptLine;

namespace {

// The limit is printed in whole MiB, rounded down by integer division.
ReplayStop lineTooLong(int number) {
    return {2, "line " + std::to_string(number) + ": longer than " + std::to_string(kLongestScriptLine / 1024 / 1024) +
                   " MiB, the longest a script line may be"};
}

// NotPlain and Link share one message describing what is at the path; Unreadable falls through to
// the generic "cannot read".
std::string refusal(PlainFileError error, const std::string& path, const std::string& what) {
    const std::string named = what + " " + session::printable(path);
    switch (error) {
        case PlainFileError::Missing: return "cannot read " + named + ": there is no such file";
        case PlainFileError::NotPlain:
        case PlainFileError::Link: return named + " is " + whatIsThere(path) + ", not a plain file";
        case PlainFileError::TooLarge:
            return named + " is larger than " + std::to_string(kLargestScriptFile / 1024 / 1024) +
                   " MiB, the largest a script may be";
        case PlainFileError::Unreadable: break;
    }
    return "cannot read " + named;
}

}  // namespace

Expected<CheckedScript, ReplayStop> readScriptFile(const std::string& path, const std::string& what,
                                                   const CommandRefusal& refuse) {
    auto bytes = readPlainFile(path, kLargestScriptFile);
    if (!bytes) return Unexpected(ReplayStop{2, refusal(bytes.error(), path, what)});
    // Only file errors are reported here; errors in the content come from checkScript with their
    // line numbers.
    return checkScript(std::move(*bytes), refuse);
}

const session::ScriptWorld& gameScriptWorld() {
    using content::Language;
    // Built once, on the first call, as a function-local static; later calls return the same
    // object.
    static const session::ScriptWorld world{
        content::allScreens(),
        {content::kSaveFileNames.begin(), content::kSaveFileNames.end()},
        content::kLargestSaveFile,
        {std::string(content::codeOf(Language::Japanese)), std::string(content::codeOf(Language::English))}};
    return world;
}

content::Language languageToPlay(std::optional<content::Language> given, const std::optional<std::string>& named) {
    if (given) return *given;
    // An unknown "#lang" name falls back to Japanese, just as a missing one does.
    return (named ? content::languageNamed(*named) : std::nullopt).value_or(content::Language::Japanese);
}

Expected<std::optional<session::ReplayCommand>, ReplayStop> ScriptCommands::next() {
    // Lines for which parseReplayLine yields no command are skipped inside this loop, so each call
    // returns at most one command.
    while (at_ < text_.size()) {
        std::size_t end = text_.find('\n', at_);
        // A last line without a trailing newline runs to the end of the text.
        if (end == std::string_view::npos) end = text_.size();
        if (end - at_ > kLongestScriptLine) return Unexpected(lineTooLong(number_ + 1));
        const std::string_view line = text_.substr(at_, end - at_);
        // On a last line without a newline, at_ goes one past the size (text "a": end 1, at_ 2),
        // and the loop condition then ends the walk.
        at_ = end + 1;
        // The number is incremented before parsing, so line() reports the line the returned
        // command came from.
        auto parsed = session::parseReplayLine(line, ++number_, gameScriptWorld());
        if (!parsed) return Unexpected(ReplayStop{2, parsed.error()});
        if (*parsed) return std::move(*parsed);
    }
    return std::optional<session::ReplayCommand>();
}

Expected<CheckedScript, ReplayStop> checkScript(std::string bytes, const CommandRefusal& refuse) {
    CheckedScript script;
    // The bytes are moved in before commands() is called, so the view reads the script's own
    // storage.
    script.bytes_ = std::move(bytes);
    ScriptCommands commands = script.commands();
    for (;;) {
        const auto command = commands.next();
        if (!command) return Unexpected(command.error());
        if (!*command) return script;
        if (auto ordered = script.header_.admit(**command); !ordered) return Unexpected(ReplayStop{2, ordered.error()});
        // An empty refuse function refuses nothing.
        if (const auto why = refuse ? refuse(**command) : std::nullopt)
            return Unexpected(ReplayStop{2, "line " + std::to_string(commands.line()) + ": " + *why});
    }
}

// Reads one character at a time from the streambuf, so an overlong line is stopped at the cap
// without buffering the rest. Text without a final newline is still returned; a bare "\n" gives an
// empty string, which is distinct from nothing at the end of the input.
Expected<std::optional<std::string>, ReplayStop> readScriptLine(std::istream& in, int number) {
    std::streambuf& source = *in.rdbuf();
    std::string line;
    for (;;) {
        const int c = source.sbumpc();
        if (c == std::char_traits<char>::eof()) {
            if (line.empty()) return std::optional<std::string>();
            break;
        }
        if (c == '\n') break;
        // The check comes before the push, so a line of exactly kLongestScriptLine characters
        // passes, matching the file path's check.
        if (line.size() == kLongestScriptLine) return Unexpected(lineTooLong(number));
        line.push_back(static_cast<char>(c));
    }
    return std::optional<std::string>(std::move(line));
}

}  // namespace platform
