#include "platform/playback/script_file.h"

#include <algorithm>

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

ReplayStop lineTooLong(int number) {
    return {2, "line " + std::to_string(number) + ": longer than " + std::to_string(kLongestScriptLine / 1024 / 1024) +
                   " MiB, the longest a script line may be"};
}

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

Expected<std::vector<std::string>, ReplayStop> readScriptFile(const std::string& path, const std::string& what) {
    const auto bytes = readPlainFile(path, kLargestScriptFile);
    if (!bytes) return Unexpected(ReplayStop{2, refusal(bytes.error(), path, what)});
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < bytes->size();) {
        std::size_t end = bytes->find('\n', at);
        if (end == std::string::npos) end = bytes->size();
        if (end - at > kLongestScriptLine) return Unexpected(lineTooLong(static_cast<int>(lines.size()) + 1));
        lines.push_back(bytes->substr(at, end - at));
        at = end + 1;
    }
    return lines;
}

const session::ScriptWorld& gameScriptWorld() {
    using content::Language;
    static const session::ScriptWorld world{
        content::allScreens(),
        {content::kSaveFileNames.begin(), content::kSaveFileNames.end()},
        content::kLargestSaveFile,
        {std::string(content::codeOf(Language::Japanese)), std::string(content::codeOf(Language::English))}};
    return world;
}

content::Language languageToPlay(std::optional<content::Language> given,
                                 const std::vector<session::ReplayCommand>& commands) {
    if (given) return *given;
    const auto named = session::scriptLanguage(commands);
    return (named ? content::languageNamed(*named) : std::nullopt).value_or(content::Language::Japanese);
}

Expected<CheckedScript, ReplayStop> checkScript(const std::vector<std::string>& lines) {
    CheckedScript script;
    session::HeaderOrder order;
    if (!lines.empty()) script.firstLine = lines.front();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        auto parsed = session::parseReplayLine(lines[i], number, gameScriptWorld());
        if (!parsed) return Unexpected(ReplayStop{2, parsed.error()});
        if (!*parsed) continue;
        if (auto ordered = order.admit(**parsed); !ordered) return Unexpected(ReplayStop{2, ordered.error()});
        script.commands.push_back(std::move(**parsed));
    }
    return script;
}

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
        if (line.size() == kLongestScriptLine) return Unexpected(lineTooLong(number));
        line.push_back(static_cast<char>(c));
    }
    return std::optional<std::string>(std::move(line));
}

}  // namespace platform
