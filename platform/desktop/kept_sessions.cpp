/*
 * Finds the sessions folder, names session files by their start time and creates a new one in a
 * folder opened without following links, then prunes the oldest files whose names match the
 * session pattern. Listing, checking and removing all work relative to that one open descriptor.
 */
#include "platform/desktop/kept_sessions.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

#include "platform/files/line_file.h"

namespace platform {

using engine::Expected;
using engine::Unexpected;

namespace {

std::string why(const std::string& what, const std::filesystem::path& path, int error) {
    return "cannot keep this session: cannot " + what + " " + path.string() + ": " + std::strerror(error);
}

}  // namespace

std::optional<std::filesystem::path> keptSessionsFolderFrom(const char* xdgStateHome, const char* home) {
    const std::filesystem::path sessions = std::filesystem::path("norufen") / "sessions";
    // Only an absolute XDG_STATE_HOME counts; an empty or relative one falls through to HOME, and
    // an empty or relative HOME gives no folder.
    if (xdgStateHome && *xdgStateHome == '/') return std::filesystem::path(xdgStateHome) / sessions;
    if (home && *home == '/') return std::filesystem::path(home) / ".local" / "state" / sessions;
    return std::nullopt;
}

std::optional<std::filesystem::path> keptSessionsFolder() {
    return keptSessionsFolderFrom(std::getenv("XDG_STATE_HOME"), std::getenv("HOME"));
}

std::string keptSessionName(std::chrono::system_clock::time_point start) {
    using namespace std::chrono;
    const auto micros = duration_cast<microseconds>(start.time_since_epoch()).count();
    // The microsecond count is split into whole seconds for gmtime_r and a six-digit remainder:
    // 1'234'567 gives second 1 and the fraction 234567.
    const std::time_t seconds = static_cast<std::time_t>(micros / 1'000'000);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char name[64];
    std::snprintf(name, sizeof name, "%04d-%02d-%02d_%02d-%02d-%02d.%06dZ.txt", utc.tm_year + 1900, utc.tm_mon + 1,
                  utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(micros % 1'000'000));
    return name;
}

bool isKeptSessionName(const std::string& name) {
    // Each 'd' must be a digit and every other character must match exactly, so only names shaped
    // like keptSessionName's output pass.
    static const std::string pattern = "dddd-dd-dd_dd-dd-dd.ddddddZ.txt";
    if (name.size() != pattern.size()) return false;
    for (std::size_t i = 0; i < name.size(); ++i)
        if (pattern[i] == 'd' ? name[i] < '0' || name[i] > '9' : name[i] != pattern[i]) return false;
    return true;
}

namespace {

// The oldest session files of the open folder `folder` beyond `keep`;
// nothing else in it is touched.
void removeOldSessionsIn(int folder, std::size_t keep) {
    // fdopendir takes over the descriptor it is given and closedir closes it, so it gets a copy
    // and folder stays open for fstatat and unlinkat.
    const int listed = ::dup(folder);
    if (listed < 0) return;
    DIR* listing = ::fdopendir(listed);
    if (!listing) {
        ::close(listed);
        return;
    }
    std::vector<std::string> sessions;
    while (const dirent* entry = ::readdir(listing)) {
        struct stat file {};
        if (isKeptSessionName(entry->d_name) && ::fstatat(folder, entry->d_name, &file, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(file.st_mode))
            sessions.push_back(entry->d_name);
    }
    ::closedir(listing);
    if (sessions.size() <= keep) return;
    // The names are fixed-width and zero-padded, so sorting them as text orders them by start
    // time, oldest first.
    std::sort(sessions.begin(), sessions.end());
    // With 23 sessions and keep 20, i runs 0 to 2 and the three oldest are removed.
    for (std::size_t i = 0; i + keep < sessions.size(); ++i) ::unlinkat(folder, sessions[i].c_str(), 0);
}

bool isLink(const std::filesystem::path& path) {
    struct stat file {};
    return ::lstat(path.c_str(), &file) == 0 && S_ISLNK(file.st_mode);
}

// The sessions' folder itself, never through a link: a link there points
// at a folder that is not the game's to make private or to clear out.
Expected<int> openFolder(const std::filesystem::path& folder) {
    const auto aLink = [&] {
        return Unexpected("cannot keep this session: " + folder.string() +
                          " is a symbolic link; the game keeps sessions only in a folder of its own");
    };
    if (isLink(folder)) return aLink();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) return Unexpected(why("make", folder, error.value()));
    const int opened = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (opened >= 0) return opened;
    // errno is kept before isLink, whose lstat may change it.
    const int cause = errno;
    // If the folder is a link by now, the refusal says so rather than giving the open error.
    if (isLink(folder)) return aLink();
    return Unexpected(why("open", folder, cause));
}

}  // namespace

Expected<KeptSession> keepNewSession(const std::filesystem::path& folder, std::chrono::system_clock::time_point start) {
    const auto opened = openFolder(folder);
    if (!opened) return Unexpected(opened.error());
    const int dir = *opened;
    // The folder may be shared with nobody: a recording holds the saves' bytes.
    ::fchmod(dir, S_IRWXU);
    // Up to 1000 names are tried, each one microsecond later than the one before, so games started
    // together get separate files.
    for (int attempt = 0; attempt < 1000; ++attempt) {
        const std::string name = keptSessionName(start + std::chrono::microseconds(attempt));
        const int fd =
            ::openat(dir, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
        // O_EXCL makes an existing name fail with EEXIST instead of being opened, so no earlier
        // session is overwritten.
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) {
            const int cause = errno;
            ::close(dir);
            return Unexpected(why("write", folder / name, cause));
        }
        KeptSession kept{folder / name, std::make_unique<LineFile>(fd)};
        // Pruning happens after the new file exists, so it is among the files counted.
        removeOldSessionsIn(dir, kKeptSessions);
        ::close(dir);
        return kept;
    }
    ::close(dir);
    return Unexpected(why("name a new file in", folder, EEXIST));
}

// Unlike keepNewSession, this makes nothing and changes no permissions; a folder that cannot be
// opened, or is a link, is left alone.
void removeOldSessions(const std::filesystem::path& folder, std::size_t keep) {
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (dir < 0) return;
    removeOldSessionsIn(dir, keep);
    ::close(dir);
}

}  // namespace platform
