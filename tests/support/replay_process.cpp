/*
 * Runs the program binary through the shell on a replay script written into a scratch folder,
 * gathers its whole standard output and splits it into the lines of a ReplayResult, next to its
 * exit status and the standard error it sent into a file. ReplayResult's queries then filter those
 * lines by substring or by their "event" field. The dump helpers read one widget out of a dump
 * line. TemporaryFolder owns the scratch folder, so the folder and the captured stderr file are
 * removed once runReplay returns, after stderr has been read.
 */
#include "support/replay_process.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace testing_support {

std::string temporaryFolder() {
    // mkdtemp rewrites the trailing XXXXXX in place, so the pattern must be a writable buffer. On
    // failure it returns null and the path comes back empty, which TemporaryFolder's destructor
    // then skips.
    std::string pattern = (std::filesystem::temp_directory_path() / "norufen-test-XXXXXX").string();
    const char* made = mkdtemp(pattern.data());
    return made ? std::string(made) : std::string();
}

std::vector<std::string> ReplayResult::matching(std::initializer_list<std::string> pieces) const {
    std::vector<std::string> out;
    for (const auto& line : lines) {
        bool all = true;
        // With an empty pieces list, all stays true and every line matches.
        for (const auto& p : pieces) all = all && line.find(p) != std::string::npos;
        if (all) out.push_back(line);
    }
    return out;
}

std::vector<std::string> ReplayResult::events(const std::string& name) const {
    std::vector<std::string> out;
    for (const auto& line : lines)
        if (json::parse(line)["event"].string() == name) out.push_back(line);
    return out;
}

std::vector<std::string> ReplayResult::mciCommands() const {
    std::vector<std::string> out;
    for (const auto& line : events("mci")) out.push_back(json::parse(line)["command"].string());
    return out;
}

std::string ReplayResult::lastDump() const {
    auto dumps = events("dump");
    // Empty when the run printed no dump event.
    return dumps.empty() ? std::string() : dumps.back();
}

TemporaryFolder::TemporaryFolder() : path(temporaryFolder()) {}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    if (!path.empty()) std::filesystem::remove_all(path, ignored);
}

ReplayResult runReplay(const std::string& script, const std::string& extraArguments, const std::string& saveDir,
                       const std::string& environment) {
    // The scratch folder lives until the return, so stderr.txt is still there when it is read
    // below.
    const TemporaryFolder scratch;
    const std::string& folder = scratch.path;
    const std::string scriptFile = folder + "/script.txt";
    // The temporary stream is flushed and closed at the end of this statement, before the binary
    // is started.
    std::ofstream(scriptFile) << script;
    const std::string saves = saveDir.empty() ? folder + "/saves" : saveDir;
    // Paths are single-quoted for the shell. The environment and the extra arguments go in
    // unquoted, so they may hold several words: "LC_ALL=C" gives LC_ALL=C '<binary>' --replay ....
    const std::string command = environment + " '" + NORUFEN_BINARY + "' --replay '" + scriptFile + "' --save-dir '" +
                                saves + "' " + extraArguments + " 2>'" + folder + "/stderr.txt'";
    ReplayResult result;
    FILE* pipe = popen(command.c_str(), "r");
    // When the shell cannot be started, status stays -1 and there are no lines.
    if (!pipe) return result;
    std::string all;
    std::array<char, 65536> buffer;
    std::size_t n;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) all.append(buffer.data(), n);
    const int raw = pclose(pipe);
    // A child ended by a signal reports -1, like a failed popen.
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::istringstream lines(all);
    // getline drops each newline, and a final newline adds no empty last line.
    for (std::string line; std::getline(lines, line);) result.lines.push_back(line);
    std::ifstream err(folder + "/stderr.txt");
    std::stringstream text;
    text << err.rdbuf();
    result.errors = text.str();
    return result;
}

json::Value dumpedWidget(const std::string& dumpLine, const std::string& screen, const std::string& widget) {
    return json::parse(dumpLine)["screens"][screen]["widgets"][widget];
}

std::string captionIn(const std::string& dumpLine, const std::string& screen, const std::string& widget) {
    return dumpedWidget(dumpLine, screen, widget)["caption"].string();
}

std::string widgetJson(const std::string& dumpLine, const std::string& screen, const std::string& widget) {
    // An empty dump line gives an empty result without being parsed.
    if (dumpLine.empty()) return {};
    const json::Value line = json::parse(dumpLine);
    const json::Value* screens = line.find("screens");
    const json::Value* shown = screens ? screens->find(screen) : nullptr;
    // Each lookup yields null when its key is missing, so an absent screen or widget gives an
    // empty string rather than dumpedWidget's exception.
    const json::Value* found = shown ? (*shown)["widgets"].find(widget) : nullptr;
    return found ? found->source() : std::string();
}

}  // namespace testing_support
