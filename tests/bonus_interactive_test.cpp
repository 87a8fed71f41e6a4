// The whole bonus game played through the real program's interactive
// replay: a bot asks for a dump of the title screen before every tick,
// decides as a player would, and sends its click and the next 100 ms.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <string>

#include "support/replay_process.h"

using testing_support::TemporaryFolder;

namespace {

// `norufen --replay -` on a pair of pipes, a command a line.
class InteractiveReplay {
public:
    explicit InteractiveReplay(const std::string& saveDir) {
        int toChild[2], fromChild[2];
        if (pipe(toChild) != 0 || pipe(fromChild) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(toChild[0], 0);
            dup2(fromChild[1], 1);
            const int quiet = open("/dev/null", O_WRONLY);
            dup2(quiet, 2);
            close(toChild[1]);
            close(fromChild[0]);
            execl(NORUFEN_BINARY, "norufen", "--replay", "-", "--save-dir", saveDir.c_str(), "--seed", "11", nullptr);
            _exit(127);
        }
        close(toChild[0]);
        close(fromChild[1]);
        to_ = fdopen(toChild[1], "w");
        from_ = fdopen(fromChild[0], "r");
    }
    ~InteractiveReplay() {
        if (to_) fclose(to_);
        if (from_) fclose(from_);
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    bool running() const { return to_ && from_ && !ended_; }
    void send(const std::string& command) {
        std::fputs((command + "\n").c_str(), to_);
        std::fflush(to_);
    }
    // The next dump of F1; empty once the program has ended.
    std::string dump() {
        send("dump F1");
        std::string line;
        while (readLine(line)) {
            const std::string event = testing_support::json::parse(line)["event"].string();
            if (event == "dump") return line;
            if (event == "exit") break;
        }
        ended_ = true;
        return {};
    }

private:
    bool readLine(std::string& line) {
        line.clear();
        for (int c; (c = std::fgetc(from_)) != EOF;) {
            if (c == '\n') return true;
            line += static_cast<char>(c);
        }
        return false;
    }
    pid_t pid_ = -1;
    FILE* to_ = nullptr;
    FILE* from_ = nullptr;
    bool ended_ = false;
};

// One widget's value from a dump of the title screen: a caption, a picture,
// a position, a flag.
std::string value(const std::string& dump, const char* widget, const char* key) {
    return testing_support::dumpedWidget(dump, "F1", widget)[key].string();
}
double number(const std::string& dump, const char* widget, const char* key) {
    return testing_support::dumpedWidget(dump, "F1", widget)[key].number();
}
bool flag(const std::string& dump, const char* widget, const char* key) {
    return testing_support::dumpedWidget(dump, "F1", widget)[key].boolean();
}

// What a player would press, seeing this screen; empty for nothing.
std::string decide(const std::string& d) {
    const double step = std::stod(value(d, "tks", "caption"));
    const bool onTheGround = number(d, "syup", "top") == 5400;
    const bool axeDown = flag(d, "ksup", "visible");
    const std::string obstacle = value(d, "mn", "caption");
    if (step <= 5) return "click F1.Command1";  // the prologue
    if (number(d, "Timer1", "interval") == 0) return "click F1.Command4";
    if (value(d, "uik", "caption") == "2") return "answer yes\nclick F1.Command1";
    if (obstacle == "1" && step < 95 && number(d, "iwa", "left") <= 3500 && onTheGround && !axeDown)
        return "click F1.Command2";
    if (obstacle == "1" && step > 95 && number(d, "hap", "left") <= 1500) return "click F1.Command2";
    if (obstacle == "2" && number(d, "kip", "left") <= 3500 && onTheGround) return "click F1.Command4";
    if (number(d, "sp", "left") < 500 && number(d, "gsp", "left") >= 500) return "click F1.Command3";
    return {};
}

}  // namespace

TEST(InteractivePlaythrough, ABotReadingDumpsPlaysFromStartToTheEndOfTheStory) {
    TemporaryFolder saves;
    InteractiveReplay game(saves.path);
    ASSERT_TRUE(game.running());
    game.send("wait 500");
    game.send("click F1.C1");
    std::string last;
    for (int ticks = 0; ticks < 20000; ++ticks) {
        const std::string d = game.dump();
        if (d.empty()) break;
        last = d;
        if (value(d, "tks", "caption") == "288") break;
        if (const std::string press = decide(d); !press.empty()) game.send(press);
        game.send("wait 100");
    }
    ASSERT_FALSE(last.empty());
    EXPECT_EQ(value(last, "tks", "caption"), "288");
    EXPECT_EQ(value(last, "sr", "caption"), "");
    EXPECT_EQ(value(last, "yad", "picture"), "tt5");
    EXPECT_EQ(number(last, "paw", "width"), 10000);
    EXPECT_TRUE(game.running());
}
