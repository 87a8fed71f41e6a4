#include "platform/desktop/kept_sessions.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <streambuf>
#include <vector>

namespace platform {

using engine::Expected;
using engine::Unexpected;

namespace {

// An output file by its descriptor: what is written is held until a flush,
// then written out whole.
class DescriptorBuffer : public std::streambuf {
public:
    explicit DescriptorBuffer(int fd) : fd_(fd) {}
    ~DescriptorBuffer() override {
        sync();
        ::close(fd_);
    }

protected:
    int overflow(int c) override {
        if (c != traits_type::eof()) pending_.push_back(static_cast<char>(c));
        return traits_type::not_eof(c);
    }
    std::streamsize xsputn(const char* text, std::streamsize n) override {
        pending_.append(text, static_cast<std::size_t>(n));
        return n;
    }
    int sync() override {
        std::size_t done = 0;
        while (done < pending_.size()) {
            const ssize_t written = ::write(fd_, pending_.data() + done, pending_.size() - done);
            if (written < 0 && errno == EINTR) continue;
            if (written <= 0) {
                pending_.clear();
                return -1;
            }
            done += static_cast<std::size_t>(written);
        }
        pending_.clear();
        return 0;
    }

private:
    int fd_;
    std::string pending_;
};

class DescriptorStream : public std::ostream {
public:
    explicit DescriptorStream(int fd) : std::ostream(nullptr), buffer_(fd) { rdbuf(&buffer_); }

private:
    DescriptorBuffer buffer_;
};

std::string why(const std::string& what, const std::filesystem::path& path, int error) {
    return "cannot keep this session: cannot " + what + " " + path.string() + ": " + std::strerror(error);
}

}  // namespace

std::optional<std::filesystem::path> keptSessionsFolderFrom(const char* xdgStateHome, const char* home) {
    const std::filesystem::path sessions = std::filesystem::path("norufen") / "sessions";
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
    const std::time_t seconds = static_cast<std::time_t>(micros / 1'000'000);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char name[64];
    std::snprintf(name, sizeof name, "%04d-%02d-%02d_%02d-%02d-%02d.%06dZ.txt", utc.tm_year + 1900, utc.tm_mon + 1,
                  utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(micros % 1'000'000));
    return name;
}

bool isKeptSessionName(const std::string& name) {
    static const std::string pattern = "dddd-dd-dd_dd-dd-dd.ddddddZ.txt";
    if (name.size() != pattern.size()) return false;
    for (std::size_t i = 0; i < name.size(); ++i)
        if (pattern[i] == 'd' ? name[i] < '0' || name[i] > '9' : name[i] != pattern[i]) return false;
    return true;
}

Expected<KeptSession> keepNewSession(const std::filesystem::path& folder, std::chrono::system_clock::time_point start) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) return Unexpected(why("make", folder, error.value()));
    // The folder may be shared with nobody: a recording holds the saves' bytes.
    ::chmod(folder.c_str(), S_IRWXU);
    for (int attempt = 0; attempt < 1000; ++attempt) {
        const std::filesystem::path path = folder / keptSessionName(start + std::chrono::microseconds(attempt));
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) return Unexpected(why("write", path, errno));
        KeptSession kept{path, std::make_unique<DescriptorStream>(fd)};
        removeOldSessions(folder);
        return kept;
    }
    return Unexpected(why("name a new file in", folder, EEXIST));
}

void removeOldSessions(const std::filesystem::path& folder, std::size_t keep) {
    std::error_code error;
    std::vector<std::filesystem::path> sessions;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (isKeptSessionName(it->path().filename().string()) && it->symlink_status(error).type() ==
                                                                    std::filesystem::file_type::regular)
            sessions.push_back(it->path());
    if (sessions.size() <= keep) return;
    std::sort(sessions.begin(), sessions.end());
    for (std::size_t i = 0; i + keep < sessions.size(); ++i) std::filesystem::remove(sessions[i], error);
}

}  // namespace platform
