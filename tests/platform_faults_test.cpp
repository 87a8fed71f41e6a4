// The program under hostile conditions: no home folder and no working
// folder, output that cannot be written, a disk that fills during a save,
// no display, and being told to stop.
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/files/save_folder.h"
#include "support/replay_process.h"

namespace fs = std::filesystem;

namespace {

// A fresh temporary folder, removed with everything in it at the end.
struct ScopedFolder {
    fs::path path{testing_support::temporaryFolder()};
    ~ScopedFolder() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
    std::string operator/(const std::string& name) const { return (path / name).string(); }
};

std::string readFile(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct ProgramRun {
    int status = -1;
    std::string out, err;
};

// Runs a shell command whose standard error goes to a file of the folder.
ProgramRun runShell(const std::string& command, const ScopedFolder& folder) {
    ProgramRun run;
    const std::string errors = folder / "stderr.txt";
    FILE* pipe = popen((command + " 2>'" + errors + "'").c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer;
    for (std::size_t n; (n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) run.out.append(buffer.data(), n);
    const int raw = pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
    run.err = readFile(errors);
    return run;
}

std::string quoted(const std::string& text) { return "'" + text + "'"; }
const std::string kProgram = quoted(NORUFEN_BINARY);

std::string writeScript(const ScopedFolder& folder, const std::string& text) {
    const std::string file = folder / "script.txt";
    std::ofstream(file) << text;
    return file;
}

}  // namespace

TEST(SaveFolderChoice, FollowsTheEnvironmentAndNeverGuesses) {
    const struct {
        const char *xdg, *home;
        std::optional<fs::path> folder;
    } cases[] = {
        {"/data", "/home/a", fs::path("/data/norufen")},
        {nullptr, "/home/a", fs::path("/home/a/.local/share/norufen")},
        {"", "/home/a", fs::path("/home/a/.local/share/norufen")},
        {"relative/data", "/home/a", fs::path("/home/a/.local/share/norufen")},
        {"/data", nullptr, fs::path("/data/norufen")},
        {nullptr, nullptr, std::nullopt},
        {"", "", std::nullopt},
        {"relative", nullptr, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::saveFolderFrom(c.xdg, c.home), c.folder)
            << (c.xdg ? c.xdg : "(unset)") << " " << (c.home ? c.home : "(unset)");
}

TEST(StartUp, WithoutHomeOrWorkingFolderRunsOnANamedSaveFolderAndOtherwiseSaysWhy) {
    ScopedFolder folder;
    const std::string script = writeScript(folder, "dump F1\n");
    const std::string gone = folder / "gone";
    // Start in a folder that no longer exists, with no home in the environment.
    const std::string prefix = "cd " + quoted(gone) + " && rmdir " + quoted(gone) +
                               " && exec env -u HOME -u XDG_DATA_HOME " + kProgram + " --replay " + quoted(script);

    fs::create_directory(gone);
    const ProgramRun named = runShell(prefix + " --save-dir " + quoted(folder / "saves"), folder);
    EXPECT_EQ(named.status, 0) << named.err;
    EXPECT_NE(named.out.find("\"event\":\"dump\""), std::string::npos);

    fs::create_directory(gone);
    const ProgramRun unnamed = runShell(prefix, folder);
    EXPECT_EQ(unnamed.status, 1);
    EXPECT_TRUE(unnamed.out.empty());
    EXPECT_NE(unnamed.err.find("neither HOME nor XDG_DATA_HOME is set"), std::string::npos) << unnamed.err;
    EXPECT_NE(unnamed.err.find("--save-dir"), std::string::npos) << unnamed.err;
}

TEST(ReplayOutput, OutputThatCannotBeWrittenFailsTheReplay) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "this machine has no /dev/full";
    ScopedFolder folder;
    const std::string script = writeScript(folder, "dump\nwait 100\ndump\n");
    const ProgramRun run = runShell(kProgram + " --replay " + quoted(script) + " --save-dir " + quoted(folder / "saves") +
                                 " > /dev/full",
                             folder);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("cannot write"), std::string::npos) << run.err;
}

TEST(SaveFolder, ADiskThatFillsDuringASaveLeavesTheOldSave) {
    ScopedFolder folder;
    platform::SaveFolder saves(folder.path);
    const std::string old = "1,0,500,0,500,0,2000,300\r\n";
    ASSERT_TRUE(saves.write("コルメ.dat", old));

    // In a child process whose files may not grow past 1000 bytes, a save
    // of 5000 bytes fails part of the way through.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{1000, 1000};
        setrlimit(RLIMIT_FSIZE, &limit);
        _exit(saves.write("コルメ.dat", std::string(5000, '9')) ? 0 : 1);
    }
    int raw = 0;
    waitpid(child, &raw, 0);
    ASSERT_TRUE(WIFEXITED(raw));
    EXPECT_EQ(WEXITSTATUS(raw), 1);  // reported as failed
    EXPECT_EQ(saves.read("コルメ.dat"), old);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path), {}), 1);  // no temporary file left
}
