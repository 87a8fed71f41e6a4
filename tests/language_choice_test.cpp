// The language the game speaks is chosen once at start-up: on the desktop
// by --lang or else the player's locale, in a replay or a watch by --lang or
// else the script's "#lang" line, never the environment. A session played in
// English is recorded with "#lang en"; one in Japanese names none.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "content/language.h"
#include "engine/session/replay_script.h"
#include "engine/session/script_words.h"
#include "engine/session/session_recorder.h"
#include "platform/locale_language.h"
#include "platform/playback/script_file.h"
#include "support/replay_process.h"

namespace {

using content::Language;
using testing_support::TemporaryFolder;

struct Finished {
    int status;
    std::string errors;
};

// The program with those arguments, standard input from `input`.
Finished runProgram(const std::string& arguments, const std::string& input = "/dev/null") {
    TemporaryFolder folder;
    const std::string errors = folder.path + "/errors";
    const std::string command = "QT_QPA_PLATFORM=offscreen timeout 60 '" + std::string(NORUFEN_BINARY) + "' " +
                                arguments + " <" + input + " >/dev/null 2>'" + errors + "'";
    const int status = std::system(command.c_str());
    std::ifstream in(errors);
    std::stringstream said;
    said << in.rdbuf();
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, said.str()};
}

// A script's lines, checked as the replay and the watch check them.
engine::Expected<platform::CheckedScript, platform::ReplayStop> checked(const std::string& text) {
    return platform::checkScript(text);
}

}  // namespace

TEST(LocaleLanguage, FollowsTheLocaleAsGettextProgramsDo) {
    const struct {
        platform::LocaleVariables locale;  // LANGUAGE, LC_ALL, LC_MESSAGES, LANG
        Language expected;
    } cases[] = {
        {{"", "", "", ""}, Language::Japanese},
        {{"", "", "", "en_US.UTF-8"}, Language::English},
        {{"", "", "", "en"}, Language::English},
        {{"", "", "", "en_GB@euro"}, Language::English},
        {{"", "", "", "ja_JP.UTF-8"}, Language::Japanese},
        {{"", "", "", "de_DE.UTF-8"}, Language::Japanese},
        {{"", "", "", "eng"}, Language::Japanese},  // a language of its own, not English
        {{"", "", "", "C"}, Language::Japanese},
        {{"", "", "", "POSIX"}, Language::Japanese},
        {{"", "", "", "C.UTF-8"}, Language::Japanese},
        // LC_ALL before LC_MESSAGES before LANG.
        {{"", "ja_JP.UTF-8", "en_US.UTF-8", "en_US.UTF-8"}, Language::Japanese},
        {{"", "", "en_US.UTF-8", "ja_JP.UTF-8"}, Language::English},
        {{"", "C", "", "en_US.UTF-8"}, Language::Japanese},
        // LANGUAGE first, its first entry the game speaks: en, en_GB, ja_JP alike.
        {{"en", "", "", "ja_JP.UTF-8"}, Language::English},
        {{"en_GB:ja", "", "", "ja_JP.UTF-8"}, Language::English},
        {{"ja_JP:en", "", "", "en_US.UTF-8"}, Language::Japanese},
        {{"fr:de:en_GB", "", "", "ja_JP.UTF-8"}, Language::English},
        {{"::en", "", "", "de_DE.UTF-8"}, Language::English},
        // None the game speaks: the locale decides.
        {{"fr:de", "", "", "en_US.UTF-8"}, Language::English},
        {{"fr", "", "", "de_DE.UTF-8"}, Language::Japanese},
        // C in the list is the untranslated text, which is Japanese.
        {{"C:en", "", "", "en_US.UTF-8"}, Language::Japanese},
        // LANGUAGE counts for nothing while the locale is C or POSIX.
        {{"en", "", "", ""}, Language::Japanese},
        {{"en", "", "", "C"}, Language::Japanese},
        {{"en_US:en", "POSIX", "", "en_US.UTF-8"}, Language::Japanese},
        {{"en", "", "", "C.UTF-8"}, Language::Japanese},
    };
    for (const auto& c : cases) {
        const auto& l = c.locale;
        EXPECT_EQ(platform::languageOfLocale(l), c.expected)
            << "LANGUAGE=" << l.language << " LC_ALL=" << l.all << " LC_MESSAGES=" << l.messages << " LANG=" << l.lang;
    }
}

TEST(LanguageChoice, AnUnknownLanguageOnTheCommandLineIsRefusedBeforeAnythingRuns) {
    TemporaryFolder folder;
    const std::string recording = folder.path + "/session.txt";
    std::ofstream(recording) << "#seed 3\nwait 10\n";
    const std::vector<std::string> refused = {"--lang xx --mute --save-dir '" + folder.path + "'",
                                              "--replay - --lang xx", "--watch '" + recording + "' --mute --lang xx"};
    for (const std::string& arguments : refused) {
        const Finished run = runProgram(arguments);
        EXPECT_EQ(run.status, 2) << arguments;
        EXPECT_NE(run.errors.find("--lang takes ja or en, not 'xx'"), std::string::npos) << run.errors;
    }
    EXPECT_EQ(runProgram("--lang").status, 2);
    EXPECT_EQ(runProgram("--replay - --lang en --seed 4").status, 0);
    EXPECT_EQ(runProgram("--replay - --lang ja").status, 0);
}

TEST(LanguageChoice, AScriptsLangLineIsAHeaderLineNamingALanguageTheGameSpeaks) {
    const session::ScriptWorld& world = platform::gameScriptWorld();
    for (const std::string code : {"ja", "en"}) {
        const auto parsed = session::parseReplayLine(session::script::langLine(code), 2, world);
        ASSERT_TRUE(parsed && *parsed) << code;
        EXPECT_EQ((*parsed)->kind, session::ReplayCommand::Kind::Lang);
        EXPECT_EQ((*parsed)->text, code);
    }
    const struct {
        const char* script;
        const char* error;  // empty: good
    } cases[] = {
        {"#seed 3\n#lang en\nwait 10\n", ""},
        {"#lang ja\n#file ヨミネ.dat\n\n# a comment\nwait 10\n", ""},
        {"#language notes are a comment\nwait 10\n", ""},
        {"#lang xx\nwait 10\n", "line 1: #lang names no language of the game ('xx'; it speaks ja|en): #lang xx"},
        {"#lang\n", "line 1: usage: #lang ja|en: #lang"},
        {"#lang en ja\n", "line 1: usage: #lang ja|en: #lang en ja"},
        {"#lang EN\n", "line 1: #lang names no language of the game ('EN'; it speaks ja|en): #lang EN"},
        {"#lang en\n#lang en\n", "line 2: a script has one #lang line at most"},
        {"wait 10\n#lang en\n", "line 2: #lang lines go before the first command"},
    };
    for (const auto& c : cases) {
        const auto script = checked(c.script);
        EXPECT_EQ(script ? "" : script.error().message, c.error) << c.script;
        if (*c.error) {
            EXPECT_EQ(script.error().status, 2) << c.script;
        }
    }
}

TEST(LanguageChoice, CommandLineBeforeScriptBeforeJapaneseAndNeverTheEnvironment) {
    const auto english = checked("#seed 1\n#lang en\nwait 10\n");
    const auto japanese = checked("#lang ja\nwait 10\n");
    const auto unnamed = checked("#seed 1\nwait 10\n");
    ASSERT_TRUE(english && japanese && unnamed);
    EXPECT_EQ(platform::languageToPlay(std::nullopt, english->language()), Language::English);
    EXPECT_EQ(platform::languageToPlay(std::nullopt, japanese->language()), Language::Japanese);
    EXPECT_EQ(platform::languageToPlay(std::nullopt, unnamed->language()), Language::Japanese);
    EXPECT_EQ(platform::languageToPlay(Language::Japanese, english->language()), Language::Japanese);
    EXPECT_EQ(platform::languageToPlay(Language::English, unnamed->language()), Language::English);

    // The real program, from a file and from standard input alike: a bad
    // "#lang" is refused with status 2, a good one plays, whatever the locale.
    const struct {
        const char* script;
        const char* arguments;
        int status;
    } cases[] = {
        {"#lang ja\nwait 10\ndump F1\n", "", 0},
        {"#seed 5\n#lang en\nwait 10\ndump F1\n", "", 0},
        {"#lang xx\nwait 10\n", "", 2},
        {"#lang xx\nwait 10\n", "--lang ja", 2},  // --lang wins, but the line is still bad
        {"wait 10\n#lang en\n", "", 2},
    };
    for (const auto& c : cases) {
        const auto fromFile = testing_support::runReplay(c.script, c.arguments, "", "LANGUAGE=en LANG=en_US.UTF-8");
        EXPECT_EQ(fromFile.status, c.status) << c.script << fromFile.errors;
        TemporaryFolder folder;
        const std::string input = folder.path + "/input";
        std::ofstream(input) << c.script;
        const Finished fromInput = runProgram(std::string("--replay - ") + c.arguments, "'" + input + "'");
        EXPECT_EQ(fromInput.status, c.status) << c.script << fromInput.errors;
    }
}

TEST(LanguageChoice, ASessionPlayedInEnglishIsRecordedWithItsLanguageAfterItsSaves) {
    std::ostringstream english, japanese, errors;
    session::SessionRecorder(english, errors, "session.txt", 42, {{"コルメ.dat", "1,0\r\n"}}, "en").finish(1500);
    session::SessionRecorder(japanese, errors, "session.txt", 42, {{"コルメ.dat", "1,0\r\n"}}).finish(1500);
    EXPECT_EQ(english.str(), "#seed 42\n#file コルメ.dat MSwwDQo=\n#lang en\nwait 1500\n");
    EXPECT_EQ(japanese.str(), "#seed 42\n#file コルメ.dat MSwwDQo=\nwait 1500\n");

    // It reads back in English, the seed and the save file as they were.
    const auto script = checked(english.str());
    ASSERT_TRUE(script) << script.error().message;
    EXPECT_EQ(platform::languageToPlay(std::nullopt, script->language()), Language::English);
    EXPECT_EQ(script->seed(), 42u);
    auto commands = script->commands();
    const auto seed = commands.next();
    ASSERT_TRUE(seed && *seed);
    const auto file = commands.next();
    ASSERT_TRUE(file && *file);
    EXPECT_EQ((*file)->kind, session::ReplayCommand::Kind::File);
    EXPECT_EQ(testing_support::runReplay(english.str()).status, 0);

    // A watch refuses a recording whose language it does not know, before
    // anything runs (no display needed).
    TemporaryFolder folder;
    std::ofstream(folder.path + "/bad.txt") << "#seed 42\n#lang xx\nwait 10\n";
    const Finished watch = runProgram("--watch '" + folder.path + "/bad.txt' --mute");
    EXPECT_EQ(watch.status, 2);
    EXPECT_NE(watch.errors.find("line 2: #lang names no language"), std::string::npos) << watch.errors;
}
