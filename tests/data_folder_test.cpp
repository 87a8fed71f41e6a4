// The game finds its pictures, tunes and synthesizer module from its own
// program file, in a build tree or in an installation wherever it was moved.
#include "platform/files/data_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "support/replay_process.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kModule = "norufen_synth.so";

void touch(const fs::path& file) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << "x";
}

struct LayoutCase {
    const char* name;
    const char* program;                 // relative to the scratch folder
    std::vector<std::string> folders;    // made empty
    std::vector<std::string> files;      // made with one byte
    std::string data;                    // expected, or "" for none
    std::string module;
};

}  // namespace

TEST(DataFolder, FindsTheBuildTreeOrTheInstallationBesideTheProgram) {
    // The installation's folders as the build lays them out, from bin/.
    const std::string share = "moved/bin/" NORUFEN_DATA_FROM_PROGRAM;
    const std::string lib = "moved/bin/" NORUFEN_MODULES_FROM_PROGRAM;
    const std::vector<LayoutCase> cases = {
        {"build tree", "build/norufen", {"build/data/pictures"}, {"build/data/modules/norufen_synth.so"},
         "build/data", "build/data/modules/norufen_synth.so"},
        {"moved installation", "moved/bin/norufen", {share + "/pictures"}, {lib + "/norufen_synth.so"},
         share, lib + "/norufen_synth.so"},
        {"installation without the module", "moved/bin/norufen", {share + "/pictures"}, {}, share, ""},
        {"a data folder without pictures is not the game's", "moved/bin/norufen",
         {"moved/bin/data", share + "/pictures"}, {}, share, ""},
        {"nothing beside the program", "alone/norufen", {}, {}, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const testing_support::TemporaryFolder scratch;
        const fs::path root(scratch.path);
        const fs::path program = root / c.program;
        touch(program);
        for (const auto& folder : c.folders) fs::create_directories(root / folder);
        for (const auto& file : c.files) touch(root / file);
        auto expected = [&](const std::string& path) {
            return path.empty() ? fs::path() : (root / path).lexically_normal();
        };
        EXPECT_EQ(platform::findDataFolder(program), expected(c.data));
        EXPECT_EQ(platform::findModule(kModule, program), expected(c.module));
    }
}
