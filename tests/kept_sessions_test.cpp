// The desktop's kept sessions: where they go, how they are named, and that
// only the newest are kept.
#include "platform/desktop/kept_sessions.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>

#include "support/replay_process.h"

namespace fs = std::filesystem;
using std::chrono::system_clock;

TEST(KeptSessions, GoUnderAnAbsoluteStateFolderElseUnderHome) {
    const struct {
        const char *xdg, *home;
        std::optional<fs::path> folder;
    } cases[] = {
        {"/x/state", "/home/p", fs::path("/x/state/norufen/sessions")},
        {"relative/state", "/home/p", fs::path("/home/p/.local/state/norufen/sessions")},
        {"", "/home/p", fs::path("/home/p/.local/state/norufen/sessions")},
        {nullptr, "/home/p", fs::path("/home/p/.local/state/norufen/sessions")},
        {nullptr, "", std::nullopt},
        {"relative", "relative-home", std::nullopt},
        {nullptr, nullptr, std::nullopt},
    };
    // An absolute state folder is used as it is. A relative or empty one is ignored, as the XDG
    // base directory rules say, and the folder falls back to .local/state under home. With no
    // absolute home, no folder is given.
    for (const auto& c : cases)
        EXPECT_EQ(platform::keptSessionsFolderFrom(c.xdg, c.home), c.folder)
            << (c.xdg ? c.xdg : "(unset)") << " " << (c.home ? c.home : "(unset)");
}

TEST(KeptSessions, AreNamedByTheirStartSortablyAndEachGetsItsOwnFile) {
    const auto start = system_clock::time_point(std::chrono::microseconds(1'778'000'000'123'456));
    // The start is written in UTC with dashes in the time, six digits of microseconds and a
    // trailing Z, so the names sort as text in time order.
    EXPECT_EQ(platform::keptSessionName(start), "2026-05-05_16-53-20.123456Z.txt");
    EXPECT_LT(platform::keptSessionName(start), platform::keptSessionName(start + std::chrono::microseconds(1)));
    // Text order still follows time order 400 days later.
    EXPECT_LT(platform::keptSessionName(start), platform::keptSessionName(start + std::chrono::hours(24 * 400)));

    // Two games started at the very same moment keep a file each.
    const fs::path folder = fs::path(testing_support::temporaryFolder()) / "state" / "sessions";
    auto first = platform::keepNewSession(folder, start);
    // A second session with the same start must not reuse or overwrite the first one's file.
    auto second = platform::keepNewSession(folder, start);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first->path, second->path);
    *first->out << "first\n" << std::flush;
    *second->out << "second\n" << std::flush;
    std::ifstream in(first->path);
    std::string line;
    EXPECT_TRUE(std::getline(in, line) && line == "first");
    // Removing the parent also removes the state folder that keepNewSession created.
    fs::remove_all(folder.parent_path());
}

TEST(KeptSessions, OnlyTheNewestAreKeptAndNothingElseInTheFolderIsTouched) {
    const fs::path folder = testing_support::temporaryFolder();
    const auto start = system_clock::time_point(std::chrono::seconds(1'778'000'000));
    // 25 session files, one minute apart, are already in the folder.
    for (int i = 0; i < 25; ++i)
        std::ofstream(folder / platform::keptSessionName(start + std::chrono::minutes(i))) << i;
    // Neither of these has a session's full name: the second lacks the microseconds and the Z, so
    // pruning leaves both alone.
    for (const char* other : {"notes.txt", "2026-05-05_16-53-20.txt"}) std::ofstream(folder / other) << "mine";
    auto kept = platform::keepNewSession(folder, start + std::chrono::hours(1));
    ASSERT_TRUE(kept);
    std::set<std::string> left;
    for (const auto& entry : fs::directory_iterator(folder)) left.insert(entry.path().filename().string());
    // 25 old files plus the new one make 26 sessions. Dropping the oldest six, minutes 0 to 5,
    // leaves kKeptSessions of them, with the two other files beside them.
    EXPECT_EQ(left.size(), platform::kKeptSessions + 2);
    EXPECT_EQ(left.count(kept->path.filename().string()), 1u);
    EXPECT_EQ(left.count(platform::keptSessionName(start + std::chrono::minutes(5))), 0u);  // the sixth oldest
    EXPECT_EQ(left.count(platform::keptSessionName(start + std::chrono::minutes(6))), 1u);
    EXPECT_EQ(left.count("notes.txt") + left.count("2026-05-05_16-53-20.txt"), 2u);
    fs::remove_all(folder);
}
