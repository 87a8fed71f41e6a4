// Save files replace the old file whole, or leave it untouched, whatever
// else shares the folder: another copy of the game saving at the same
// moment, a link planted at a temporary name, or something that is not a
// save at all where a save should be.
#include "platform/files/save_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include "support/replay_process.h"

namespace fs = std::filesystem;
using engine::SaveOutcome;

namespace {

// A non-ASCII name, so every save in these tests also passes a name that is not plain ASCII
// through the save folder.
const std::string kName = "コルメ.dat";
// The two payloads differ in their content, so any read can tell which whole save it saw; a mix of
// the two would match neither.
const std::string kFirst = "1,0,500,0,500,0,2000,300\r\n0,0\r\n";
const std::string kSecond = "2,0,500,0,500,0,1900,299\r\n1,1\r\n";

// Counts the direct entries of the folder, without going into subfolders, so the tests can prove
// no temporary file was left beside the save.
std::size_t entries(const fs::path& folder) { return std::distance(fs::directory_iterator(folder), {}); }

// Reads in binary so the saves' \r\n endings come back byte for byte.
std::string contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

TEST(SaveFolder, WritesWholeFilesAndKeepsTheOldOneWhenAWriteFails) {
    const testing_support::TemporaryFolder scratch;
    const fs::path folder = scratch.path;
    // The "norufen" subfolder does not exist yet, so the first write below must create it.
    platform::SaveFolder saves(folder / "norufen");
    EXPECT_FALSE(saves.read(kName));
    ASSERT_EQ(saves.write(kName, kFirst), SaveOutcome::Saved);  // the folder is made
    ASSERT_EQ(saves.write(kName, kSecond), SaveOutcome::Saved);
    EXPECT_EQ(saves.read(kName), kSecond);
    // One entry after two writes: each write's temporary file is gone once it is saved.
    EXPECT_EQ(entries(folder / "norufen"), 1u);

    // A name never leads out of the folder.
    ASSERT_EQ(saves.write("../escape.dat", "x"), SaveOutcome::Saved);
    // The write reports Saved; the test checks only that nothing appeared in the parent folder.
    EXPECT_FALSE(fs::exists(folder / "escape.dat"));

    // A target that cannot be replaced (here: a folder in its way) fails
    // cleanly, leaving no temporary file behind.
    fs::create_directories(folder / "norufen" / "ヨミネ.dat" / "x");
    // The child "x" keeps the folder in the way non-empty, so it cannot be removed or renamed over
    // as an empty folder.
    EXPECT_EQ(saves.write("ヨミネ.dat", "\"30\",\"9000\",\"1\"\r\n"), SaveOutcome::NotSaved);
    // Any name containing ".tmp" counts as a leftover temporary, which matches the temporary names
    // the later tests plant.
    for (const auto& entry : fs::directory_iterator(folder / "norufen"))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
}

TEST(SaveFolder, TwoGamesSavingAtOnceEachWriteTheirOwnWholeFile) {
    const testing_support::TemporaryFolder scratch;
    // Two SaveFolder objects on one folder stand for two copies of the game.
    platform::SaveFolder first(scratch.path), second(scratch.path);

    // Step by step, each copy's save interleaved with the other's.
    auto a = first.begin(kName);
    // Both saves are begun before either is written, so each holds its own pending save at the
    // same time.
    auto b = second.begin(kName);
    ASSERT_TRUE(a && b);
    ASSERT_TRUE(a->put(kFirst));
    ASSERT_TRUE(b->put(kSecond));
    // The save committed through second is read back through first: a read sees whichever commit
    // came last, whatever object made it.
    EXPECT_EQ(b->commit(), SaveOutcome::Saved);
    EXPECT_EQ(first.read(kName), kSecond);
    // The later commit replaces the whole file: kFirst now wins, with nothing of kSecond merged
    // in.
    EXPECT_EQ(a->commit(), SaveOutcome::Saved);
    EXPECT_EQ(second.read(kName), kFirst);
    a.reset();
    b.reset();
    // After both pending saves are reset, only the save file itself remains.
    EXPECT_EQ(entries(scratch.path), 1u);

    // And racing for real, with a reader watching: every read is one whole save.
    std::atomic<bool> racing{true};
    // failed counts writes not reported Saved; torn counts reads that found no file or matched
    // neither payload.
    std::atomic<int> failed{0}, torn{0};
    auto writer = [&](platform::SaveFolder& saves, const std::string& bytes) {
        for (int i = 0; i < 300; ++i)
            if (saves.write(kName, bytes) != SaveOutcome::Saved) ++failed;
    };
    std::thread reader([&] {
        while (racing) {
            // The file already exists from the step-by-step part, so a missing read here counts as
            // torn as well.
            const auto seen = first.read(kName);
            if (!seen || (*seen != kFirst && *seen != kSecond)) ++torn;
        }
    });
    // std::ref makes each thread use the test's own SaveFolder object, because std::thread would
    // otherwise copy its arguments.
    std::thread one(writer, std::ref(first), kFirst), two(writer, std::ref(second), kSecond);
    one.join();
    two.join();
    // The reader is stopped only after both writers have joined, so it watches the whole race.
    racing = false;
    reader.join();
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(torn, 0);
    // Still a single entry after 600 racing saves.
    EXPECT_EQ(entries(scratch.path), 1u);
}

TEST(SaveFolder, ALinkPlantedAtATemporaryNameIsNeverWrittenThrough) {
    const testing_support::TemporaryFolder scratch;
    const fs::path folder = fs::path(scratch.path) / "saves";
    fs::create_directories(folder);
    const fs::path victim = fs::path(scratch.path) / "victim";
    std::ofstream(victim) << "precious";
    // The link sits at the save name plus ".tmp"; a write that opened that path and followed links
    // would overwrite victim.
    fs::create_symlink(victim, folder / (kName + ".tmp"));

    platform::SaveFolder saves(folder);
    EXPECT_EQ(saves.write(kName, kFirst), SaveOutcome::Saved);
    EXPECT_EQ(contents(victim), "precious");
    EXPECT_EQ(saves.read(kName), kFirst);
}

TEST(SaveFolder, TemporaryFilesOfAStoppedGameAreClearedAndFreshOnesLeftAlone) {
    const testing_support::TemporaryFolder scratch;
    const fs::path folder = scratch.path;
    // stale and other share one suffix but belong to different save names, so only the name
    // decides whose temporaries are cleared.
    const fs::path stale = folder / (kName + ".tmp.AbC123"), old = folder / (kName + ".tmp");
    const fs::path fresh = folder / (kName + ".tmp.XyZ789"), other = folder / "ヨミネ.dat.tmp.AbC123";
    for (const auto& file : {stale, old, fresh, other}) std::ofstream(file) << "half a sa";
    // Every planted file except fresh is aged five minutes, so fresh alone looks like a save still
    // under way.
    for (const auto& file : {stale, old, other})
        fs::last_write_time(file, fs::file_time_type::clock::now() - std::chrono::minutes(5));

    platform::SaveFolder saves(folder);
    // Clearing happens as part of this write of kName.
    ASSERT_EQ(saves.write(kName, kFirst), SaveOutcome::Saved);
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_FALSE(fs::exists(old));
    EXPECT_TRUE(fs::exists(fresh));  // perhaps another copy's save under way
    EXPECT_TRUE(fs::exists(other));  // another file's: left to its own saves
}

TEST(SaveFolder, AnythingButAPlainFileOfASavesSizeIsRefusedAtOnce) {
    const testing_support::TemporaryFolder scratch;
    const fs::path folder = scratch.path;
    platform::SaveFolder saves(folder);
    const struct {
        const char* what;
        std::function<void(const fs::path&)> make;
    } cases[] = {
        {"a FIFO", [](const fs::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); }},
        {"a link to /dev/zero", [](const fs::path& at) { fs::create_symlink("/dev/zero", at); }},
        {"a folder", [](const fs::path& at) { fs::create_directories(at); }},
        {"a 3 GB file", [](const fs::path& at) {
             std::ofstream(at) << kFirst;
             // 3ull << 30 is 3221225472 bytes, far past the limit.
             fs::resize_file(at, 3ull << 30);  // sparse: costs no disk
         }},
        {"a file just past the limit", [](const fs::path& at) {
             std::ofstream(at) << std::string(platform::kLargestSave + 1, '1');
         }},
    };
    for (const auto& c : cases) {
        const fs::path at = folder / kName;
        fs::remove_all(at);
        c.make(at);
        // A FIFO with no writer would block an open for reading, so this read returning at all
        // shows it was refused without waiting.
        EXPECT_FALSE(saves.read(kName)) << c.what;
    }
    fs::remove_all(folder / kName);
    // Exactly kLargestSave bytes, the largest size that must still be read.
    std::ofstream(folder / kName) << std::string(platform::kLargestSave, '1');
    EXPECT_TRUE(saves.read(kName));  // at the limit: still read
}

TEST(SaveFolder, ASaveThatIsALinkIsNotReadAndASaveOverItReplacesTheLink) {
    const testing_support::TemporaryFolder scratch;
    const fs::path folder = fs::path(scratch.path) / "saves";
    fs::create_directories(folder);
    const fs::path elsewhere = fs::path(scratch.path) / "elsewhere";
    std::ofstream(elsewhere) << kFirst;
    // The link points at a valid save, so refusing it can only be because it is a link.
    fs::create_symlink(elsewhere, folder / kName);

    platform::SaveFolder saves(folder);
    EXPECT_FALSE(saves.read(kName));
    std::ostringstream notes;
    // readToRecord writes its reason to the stream, and the reason must mention the link.
    EXPECT_FALSE(saves.readToRecord(kName, notes));
    EXPECT_NE(notes.str().find("symbolic link"), std::string::npos) << notes.str();
    EXPECT_EQ(saves.write(kName, kSecond), SaveOutcome::Saved);
    EXPECT_FALSE(fs::is_symlink(folder / kName));
    EXPECT_EQ(saves.read(kName), kSecond);
    // The write replaced the link itself, so the file the link pointed at keeps the old save.
    EXPECT_EQ(contents(elsewhere), kFirst);
}
