// The game played in English: every golden script (both stories to the
// three endings, free mode, the bonus game to the inn) replayed in this
// process, whose language is English. No caption, box or line holds a
// kana or kanji, hidden captions that can be shown included, and every
// caption on view fits its widget. The scripts' shots are taken in English
// into english_shots/ of the build tree, to be looked at. A process of its
// own: English from main(), and every replay (each with a Qt application
// of its own) played before the captions are measured.
#include <QString>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "content/language.h"
#include "game/install_game.h"
#include "platform/headless/replay_runner.h"
#include "support/json_reader.h"
#include "support/replay_process.h"
#include "support/text_fit.h"

namespace {

namespace fs = std::filesystem;
using testing_support::json::Value;

// Kana, kanji and the full-width forms: what an English reader cannot read.
bool holdsJapanese(const std::string& text) {
    for (const char32_t c : QString::fromStdString(text).toStdU32String())
        if ((c >= 0x3040 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x9FFF) || (c >= 0xFF01 && c <= 0xFF5E)) return true;
    return false;
}

std::string readWhole(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The script's output lines, its shots written to `shots`.
std::vector<std::string> replayed(const fs::path& script, const fs::path& shots, int& status) {
    const testing_support::TemporaryFolder scratch;
    // The scripts' expectations name the Japanese captions: left out.
    const std::string text = std::regex_replace(
        std::regex_replace(readWhole(script), std::regex("/OUT/"), shots.string() + "/" + script.stem().string() + "-"),
        std::regex("^expect .*\n", std::regex::multiline), "");
    std::ofstream(scratch.path + "/script") << text;
    platform::ReplayOptions options;
    options.script = scratch.path + "/script";
    options.saveFolder = scratch.path + "/saves";
    options.makeGame = makeGame;
    options.language = content::Language::English;
    std::ostringstream out, errors;
    char name[] = "norufen_english_tests";
    char* argv[] = {name, nullptr};
    status = platform::runReplay(1, argv, options, out, errors);
    std::vector<std::string> lines;
    std::istringstream read(out.str());
    for (std::string line; std::getline(read, line);) lines.push_back(line);
    return lines;
}

}  // namespace

TEST(EnglishScenarios, EveryGoldenScriptPlaysInEnglishAndFits) {
    const fs::path shots = fs::path(NORUFEN_ENGLISH_SHOTS);
    fs::create_directories(shots);
    std::vector<std::pair<std::string, std::vector<std::string>>> played;
    for (const auto& file : fs::directory_iterator(fs::path(NORUFEN_SOURCE_DIR) / "tests/golden/scripts")) {
        int status = -1;
        played.emplace_back(file.path().filename().string(), replayed(file.path(), shots, status));
        EXPECT_EQ(status, 0) << played.back().first;
    }
    EXPECT_GE(played.size(), 8u);
    for (const auto& [script, lines] : played) {
        std::set<std::string> reported;  // each fault once a script
        const auto report = [&](const std::string& what) { return reported.insert(what).second; };
        for (const std::string& line : lines) {
            const Value event = testing_support::json::parse(line);
            const std::string& kind = event["event"].string();
            if (kind == "box") {
                for (const char* field : {"title", "text"})
                    if (const Value* v = event.find(field); v && !v->isNull() && holdsJapanese(v->string()) && report(v->string()))
                        ADD_FAILURE() << script << ": a box's " << field << ": " << v->string();
            }
            if (kind != "dump") continue;
            for (const auto& [screen, shown] : event["screens"].members())
                for (const auto& [widget, w] : shown["widgets"].members()) {
                    const Value* caption = w.find("caption");
                    if (!caption || caption->string().empty()) continue;
                    const std::string& words = caption->string();
                    const std::string where = screen + "." + widget;
                    if (holdsJapanese(words) && report(where + words)) ADD_FAILURE() << script << ": " << where << ": " << words;
                    // The music status is drawn cut on its screen in Japanese too.
                    const bool onView = shown["visible"].boolean() && w["visible"].boolean() && where != "frmMain.lblTime";
                    if (onView && !testing_support::fitsWidget(screen, widget, words) && report("fit" + where + words))
                        ADD_FAILURE() << script << ": " << where << " does not fit: " << words;
                }
        }
    }
}

int main(int argc, char** argv) {
    content::useLanguage(content::Language::English);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
