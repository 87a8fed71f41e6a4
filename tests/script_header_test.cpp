// A script's header: its "#seed", "#file" and "#lang" lines come before the
// first command, in any order, each once ("#file" once for each save
// file). The replay from a file, the replay from standard input and the
// watch read it alike and name the same bad line.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/playback/script_file.h"
#include "support/replay_process.h"

namespace {

using testing_support::TemporaryFolder;

struct ProgramRun {
    int status = -1;
    std::string out, err;
};

// The program on the script, given as a file or on standard input.
ProgramRun runOn(const std::string& script, const std::string& how) {
    TemporaryFolder folder;
    const std::string file = folder.path + "/script.txt";
    std::ofstream(file, std::ios::binary) << script;
    const std::string program = "QT_QPA_PLATFORM=offscreen timeout 60 '" + std::string(NORUFEN_BINARY) + "' ";
    const std::string saves = " --save-dir '" + folder.path + "'";
    const std::string command = how == "file"    ? program + "--replay '" + file + "'" + saves + " </dev/null"
                                : how == "input" ? program + "--replay -" + saves + " <'" + file + "'"
                                                 : program + "--mute --watch '" + file + "' </dev/null";
    ProgramRun run;
    FILE* pipe = popen((command + " 2>'" + folder.path + "/err'").c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer;
    for (std::size_t n; (n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) run.out.append(buffer.data(), n);
    const int raw = pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::ifstream in(folder.path + "/err");
    std::stringstream said;
    said << in.rdbuf();
    run.err = said.str();
    return run;
}

// Three business days of a free-mode shop, which the seed decides.
const std::string kSeededPlay =
    "autoanswer on\nwait 50\nclick F1.Command5\nwait 20\nclick F2.Command4\n"
    "click F2.Command4\nclick F2.Command4\ndump F2\n";

}  // namespace

TEST(ScriptHeader, TakesItsLinesInAnyOrderOnceEachBeforeTheFirstCommand) {
    const struct {
        std::string header;
        std::uint64_t seed;  // the seed played, when the header is good
        std::string error;   // else the message, naming the bad line
    } cases[] = {
        {"#seed 5\n#file ヨミネ.dat\n#lang ja\n", 5, ""},
        {"#lang ja\n#seed 5\n", 5, ""},
        {"#file コルメ.dat MSwwDQo=\n\n# a note\n#file ヨミネ.dat\n  #seed 5\r\n", 5, ""},
        {"\xEF\xBB\xBF#seed 5\n", 5, ""},
        {"#seedling notes are a comment\n", 1, ""},
        {"", 1, ""},
        {"#seed 5\n#seed 5\n", 0, "line 2: a script has one #seed line at most"},
        {"#lang ja\n#seed five\n", 0, "line 2: usage: #seed N (a whole number): #seed five"},
        {"#seed 5\nwait 10\n#seed 6\n", 0, "line 3: #seed lines go before the first command"},
        {"#file ヨミネ.dat\n#file ヨミネ.dat AA==\n", 0,
         "line 2: a script has one #file line for each save file at most, and ヨミネ.dat has one already"},
        {"wait 10\n#file ヨミネ.dat\n", 0, "line 2: #file lines go before the first command"},
        {"#seed 5\nbogus\n#seed 6\n", 0, "line 2: unknown command 'bogus': bogus"},
        {"wait 1\n\xEF\xBB\xBF#seed 5\n", 0, "line 2: unknown command '\xEF\xBB\xBF#seed': \xEF\xBB\xBF#seed 5"},
    };
    for (const auto& c : cases) {
        const auto checked = platform::checkScript(c.header + kSeededPlay);
        if (c.error.empty()) {
            ASSERT_TRUE(checked) << c.header << checked.error().message;
            EXPECT_EQ(checked->seed().value_or(1), c.seed) << c.header;
        } else {
            ASSERT_FALSE(checked) << c.header;
            EXPECT_EQ(checked.error().message, c.error) << c.header;
            EXPECT_EQ(checked.error().status, 2) << c.header;
        }
    }

    // The real program: from a file and from standard input, a good header
    // plays its seed; a bad line is named alike, and a watch refuses it
    // before anything runs.
    const std::string seed5 = testing_support::runReplay(kSeededPlay, "--seed 5").lastDump();
    ASSERT_NE(seed5, testing_support::runReplay(kSeededPlay, "--seed 1").lastDump()) << "the seed shows nowhere";
    for (const auto& c : cases) {
        if (c.seed != 5 && c.error.empty()) continue;
        for (const std::string how : {"file", "input", "watch"}) {
            if (how == "watch" && c.error.empty()) continue;
            const ProgramRun run = runOn(c.header + kSeededPlay, how);
            if (c.error.empty()) {
                EXPECT_EQ(run.status, 0) << how << ": " << c.header << run.err;
                const auto last = run.out.rfind("{\"t\":", run.out.size() - 2);
                EXPECT_EQ(run.out.substr(last), seed5 + "\n") << how << ": " << c.header;
            } else {
                EXPECT_EQ(run.status, 2) << how << ": " << c.header;
                EXPECT_NE(run.err.find(c.error.substr(0, c.error.find(':') + 1)), std::string::npos)
                    << how << ": " << c.header << run.err;
            }
        }
    }
}

// Lines are named in the order they come, whatever is wrong with them: a
// bad command before a line too long is the one named, from a file and
// from standard input alike.
TEST(ScriptHeader, TheFirstBadLineIsNamedWhateverIsWrongWithTheLinesAfterIt) {
    const std::string script = "#seed x\nbogus\n" + std::string((1 << 20) + 1, 'x') + "\n";
    for (const std::string how : {"file", "input", "watch"}) {
        const ProgramRun run = runOn(script, how);
        EXPECT_EQ(run.status, 2) << how;
        EXPECT_NE(run.err.find("norufen: line 1: usage: #seed N"), std::string::npos) << how << ": " << run.err;
        EXPECT_EQ(run.out, "") << how;
    }
    const std::string tooLong = "wait 1\n" + std::string((1 << 20) + 1, 'x') + "\nbogus\n";
    for (const std::string how : {"file", "input"}) {
        const ProgramRun run = runOn(tooLong, how);
        EXPECT_EQ(run.status, 2) << how;
        EXPECT_NE(run.err.find("norufen: line 2: longer than 1 MiB"), std::string::npos) << how << ": " << run.err;
    }
}
