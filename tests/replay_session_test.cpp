// What a recorded session carries besides its clicks, replayed headless:
// how long each input box stayed open, the save files it began with, and
// the faults around it (a shot that cannot be written, a missing font,
// typed bytes that are not UTF-8).
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/session/script_words.h"
#include "support/replay_process.h"

namespace fs = std::filesystem;
using testing_support::runReplay;
using testing_support::TemporaryFolder;
using testing_support::widgetJson;

namespace {

bool contains(const std::string& text, const std::string& piece) { return text.find(piece) != std::string::npos; }

// A free-mode shop, then 薬草仕入れ with the given answer line.
std::string buyHerbs(const std::string& answer) {
    return "wait 50\nclick F1.Command5\nwait 20\n" + answer + "\nclick F2.Command3\ndump F2\n";
}

struct Run {
    int status = -1;
    std::string out, err;
};

// The program with a shell environment and arguments of the test's own.
Run runProgram(const std::string& environment, const std::string& arguments, const std::string& scratch) {
    const std::string command = environment + " '" + NORUFEN_BINARY + "' " + arguments + " 2>'" + scratch + "/err'";
    Run run;
    FILE* pipe = popen(command.c_str(), "r");
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.out.append(buffer, n);
    const int raw = pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::ifstream err(scratch + "/err");
    run.err.assign(std::istreambuf_iterator<char>(err), {});
    return run;
}

}  // namespace

TEST(RecordedBoxes, AnInputBoxKeepsTheClockRunningForAsLongAsItStayedOpen) {
    const struct {
        const char* answer;
        const char* time;  // of the dump after the click
        const char* typed;
    } cases[] = {
        {"input 10", "\"t\":70,", "\"answer\":\"10\""},
        {"input-after 3000 10", "\"t\":3070,", "\"answer\":\"10\""},
        {"cancel after 450", "\"t\":520,", "\"answer\":\"\""},
        {"cancel", "\"t\":70,", "\"answer\":\"\""},
    };
    for (const auto& c : cases) {
        auto r = runReplay(buyHerbs(c.answer));
        ASSERT_EQ(r.status, 0) << c.answer << r.errors;
        EXPECT_TRUE(r.has({"\"event\":\"input\"", c.typed})) << c.answer;
        EXPECT_TRUE(contains(r.lastDump(), c.time)) << c.answer << ": " << r.lastDump().substr(0, 30);
    }
}

TEST(RecordedBoxes, TypedBytesThatAreNotUtf8ComeOutAsReplacementCharacters) {
    auto r = runReplay("autoanswer on\n" + buyHerbs("input-after 0 a\xff\xe3\x81z\xe3\x81\x82"));
    ASSERT_EQ(r.status, 0) << r.errors;
    EXPECT_TRUE(r.has({"\"answer\":\"a\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBDz\xE3\x81\x82\""}));
    for (const auto& line : r.lines)
        for (unsigned char c : line) ASSERT_TRUE(c != 0xFF && c != 0xFE) << line;
}

TEST(RecordedSaves, FileLinesStockTheSaveFolderBeforeTheFirstCommand) {
    // 500 herbs and 90000 G in the shop's save, as base64.
    const std::string save = "#file コルメ.dat MTMwLDMxMyw0MDAsNTAwLDUwMCw2MCw5MDAwMCw0MjANCg==\n";
    const std::string load = "wait 50\nclick F1.c02\nwait 20\ndump F2\n";

    // Named folder: the file is written there.
    {
        TemporaryFolder saves;
        auto r = runReplay(save + load, "", saves.path);
        ASSERT_EQ(r.status, 0) << r.errors;
        EXPECT_TRUE(contains(widgetJson(r.lastDump(), "F2", "kane"), "\"caption\":\"90000\""));
        std::ifstream written(saves.path + "/コルメ.dat", std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(written), {}), "130,313,400,500,500,60,90000,420\r\n");
    }
    // No --save-dir: a fresh temporary folder, never the player's own, gone at the end.
    {
        TemporaryFolder scratch;
        std::ofstream(scratch.path + "/script") << "#seed 3\n" << save << load;
        fs::create_directories(scratch.path + "/tmp");
        const auto run = runProgram("XDG_DATA_HOME='" + scratch.path + "/home' TMPDIR='" + scratch.path + "/tmp'",
                                    "--replay '" + scratch.path + "/script'", scratch.path);
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_TRUE(contains(run.out, "\"caption\":\"90000\""));
        EXPECT_FALSE(fs::exists(scratch.path + "/home/norufen/コルメ.dat"));
        for (const auto& entry : fs::directory_iterator(scratch.path + "/tmp"))
            // The scratch save folder is gone.
            EXPECT_FALSE(contains(entry.path().filename().string(), "norufen")) << entry.path();
    }
    // Only at the top, and only the game's two save files.
    for (const std::string& bad : {"wait 10\n" + save, std::string("#file passwd AA==\n")}) {
        auto r = runReplay(bad + load);
        EXPECT_EQ(r.status, 2) << bad;
        EXPECT_TRUE(r.lines.empty()) << bad;  // nothing ran
        EXPECT_TRUE(contains(r.errors, "line ")) << r.errors;
    }
}

TEST(Shots, AShotThatCannotBeWrittenFailsTheReplayNamingTheFile) {
    auto r = runReplay("wait 20\nshot F1 /nonexistent/folder/title.png\ndump F1\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(contains(r.errors, "line 2: cannot write the shot /nonexistent/folder/title.png")) << r.errors;
    EXPECT_TRUE(r.events("dump").empty());  // the replay stopped there
}

// A file name with a NUL or bytes that are not UTF-8 would be written under
// another name: such a line is bad, and nothing runs.
TEST(Shots, AFileNameWithANulOrBytesThatAreNotUtf8IsABadLine) {
    using namespace std::string_literals;
    TemporaryFolder folder;
    for (const std::string& name : {"a\0b.png"s, "a\xff.png"s, "\xe3\x83.png"s}) {
        auto r = runReplay("wait 20\nshot F1 " + folder.path + "/" + name + "\ndump F1\n");
        EXPECT_EQ(r.status, 2) << r.errors;
        EXPECT_TRUE(contains(r.errors, "line 2: shot: the file's name must be UTF-8 text without a NUL")) << r.errors;
        EXPECT_TRUE(r.lines.empty());
    }
    EXPECT_TRUE(fs::is_empty(folder.path));
}

TEST(Shots, WithoutTheGamesFontAShotFailsAndAReplayThatDrawsNothingRuns) {
    TemporaryFolder fonts;
    // A font configuration with no fonts at all, and one with only the
    // fixed-width face of the same family.
    const auto configure = [&](const std::string& name, const std::string& dir) {
        std::ofstream(fonts.path + "/" + name) << "<?xml version=\"1.0\"?><!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">"
                                                  "<fontconfig><dir>" << dir << "</dir><cachedir>" << fonts.path
                                               << "/cache</cachedir></fontconfig>\n";
        return "FONTCONFIG_FILE='" + fonts.path + "/" + name + "'";
    };
    fs::create_directories(fonts.path + "/none");
    fs::create_directories(fonts.path + "/fixed");
    fs::create_symlink("/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf", fonts.path + "/fixed/ipag.ttf");
    const std::string none = configure("none.conf", fonts.path + "/none");
    const std::string fixed = configure("fixed.conf", fonts.path + "/fixed");

    auto drawn = runReplay("wait 20\nshot F1 " + fonts.path + "/t.png\n", "", "", none);
    EXPECT_EQ(drawn.status, 1);
    const std::string missing = "IPAPGothic がインストールされていません（Debian のパッケージ fonts-ipafont-gothic）";
    EXPECT_TRUE(contains(drawn.errors, missing))
        << drawn.errors;
    EXPECT_EQ(runReplay("wait 20\ndump F1\n", "", "", none).status, 0);

    auto standIn = runReplay("wait 20\nshot F1 " + fonts.path + "/t.png\n", "", "", fixed);
    EXPECT_EQ(standIn.status, 0) << standIn.errors;
    EXPECT_TRUE(contains(standIn.errors, "代わりに IPAGothic で表示する")) << standIn.errors;
}

TEST(MusicFolder, AFolderThatIsNotThereIsToldAndChangesNothing) {
    auto there = runReplay("wait 20\n", "--music-dir '" NORUFEN_DATA_DIR "/music'");
    EXPECT_EQ(there.status, 0);
    EXPECT_FALSE(contains(there.errors, "music")) << there.errors;
    auto missing = runReplay("wait 20\n", "--music-dir /nonexistent/music");
    EXPECT_EQ(missing.status, 0);
    EXPECT_TRUE(contains(missing.errors, "/nonexistent/music is not a folder")) << missing.errors;
    EXPECT_EQ(missing.lines, there.lines);
}

TEST(Expectations, OneThatHoldsPrintsNothingAndOneThatFailsEndsTheReplayWithStatusFive) {
    const std::string bought = buyHerbs("input 5");
    const auto plain = runReplay(bought);
    ASSERT_EQ(plain.status, 0) << plain.errors;
    const auto holding = runReplay(bought + "expect F2.kane caption 1455\nexpect F2.Timer1 interval 10\n"
                                            "expect F1.C01 visible false\n");
    EXPECT_EQ(holding.status, 0) << holding.errors;
    EXPECT_EQ(holding.lines, plain.lines);
    const struct {
        const char* line;
        const char* event;
        const char* says;
    } failing[] = {
        {"expect F2.kane caption 1456",
         R"({"t":70,"event":"expect","widget":"F2.kane","key":"caption","expected":"1456","actual":"1455"})",
         "line 7: expected F2.kane caption '1456', but it is '1455'"},
        {"expect F2.kane caption 1455 ",
         R"({"t":70,"event":"expect","widget":"F2.kane","key":"caption","expected":"1455 ","actual":"1455"})",
         "line 7: "},
    };
    for (const auto& c : failing) {
        const auto r = runReplay(bought + c.line + "\ndump\n");
        EXPECT_EQ(r.status, 5) << c.line;
        ASSERT_FALSE(r.lines.empty());
        EXPECT_EQ(r.lines.back(), c.event);
        EXPECT_TRUE(contains(r.errors, c.says)) << r.errors;
    }
}

TEST(EndLine, TheNextBoxWithNoAnswerEndsTheReplayWithStatusZero) {
    const struct {
        std::string script;
        int status;
        const char* last;
    } cases[] = {
        {buyHerbs("end"), 0, "\"event\":\"end\""},
        {buyHerbs("end\ninput 5"), 0, "\"event\":\"dump\""},  // answered: the box does not end it
        {buyHerbs(""), 3, "\"event\":\"mci\""},
    };
    for (const auto& c : cases) {
        const auto r = runReplay(c.script);
        EXPECT_EQ(r.status, c.status) << c.script << r.errors;
        ASSERT_FALSE(r.lines.empty());
        EXPECT_TRUE(contains(r.lines.back(), c.last)) << c.script << r.lines.back();
    }
}

TEST(RecordedBoxes, TypedTextWithALineBreakStaysOneAnswerAndRunsNothing) {
    TemporaryFolder scratch;
    const std::string victim = scratch.path + "/victim.txt";
    std::ofstream(victim) << "precious";
    // What the desktop recorder writes for a pasted "5", line feed, shot line.
    const std::string typed = session::script::inputLine("5\nshot F2 " + victim, 0);
    const auto r = runReplay("autoanswer on\n" + buyHerbs(typed));
    const auto refused = runReplay("autoanswer on\n" + buyHerbs("input 5x"));
    ASSERT_EQ(r.status, 0) << r.errors;
    EXPECT_TRUE(r.has({"\"event\":\"input\"", "\"answer\":\"5\\nshot F2 "}));
    // The game refused the text, as it refuses any that is not a number.
    EXPECT_EQ(widgetJson(r.lastDump(), "F2", "kane"), widgetJson(refused.lastDump(), "F2", "kane"));
    std::ifstream left(victim);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(left), {}), "precious");
}
