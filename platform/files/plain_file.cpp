#include "platform/files/plain_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace platform {
namespace {

// Opens without waiting (a FIFO would block an ordinary open) and checks
// what is there; -1 with the reason otherwise.
int openPlain(const std::filesystem::path& path, std::size_t largest, PlainFileError& error) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        error = errno == ENOENT || errno == ENOTDIR ? PlainFileError::Missing : PlainFileError::Unreadable;
        return -1;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        error = PlainFileError::NotPlain;
    } else if (static_cast<unsigned long long>(status.st_size) > largest) {
        error = PlainFileError::TooLarge;
    } else {
        return fd;
    }
    ::close(fd);
    return -1;
}

}  // namespace

PlainFile readPlainFile(const std::filesystem::path& path, std::size_t largest) {
    PlainFile file;
    const int fd = openPlain(path, largest, file.error);
    if (fd < 0) return file;
    // The file may grow while it is read: never read past the limit.
    std::string bytes(largest + 1, '\0');
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            file.error = PlainFileError::Unreadable;
            ::close(fd);
            return file;
        }
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (done > largest) {
        file.error = PlainFileError::TooLarge;
        return file;
    }
    bytes.resize(done);
    file.bytes = std::move(bytes);
    return file;
}

std::optional<PlainFileError> checkPlainFile(const std::filesystem::path& path, std::size_t largest) {
    PlainFileError error{};
    const int fd = openPlain(path, largest, error);
    if (fd < 0) return error;
    ::close(fd);
    return std::nullopt;
}

}  // namespace platform
