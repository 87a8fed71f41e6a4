// The program under hostile conditions: no home folder and no working
// folder, output that cannot be written, a disk that fills during a save,
// no display, and being told to stop.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "platform/desktop/display_check.h"
#include "platform/files/plain_file.h"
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
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 256 + WTERMSIG(raw);  // killed: never a real status
    run.err = readFile(errors);
    return run;
}

std::string quoted(const std::string& text) { return "'" + text + "'"; }
const std::string kProgram = quoted(NORUFEN_BINARY);

std::string writeScript(const ScopedFolder& folder, const std::string& text, const std::string& name = "script.txt") {
    const std::string file = folder / name;
    std::ofstream(file) << text;
    return file;
}

// The program running beside the test, its standard input and output on
// pipes and its standard error in a file.
class Child {
public:
    Child(const std::vector<std::string>& arguments, const std::string& errorFile) {
        int in[2], out[2];
        if (pipe(in) != 0 || pipe(out) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(in[0], STDIN_FILENO);
            dup2(out[1], STDOUT_FILENO);
            const int err = open(errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            dup2(err, STDERR_FILENO);
            for (int fd : {in[0], in[1], out[0], out[1], err}) close(fd);
            std::vector<char*> argv;
            for (const auto& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            execvp(argv[0], argv.data());
            _exit(127);
        }
        close(in[0]);
        close(out[1]);
        input_ = in[1];
        output_ = out[0];
    }
    ~Child() {
        if (input_ >= 0) close(input_);
        if (output_ >= 0) close(output_);
        if (pid_ > 0 && status_ < 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    bool started() const { return pid_ > 0 && output_ >= 0; }
    pid_t pid() const { return pid_; }
    void send(const std::string& text) { [[maybe_unused]] auto n = write(input_, text.data(), text.size()); }
    // The next line of output; empty at its end, or when nothing comes
    // within a minute (the program is stuck: the test fails, never hangs).
    std::string readLine() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        for (;;) {
            if (const auto end = pending_.find('\n'); end != std::string::npos) {
                std::string line = pending_.substr(0, end);
                pending_.erase(0, end + 1);
                return line;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            pollfd ready{output_, POLLIN, 0};
            if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0) {
                ADD_FAILURE() << "the program printed no whole line within a minute";
                return std::exchange(pending_, std::string());
            }
            char buffer[4096];
            const ssize_t n = read(output_, buffer, sizeof buffer);
            if (n <= 0) return std::exchange(pending_, std::string());  // the end of the output
            pending_.append(buffer, static_cast<std::size_t>(n));
        }
    }
    // Whether the program has put its own handler on a signal yet.
    bool catches(int signal) const {
        std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
        for (std::string line; std::getline(status, line);)
            if (line.rfind("SigCgt:", 0) == 0) return (std::stoull(line.substr(7), nullptr, 16) >> (signal - 1)) & 1;
        return false;
    }
    // The exit status (256+N for death by signal N); -1 if the program has
    // not ended within a minute (it is then killed).
    int finish() {
        for (int i = 0; i < 6000 && status_ < 0; ++i) {
            int raw = 0;
            if (waitpid(pid_, &raw, WNOHANG) == pid_)
                status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : 256 + WTERMSIG(raw);
            else
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return status_;
    }

private:
    pid_t pid_ = -1;
    int input_ = -1;
    int output_ = -1;
    std::string pending_;  // read but not yet returned
    int status_ = -1;
};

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
        // A relative HOME would name a folder that moves with the working folder.
        {nullptr, "home/a", std::nullopt},
        {"relative", "home/a", std::nullopt},
        {"/data", "home/a", fs::path("/data/norufen")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::saveFolderFrom(c.xdg, c.home), c.folder)
            << (c.xdg ? c.xdg : "(unset)") << " " << (c.home ? c.home : "(unset)");
}

TEST(StartUp, WithoutHomeOrWorkingFolderTheReplayRunsAndTheDesktopSaysWhyItCannot) {
    ScopedFolder folder;
    const std::string script = writeScript(folder, "#file コルメ.dat MSwwDQo=\ndump F1\n");
    const std::string gone = folder / "gone";
    // Start in a folder that no longer exists, with no home in the environment.
    const std::string prefix = "cd " + quoted(gone) + " && rmdir " + quoted(gone) +
                               " && exec env -u HOME -u XDG_DATA_HOME QT_QPA_PLATFORM=offscreen " + kProgram;

    // A replay needs no folder of the player's: on a named one, or on its own.
    for (const std::string& saves : {" --save-dir " + quoted(folder / "saves"), std::string()}) {
        fs::create_directory(gone);
        const ProgramRun replay = runShell(prefix + " --replay " + quoted(script) + saves, folder);
        EXPECT_EQ(replay.status, 0) << saves << replay.err;
        EXPECT_NE(replay.out.find("\"event\":\"dump\""), std::string::npos) << saves;
    }

    fs::create_directory(gone);
    const ProgramRun desktop = runShell(prefix + " --lang ja --mute", folder);
    EXPECT_EQ(desktop.status, 1);
    EXPECT_NE(desktop.err.find("HOME も XDG_DATA_HOME も絶対パスで設定されていません"), std::string::npos) << desktop.err;
    EXPECT_NE(desktop.err.find("--save-dir"), std::string::npos) << desktop.err;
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
    ASSERT_EQ(saves.write("コルメ.dat", old), engine::SaveOutcome::Saved);

    // In a child process whose files may not grow past 1000 bytes, a save
    // of 5000 bytes fails part of the way through.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{1000, 1000};
        setrlimit(RLIMIT_FSIZE, &limit);
        _exit(saves.write("コルメ.dat", std::string(5000, '9')) == engine::SaveOutcome::Saved ? 0 : 1);
    }
    int raw = 0;
    waitpid(child, &raw, 0);
    ASSERT_TRUE(WIFEXITED(raw));
    EXPECT_EQ(WEXITSTATUS(raw), 1);  // reported as failed
    EXPECT_EQ(saves.read("コルメ.dat"), old);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path), {}), 1);  // no temporary file left
}

TEST(Display, TheDesktopOrAWatchWithoutAUsableDisplaySaysSoInOneLine) {
    const struct {
        const char *qpa, *display, *wayland;
        bool missing;
    } cases[] = {
        {nullptr, nullptr, nullptr, true},     {"", "", "", true},
        {nullptr, ":0", nullptr, false},       {nullptr, nullptr, "wayland-0", false},
        {"xcb", nullptr, "wayland-0", true},   {"xcb:nograb", nullptr, nullptr, true},
        {"xcb", ":1", nullptr, false},         {"offscreen", nullptr, nullptr, false},
        {"xcb;offscreen", nullptr, nullptr, false}, {"wayland", nullptr, nullptr, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(!platform::checkDisplay(c.qpa, c.display, c.wayland), c.missing)
            << (c.qpa ? c.qpa : "(unset)") << " " << (c.display ? c.display : "(unset)") << " "
            << (c.wayland ? c.wayland : "(unset)");

    ScopedFolder folder;
    const std::string desktop = kProgram + " --lang ja --mute --save-dir " + quoted(folder / "saves");
    const std::string watch = kProgram + " --mute --watch " + quoted(writeScript(folder, "wait 100\n"));
    const struct {
        const char* environment;
        const char* says;
    } runs[] = {
        {"env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM", "DISPLAY も WAYLAND_DISPLAY も設定されていません"},
        // A display that is named but not there (nothing serves display 65000):
        // Qt's cause is kept, its advice to reinstall is not.
        {"env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:65000", "ディスプレイ :65000 にゲームのウィンドウを開けません"},
        {"env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:65000", "could not connect to display :65000"},
        // The display's name is outside text: no control character of it reaches the terminal.
        {"env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=\"$(printf ':65000\\033[2J')\"", "ディスプレイ :65000\\x1b[2J"},
    };
    for (const std::string& program : {desktop, watch}) {
        for (const auto& run : runs) {
            const ProgramRun r = runShell(std::string("timeout 60 ") + run.environment + " " + program, folder);
            EXPECT_EQ(r.status, 1) << run.environment << " " << program << "\n" << r.err;
            EXPECT_EQ(r.err.rfind("norufen: ", 0), 0u) << r.err;
            EXPECT_NE(r.err.find(run.says), std::string::npos) << r.err;
            EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one line: " << r.err;
            EXPECT_EQ(r.err.find("Reinstalling"), std::string::npos) << r.err;
            for (unsigned char c : r.err) EXPECT_TRUE(c == '\n' || (c >= 0x20 && c != 0x7F)) << run.environment << r.err;
            EXPECT_EQ(r.err.find("platform plugins are"), std::string::npos) << r.err;
        }
    }
}

TEST(StopSignals, EndTheReplayBetweenStepsAndTheDesktopGame) {
    ScopedFolder folder;
    const std::string program = NORUFEN_BINARY, saves = folder / "saves", errors = folder / "stderr.txt";
    const std::string longWait = writeScript(folder, "dump F1\nwait 1000000000000\ndump F1\n");
    // Temporary files and the watch's scratch folder go here: none may be
    // left. (Qt's runtime folder goes elsewhere: it is not ours.)
    const std::string scratch = folder / "tmp", runtime = folder / "runtime";
    std::filesystem::create_directory(scratch);
    std::filesystem::create_directory(runtime);
    std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
    const std::vector<std::string> offscreen = {"env", "QT_QPA_PLATFORM=offscreen", "TMPDIR=" + scratch,
                                                "XDG_RUNTIME_DIR=" + runtime, program};
    auto with = [](std::vector<std::string> head, std::initializer_list<std::string> tail) {
        head.insert(head.end(), tail);
        return head;
    };
    const std::vector<std::string> desktop = with(offscreen, {"--lang", "ja", "--mute", "--save-dir", saves});
    const struct {
        const char* what;
        std::vector<std::string> arguments;
        const char* input;  // written to standard input
        bool waitForOutput;  // else for the handler to be in place
        int signal;
    } cases[] = {
        {"replay waiting for input", {program, "--replay", "-", "--save-dir", saves}, "dump F1\n", true, SIGINT},
        {"replay in a long wait", {program, "--replay", longWait, "--save-dir", saves}, "", true, SIGTERM},
        {"desktop game", desktop, "", false, SIGTERM},
        {"desktop game, its terminal closed", desktop, "", false, SIGHUP},
        {"watch, its terminal closed", with(offscreen, {"--watch", longWait, "--mute"}), "", false, SIGHUP},
    };
    for (const auto& c : cases) {
        Child child(c.arguments, errors);
        ASSERT_TRUE(child.started()) << c.what;
        child.send(c.input);
        if (c.waitForOutput) {
            EXPECT_NE(child.readLine().find("\"event\":\"dump\""), std::string::npos) << c.what;
        } else {
            for (int i = 0; i < 6000 && !child.catches(c.signal); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        kill(child.pid(), c.signal);
        EXPECT_EQ(child.finish(), 128 + c.signal) << c.what;
        // What was printed stays whole lines, and the script went no further.
        for (std::string line; !(line = child.readLine()).empty();) {
            EXPECT_EQ(line.back(), '}') << c.what;
            EXPECT_EQ(line.find("\"event\":\"dump\""), std::string::npos) << c.what;
        }
        const std::string said = std::string("norufen: SIG") + sigabbrev_np(c.signal) + " を受けて終了しました\n";
        EXPECT_NE(readFile(errors).find(said), std::string::npos) << c.what << ": " << readFile(errors);
        EXPECT_TRUE(std::filesystem::is_empty(scratch)) << c.what << " left temporary files";
    }
}

namespace {

// Whether the program's temporary folder under `scratch` exists, and holds
// the save a script's "#file" line copies into it when `withSave`.
bool temporaryFolderMade(const fs::path& scratch, bool withSave) {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(scratch, error))
        if (!withSave || fs::exists(entry.path() / "ヨミネ.dat", error)) return true;
    return false;
}

}  // namespace

TEST(StopSignals, NeverLeaveTheTemporarySaveFolderBehind) {
    ScopedFolder folder;
    const std::string program = NORUFEN_BINARY, errors = folder / "stderr.txt";
    const fs::path scratch = folder.path / "tmp", runtime = folder.path / "runtime";
    fs::create_directory(scratch);
    fs::create_directory(runtime);
    fs::permissions(runtime, fs::perms::owner_all);
    // A recording's save: copied into the temporary folder as the game starts.
    const std::string header = "#file ヨミネ.dat MSwwDQo=\n";
    const std::string longWait = writeScript(folder, header + "dump F1\nwait 1000000000000\n");
    const std::vector<std::string> environment = {"env",
                                                  "QT_QPA_PLATFORM=offscreen",
                                                  "TMPDIR=" + scratch.string(),
                                                  "XDG_RUNTIME_DIR=" + runtime.string(),
                                                  "XDG_STATE_HOME=" + (folder / "state")};
    auto with = [&](std::initializer_list<std::string> tail) {
        std::vector<std::string> arguments = environment;
        arguments.insert(arguments.end(), tail);
        return arguments;
    };
    const auto fromInput = with({program, "--replay", "-"}), fromFile = with({program, "--replay", longWait});
    const auto watch = with({program, "--watch", longWait, "--mute"});
    const auto desktop = with({program, "--lang", "ja", "--mute", "--no-keep", "--save-dir", folder / "saves"});

    // Each ends with the line of the signal that ended it, as the shell's status.
    auto expectStopped = [&](int status, std::initializer_list<int> signals, const std::string& what) {
        bool one = false;
        for (int signal : signals) one = one || status == 128 + signal;
        EXPECT_TRUE(one) << what << ": status " << status << "\n" << readFile(errors);
        if (status > 128 && status < 256) {
            const std::string said = std::string("norufen: SIG") + sigabbrev_np(status - 128) + " を受けて終了しました\n";
            EXPECT_NE(readFile(errors).find(said), std::string::npos) << what << ": " << readFile(errors);
        }
        EXPECT_TRUE(fs::is_empty(scratch)) << what << " left its temporary folder";
    };

    // Stopped once its folder is in use: waiting for input, in a long wait,
    // or by a second signal, which ends the program at once. (Two signals
    // sent while the program is suspended both reach it before it runs on.)
    enum class Until { Output, Folder, SaveCopy };
    const struct {
        const char* what;
        std::vector<std::string> arguments;
        std::string input;  // standard input stays open after it
        Until until;
        bool twice;
    } cases[] = {
        {"replay waiting for input", fromInput, header + "wait 20\ndump F1\n", Until::Output, false},
        {"replay waiting for its header's next line", fromInput, header, Until::Folder, false},
        {"replay waiting for input, stopped twice", fromInput, header + "dump F1\n", Until::Output, true},
        {"replay in a long wait, stopped twice", fromFile, "", Until::Output, true},
        {"watch in a long wait", watch, "", Until::SaveCopy, false},
        {"watch in a long wait, stopped twice", watch, "", Until::SaveCopy, true},
    };
    for (const auto& c : cases) {
        Child child(c.arguments, errors);
        ASSERT_TRUE(child.started()) << c.what;
        child.send(c.input);
        if (c.until == Until::Output) {
            std::string line;
            while (!(line = child.readLine()).empty() && line.find("\"event\":\"dump\"") == std::string::npos) {
            }
            EXPECT_FALSE(line.empty()) << c.what << ": no dump";
        }
        const bool withSave = c.until != Until::Folder;
        for (int i = 0; i < 6000 && !temporaryFolderMade(scratch, withSave); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ASSERT_TRUE(temporaryFolderMade(scratch, withSave)) << c.what;
        if (c.twice) {
            kill(child.pid(), SIGSTOP);
            kill(child.pid(), SIGINT);
            kill(child.pid(), SIGTERM);
            kill(child.pid(), SIGCONT);
            expectStopped(child.finish(), {SIGINT, SIGTERM}, c.what);
        } else {
            kill(child.pid(), SIGTERM);
            expectStopped(child.finish(), {SIGTERM}, c.what);
        }
    }

    // Stopped at any moment of the start: before the program's handlers are
    // in place the signal kills it (and nothing of it exists yet).
    for (const auto& [what, arguments] : {std::pair{"replay", fromFile}, std::pair{"watch", watch},
                                          std::pair{"desktop game", desktop}}) {
        for (int delay : {0, 5, 20, 60, 150, 400, 1000}) {
            Child child(arguments, errors);
            ASSERT_TRUE(child.started()) << what;
            std::this_thread::sleep_for(std::chrono::milliseconds(delay));
            const bool caught = child.catches(SIGTERM);
            kill(child.pid(), SIGTERM);
            const int status = child.finish();
            const std::string when = std::string(what) + " stopped after " + std::to_string(delay) + " ms";
            if (caught || status != 256 + SIGTERM) expectStopped(status, {SIGTERM}, when);
            else EXPECT_TRUE(fs::is_empty(scratch)) << when;
        }
    }
}

namespace {

// No byte of the text is a control character but the line feeds that end
// its lines; the lines the program wrote itself each begin "norufen: ".
void expectSafeOneLineError(const std::string& err, const std::string& what) {
    for (unsigned char c : err) EXPECT_TRUE(c == '\n' || (c >= 0x20 && c != 0x7F)) << what << ": " << err;
    std::size_t ours = 0;
    for (std::size_t at = 0; (at = err.find("norufen: ", at)) != std::string::npos; ++at) ++ours;
    EXPECT_EQ(ours, 1u) << what << ": " << err;
}

// A shop in free mode saved on its way out: written to the player's own
// folder, it would replace their save.
const std::string kSavesAndQuits = "wait 50\nclick F1.Command5\nwait 20\nanswer yes\nautoanswer on\nclick F2.Command5\n";
// The player's shop, and a recorded one with 90000 G.
const std::string kPlayersSave = "130,313,400,500,500,60,12345,420\r\n";
const std::string kRecordedSaves =
    "#file コルメ.dat MTMwLDMxMyw0MDAsNTAwLDUwMCw2MCw5MDAwMCw0MjANCg==\n#file ヨミネ.dat MSwwDQo=\n";

}  // namespace

TEST(PlayersSaves, AReplayOrAWatchWithoutSaveDirNeverTouchesThem) {
    ScopedFolder folder;
    const fs::path saves = folder.path / "home/.local/share/norufen";
    fs::create_directories(saves);
    std::ofstream(saves / "コルメ.dat", std::ios::binary) << kPlayersSave;
    const std::string without = writeScript(folder, kSavesAndQuits, "without"),
                      with = writeScript(folder, kRecordedSaves + kSavesAndQuits, "with"),
                      misplaced = writeScript(folder, kSavesAndQuits + "#file コルメ.dat MSwwDQo=\n", "misplaced");
    const std::string environment = "env -u XDG_DATA_HOME HOME=" + quoted(folder / "home") +
                                    " QT_QPA_PLATFORM=offscreen " + kProgram;
    const struct {
        const char* what;
        std::string run;
        int status;
    } cases[] = {
        {"a recording without #file lines", " --replay " + quoted(without), 0},
        {"a recording with #file lines", " --replay " + quoted(with), 0},
        {"a watch without #file lines", " --mute --speed 100 --watch " + quoted(without), 0},
        {"a watch with #file lines", " --mute --speed 100 --watch " + quoted(with), 0},
        // From standard input the commands run as they come: in a folder of
        // the replay's own, before the misplaced line is refused.
        {"a #file line after commands on standard input", " --replay - < " + quoted(misplaced), 2},
    };
    for (const auto& c : cases) {
        const ProgramRun run = runShell(environment + c.run, folder);
        EXPECT_EQ(run.status, c.status) << c.what << run.err;
        EXPECT_EQ(readFile((saves / "コルメ.dat").string()), kPlayersSave) << c.what;
        EXPECT_EQ(std::distance(fs::directory_iterator(saves), {}), 1) << c.what;
    }
    // The replay did save, in its own folder: with --save-dir naming the
    // player's, it would have replaced their save.
    const ProgramRun named = runShell(environment + " --replay " + quoted(without) +
                                          " --save-dir " + quoted(saves.string()),
                                      folder);
    EXPECT_EQ(named.status, 0) << named.err;
    EXPECT_NE(readFile((saves / "コルメ.dat").string()), kPlayersSave);
}

TEST(ScriptFiles, OddFilesAndLinesAreRefusedBeforeAnythingRunsAndNoControlCharacterIsEchoed) {
    ScopedFolder folder;
    fs::create_directory(folder / "a folder");
    ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);
    {
        std::ofstream(folder / "huge") << "dump\n";
        fs::resize_file(folder / "huge", (64ull << 20) + 1);  // sparse: costs no disk
    }
    const std::string longLine =
        writeScript(folder, "dump\nwait 1\n" + std::string((1 << 20) + 1, 'x') + "\n", "long line");
    std::ofstream(folder / "big save") << "#file コルメ.dat " << std::string(4 * ((64 << 10) + 3) / 3, 'A') << "\n";
    const std::string escapes = folder / "escapes";
    std::ofstream(escapes) << "dump\n\x1b[2J\x1b]0;pwned\a\xc2\x9b" << "31m\n";
    std::ofstream(folder / "seed escapes") << "#seed \x1b[2J\ndump\n";
    const std::string files[] = {folder / "a folder", folder / "fifo", "/dev/zero", folder / "huge", longLine,
                                 folder / "big save", escapes, folder / "seed escapes", folder / "missing"};
    for (const std::string mode : {"--replay", "--watch"})
        for (const std::string& file : files) {
            const ProgramRun run = runShell(
                "QT_QPA_PLATFORM=offscreen timeout 60 " + kProgram + " --mute " + mode + " " + quoted(file), folder);
            EXPECT_EQ(run.status, 2) << mode << " " << file << "\n" << run.err;
            EXPECT_EQ(run.out, "") << mode << " " << file;
            expectSafeOneLineError(run.err, mode + " " + file);
        }
    // From standard input the lines before run; a line too long is refused
    // when it is reached, never read to its end.
    for (const std::string& input : {longLine, escapes}) {
        const ProgramRun run = runShell("timeout 60 " + kProgram + " --replay - < " + quoted(input), folder);
        EXPECT_EQ(run.status, 2) << input << run.err;
        EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1) << input;  // the first dump
        expectSafeOneLineError(run.err, input);
    }
    const ProgramRun endless = runShell("(echo dump; cat /dev/zero) | timeout 60 " + kProgram + " --replay -", folder);
    EXPECT_EQ(endless.status, 2) << endless.err;
    EXPECT_NE(endless.err.find("line 2: longer than 1 MiB"), std::string::npos) << endless.err;
}

// A file is read whole up to its limit, into a buffer of about its own
// size: a file of a few lines never costs the limit's worth of memory. A
// file longer than its size said when it was opened (those of /proc say 0)
// is read to its end all the same.
TEST(PlainFiles, AreReadWholeUpToTheirLimitWhateverTheirSizeSaidAndNoFurther) {
    ScopedFolder folder;
    constexpr std::size_t kLimit = 100000;
    for (const std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{4096}, std::size_t{4097}, kLimit}) {
        const std::string bytes(size, 'x');
        std::ofstream(folder / "file", std::ios::binary) << bytes;
        const auto read = platform::readPlainFile(folder / "file", kLimit);
        ASSERT_TRUE(read.has_value()) << size;
        EXPECT_EQ(*read, bytes) << size;
        EXPECT_LE(read->capacity(), std::max<std::size_t>(2 * size, 4096) + 64) << size;
    }
    std::ofstream(folder / "file", std::ios::binary) << std::string(kLimit + 1, 'x');
    EXPECT_EQ(platform::readPlainFile(folder / "file", kLimit).error(), platform::PlainFileError::TooLarge);

    const auto status = platform::readPlainFile("/proc/self/status", kLimit);
    ASSERT_TRUE(status.has_value());
    EXPECT_EQ(status->rfind("Name:", 0), 0u) << *status;
    EXPECT_EQ(status->back(), '\n');
    EXPECT_EQ(platform::readPlainFile("/proc/self/status", 10).error(), platform::PlainFileError::TooLarge);

    // A picture's check reads only the two ends of its file.
    std::ofstream(folder / "ends", std::ios::binary) << "0123456789";
    const auto ends = platform::readPlainFileEnds(folder / "ends", kLimit, 4, 3);
    ASSERT_TRUE(ends.has_value());
    EXPECT_EQ(ends->head, "0123");
    EXPECT_EQ(ends->tail, "789");
    const auto whole = platform::readPlainFileEnds(folder / "ends", kLimit, 4096, 12);
    ASSERT_TRUE(whole.has_value());
    EXPECT_EQ(whole->head, "0123456789");
    EXPECT_EQ(whole->tail, "0123456789");
    EXPECT_EQ(platform::readPlainFileEnds(folder / "ends", 9, 4, 3).error(), platform::PlainFileError::TooLarge);
    EXPECT_EQ(platform::readPlainFileEnds(folder.path, kLimit, 4, 3).error(), platform::PlainFileError::NotPlain);
}

// A watch writes no file a recording names and prints no rows: a recording
// that asks for either is refused before any of it plays.
TEST(Watch, ARecordingWithAShotOrRowsLineIsRefusedBeforeAnythingRuns) {
    ScopedFolder folder;
    const std::string victim = folder / "victim.txt";
    std::ofstream(victim) << "precious";
    const std::string dumps = folder / "dumps.txt";
    for (const std::string& line : {"shot F1 " + victim, std::string("rows F1.C01")}) {
        const std::string recording = writeScript(folder, "#seed 3\nwait 50\nclick F1.Command5\n" + line + "\n");
        const ProgramRun run = runShell("QT_QPA_PLATFORM=offscreen timeout 60 " + kProgram + " --mute --watch " +
                                            quoted(recording) + " --record-dumps " + quoted(dumps),
                                        folder);
        EXPECT_EQ(run.status, 2) << line;
        EXPECT_NE(run.err.find("line 4: "), std::string::npos) << line << run.err;
        EXPECT_FALSE(fs::exists(dumps)) << line << ": something played";
        EXPECT_EQ(readFile(victim), "precious");
    }
}

TEST(TemporaryFolder, ATmpdirNamingNoUsableFolderFallsBackToTmp) {
    ScopedFolder folder;
    std::ofstream(folder / "a file") << "x";
    const std::string recording = writeScript(folder, kRecordedSaves + "wait 50\nclick F1.c02\nwait 20\ndump F2\n");
    for (const std::string& tmpdir : {std::string("/nonexistent"), folder / "a file", std::string("relative")})
        for (const std::string mode : {" --replay ", " --mute --speed 100 --watch "}) {
            const ProgramRun run = runShell("TMPDIR=" + quoted(tmpdir) + " QT_QPA_PLATFORM=offscreen timeout 60 " +
                                                kProgram + mode + quoted(recording),
                                            folder);
            EXPECT_EQ(run.status, 0) << tmpdir << mode << run.err;
        }
}

TEST(TemporaryFolder, WithoutARuntimeFolderQtWouldTakeAReplaySaysNothingOfQtsAndLeavesNothing) {
    ScopedFolder folder;
    const fs::path scratch = folder.path / "tmp", shared = folder.path / "shared", own = folder.path / "own";
    for (const fs::path& made : {scratch, shared, own}) fs::create_directory(made);
    fs::permissions(shared, fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(own, fs::perms::owner_all);
    const std::string script = writeScript(folder, "dump F1\n");
    const std::string runtimes[] = {"env -u XDG_RUNTIME_DIR", "XDG_RUNTIME_DIR=run", "XDG_RUNTIME_DIR=" + quoted(folder / "gone"),
                                    "XDG_RUNTIME_DIR=" + quoted(shared.string()), "XDG_RUNTIME_DIR=" + quoted(own.string())};
    for (const std::string& runtime : runtimes)
        for (const std::string& saves : {std::string(), " --save-dir " + quoted(folder / "saves")}) {
            const ProgramRun run = runShell("TMPDIR=" + quoted(scratch.string()) + " " + runtime + " " + kProgram +
                                                " --replay " + quoted(script) + saves,
                                            folder);
            EXPECT_EQ(run.status, 0) << runtime << saves;
            EXPECT_EQ(run.err, "") << runtime << saves;
            EXPECT_TRUE(fs::is_empty(scratch)) << runtime << saves;
        }
    EXPECT_FALSE(fs::exists(folder / "gone"));
    EXPECT_TRUE(fs::is_empty(shared) && fs::is_empty(own));
    EXPECT_EQ(fs::status(shared).permissions(), fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read);
}

TEST(ReplayOutput, AClosedStandardOutputEndsTheReplayWithStatusOneAndNoMessage) {
    ScopedFolder folder;
    const std::string script = writeScript(folder, "dump\nwait 100\ndump\n");
    // The reader is gone long before the program starts writing.
    const ProgramRun run = runShell(
        "bash -c '\"$0\" --replay \"$1\" | true; exit ${PIPESTATUS[0]}' " + kProgram + " " + quoted(script), folder);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err.find("norufen:"), std::string::npos) << run.err;
}

TEST(Recording, PathsThatCannotHoldItAreRefusedBeforeAnythingIsOpened) {
    ScopedFolder folder;
    const fs::path saves = folder.path / "saves";
    fs::create_directories(saves);
    std::ofstream(saves / "コルメ.dat", std::ios::binary) << kPlayersSave;
    fs::create_hard_link(saves / "コルメ.dat", folder / "hard link");
    fs::create_directory(folder / "a folder");
    ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);
    const std::string desktop = "QT_QPA_PLATFORM=offscreen timeout 60 " + kProgram + " --mute --save-dir " +
                                quoted(saves.string());
    const std::string refused[] = {folder / "fifo", folder / "a folder", "/dev/null", (saves / "コルメ.dat").string(),
                                   (saves / "ヨミネ.dat").string(), folder / "saves/../saves/コルメ.dat",
                                   folder / "hard link"};
    for (const std::string& path : refused) {
        for (const std::string& arguments : {" --record " + quoted(path), " --record " + quoted(folder / "ok.txt") +
                                                                              " --record-dumps " + quoted(path)}) {
            const ProgramRun run = runShell(desktop + arguments, folder);
            EXPECT_EQ(run.status, 2) << arguments << run.err;
            expectSafeOneLineError(run.err, arguments);
        }
        EXPECT_EQ(readFile((saves / "コルメ.dat").string()), kPlayersSave) << path;
    }
}

TEST(Watch, DumpsThatCannotBeWrittenEndTheWatchWithStatusOneAndSaySo) {
    ScopedFolder folder;
    const std::string recording = writeScript(folder, "#seed 3\nwait 50\nclick F1.Command5\nwait 20\n");
    // No file may grow past 1 KiB: the first dump, longer, fails.
    const ProgramRun run = runShell("bash -c 'trap \"\" XFSZ; ulimit -f 1; exec \"$@\"' sh env QT_QPA_PLATFORM=offscreen " +
                                        kProgram + " --mute --speed 100 --watch " + quoted(recording) +
                                        " --record-dumps " + quoted(folder / "dumps"),
                                    folder);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("cannot write the screens' dumps"), std::string::npos) << run.err;
}

TEST(Saves, ALinkedSaveIsNeitherLoadedNorCopiedIntoARecording) {
    ScopedFolder folder;
    const fs::path saves = folder.path / "saves", empty = folder.path / "empty";
    fs::create_directories(saves);
    fs::create_directories(empty);
    std::ofstream(folder / "elsewhere.dat", std::ios::binary) << kPlayersSave;
    fs::create_symlink(folder / "elsewhere.dat", saves / "コルメ.dat");

    // LOAD says what it says when there is no save.
    const std::string load = writeScript(folder, "autoanswer on\nwait 50\nclick F1.c02\nwait 20\ndump\n");
    const ProgramRun linked = runShell(kProgram + " --replay " + quoted(load) + " --save-dir " + quoted(saves.string()), folder);
    const ProgramRun none = runShell(kProgram + " --replay " + quoted(load) + " --save-dir " + quoted(empty.string()), folder);
    EXPECT_EQ(linked.status, 0) << linked.err;
    EXPECT_EQ(linked.out, none.out);

    // The recording carries no copy of it, and says why.
    const std::string recording = folder / "session.txt", errors = folder / "recording errors";
    Child game({"env", "QT_QPA_PLATFORM=offscreen", NORUFEN_BINARY, "--mute", "--save-dir", saves.string(),
                "--record", recording},
               errors);
    ASSERT_TRUE(game.started());
    for (int i = 0; i < 6000 && !game.catches(SIGTERM); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    kill(game.pid(), SIGTERM);
    EXPECT_EQ(game.finish(), 128 + SIGTERM);
    EXPECT_EQ(readFile(recording).find("#file"), std::string::npos) << readFile(recording);
    EXPECT_NE(readFile(errors).find("symbolic link"), std::string::npos) << readFile(errors);
    EXPECT_EQ(readFile(folder / "elsewhere.dat"), kPlayersSave);
}

TEST(DesktopGame, KeepsItsSessionAndSaysOnceWhatItCannotDo) {
    // Each run plays until told to stop; the session kept is the one --record
    // writes. What the game cannot do (keep the session, find the music) is
    // said once, and the game plays on.
    ScopedFolder folder;
    const std::string program = NORUFEN_BINARY, saves = folder / "saves", errors = folder / "stderr.txt";
    const std::string state = folder / "state", notAFolder = folder / "file";
    std::ofstream(notAFolder) << "not a folder";
    const fs::path sessions = fs::path(state) / "norufen" / "sessions";
    // A sessions folder that links to a shared folder holding files of the
    // same names: not the game's to make private or to clear out.
    const std::string linkedState = folder / "linked-state", shared = folder / "shared";
    fs::create_directories(fs::path(linkedState) / "norufen");
    fs::create_directory(shared);
    fs::create_directory_symlink(shared, fs::path(linkedState) / "norufen" / "sessions");
    const auto sharedMode = fs::perms::all | fs::perms::sticky_bit;
    fs::permissions(shared, sharedMode);
    for (int i = 0; i < 25; ++i)
        std::ofstream(fs::path(shared) / ("2026-05-05_16-53-" + std::to_string(10 + i) + ".000000Z.txt")) << i;
    const struct {
        const char* what;
        std::vector<std::string> options;
        std::string stateHome;
        std::size_t kept;       // sessions in `state` afterwards
        const char* says;       // a line said once, or nothing
    } cases[] = {
        {"kept", {"--record", folder / "recorded.txt"}, state, 1, nullptr},
        {"kept again, beside the first", {}, state, 2, nullptr},
        {"not kept", {"--no-keep"}, state, 2, nullptr},
        {"no folder for the sessions", {}, notAFolder, 2, "cannot keep this session"},
        {"a relative state folder is ignored", {}, "state", 2, "cannot keep this session"},
        {"a sessions folder that is a link", {}, linkedState, 2, "is a symbolic link"},
        {"no music folder", {"--music-dir", folder / "no-music"}, state, 3, "no-music がないため"},
        {"a music folder without the music", {"--music-dir", saves}, state, 4, "など）がないため、音楽なしで続けます"},
    };
    fs::create_directories(saves);
    for (const auto& c : cases) {
        std::vector<std::string> arguments = {"env", "QT_QPA_PLATFORM=offscreen", "XDG_STATE_HOME=" + c.stateHome,
                                              "HOME=", program, "--lang", "ja", "--save-dir", saves};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        if (std::string(c.what).find("music") == std::string::npos) arguments.push_back("--mute");
        Child child(arguments, errors);
        ASSERT_TRUE(child.started()) << c.what;
        for (int i = 0; i < 6000 && !child.catches(SIGTERM); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        kill(child.pid(), SIGTERM);
        EXPECT_EQ(child.finish(), 128 + SIGTERM) << c.what << ": " << readFile(errors);
        std::size_t kept = 0;
        for (const auto& entry : fs::directory_iterator(sessions)) kept += entry.is_regular_file();
        EXPECT_EQ(kept, c.kept) << c.what;
        const std::string said = readFile(errors);
        if (c.says) {
            const auto at = said.find(c.says);
            EXPECT_NE(at, std::string::npos) << c.what << ": " << said;
            EXPECT_EQ(said.find(c.says, at + 1), std::string::npos) << c.what << ", said twice: " << said;
        }
    }
    // The first session kept is the one recorded, to the byte.
    std::vector<fs::path> files(fs::directory_iterator(sessions), fs::directory_iterator{});
    std::sort(files.begin(), files.end());
    EXPECT_EQ(readFile(files.front()), readFile(folder / "recorded.txt"));
    EXPECT_EQ(readFile(files.front()).rfind("#seed ", 0), 0u);
    EXPECT_EQ(fs::status(sessions).permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_EQ(fs::status(shared).permissions() & fs::perms::mask, sharedMode);
    EXPECT_EQ(std::distance(fs::directory_iterator(shared), {}), 25);
}
