/*
 * Reads files only when they are plain files of bounded size. openPlain opens without blocking,
 * checks type and size through the open descriptor, and hands the descriptor on. readPlainFile
 * then reads the file whole, while readPlainFileEnds reads its first and last bytes with
 * positioned reads. Whoever calls openPlain closes the descriptor on every path; whatIsThere only
 * describes a path for messages.
 */
#include "platform/files/plain_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace platform {

using engine::Expected;
using engine::Unexpected;

namespace {

// Opens without waiting (a FIFO would block an ordinary open) and checks
// what is there: the open file, or why not.
// The open file and its size when it was opened.
struct OpenFile {
    int fd;
    std::size_t size;
};

Expected<OpenFile, PlainFileError> openPlain(const std::filesystem::path& path, std::size_t largest, AtTheName links) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY |
                                            (links == AtTheName::RefuseALink ? O_NOFOLLOW : 0));
    if (fd < 0) {
        // ELOOP counts as a refused link only when O_NOFOLLOW was asked for; while following
        // links, a link loop counts as Unreadable.
        if (errno == ELOOP && links == AtTheName::RefuseALink) return Unexpected(PlainFileError::Link);
        return Unexpected(errno == ENOENT || errno == ENOTDIR ? PlainFileError::Missing : PlainFileError::Unreadable);
    }
    struct stat status {};
    PlainFileError error;
    // The check looks at the opened descriptor rather than the name, so it judges the very file
    // that will be read; a failed fstat counts as NotPlain.
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        error = PlainFileError::NotPlain;
    } else if (static_cast<unsigned long long>(status.st_size) > largest) {
        error = PlainFileError::TooLarge;
    } else {
        return OpenFile{fd, static_cast<std::size_t>(status.st_size)};
    }
    ::close(fd);
    return Unexpected(error);
}

// Up to count bytes from offset on; fewer only at the end of the file.
bool readAt(int fd, std::string& to, std::size_t count, std::size_t offset) {
    to.resize(count);
    std::size_t done = 0;
    while (done < count) {
        const ssize_t n = ::pread(fd, to.data() + done, count - done, static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    to.resize(done);
    return true;
}

}  // namespace

Expected<std::string, PlainFileError> readPlainFile(const std::filesystem::path& path, std::size_t largest,
                                                    AtTheName links) {
    const auto opened = openPlain(path, largest, links);
    if (!opened) return Unexpected(opened.error());
    const int fd = opened->fd;
    // The file may grow while it is read: the buffer starts at the size it
    // had and grows as needed, never past one byte more than the limit.
    const std::size_t most = largest + 1;
    // The extra byte lets a file still at its opened size end with a zero read and no resize: a
    // 100-byte file under a limit of 1000 gets 101 bytes of room.
    std::string bytes(std::min(opened->size + 1, most), '\0');
    std::size_t done = 0;
    while (true) {
        if (done == bytes.size()) {
            // A full buffer of largest + 1 bytes shows the file outgrew the limit. With a limit of
            // 10 and a file grown to 50 bytes, reading stops at 11 and the check below refuses it.
            if (bytes.size() == most) break;
            bytes.resize(std::min(most, std::max<std::size_t>(bytes.size() * 2, 4096)));
        }
        const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            return Unexpected(PlainFileError::Unreadable);
        }
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (done > largest) return Unexpected(PlainFileError::TooLarge);
    bytes.resize(done);
    return bytes;
}

Expected<FileEnds, PlainFileError> readPlainFileEnds(const std::filesystem::path& path, std::size_t largest,
                                                     std::size_t head, std::size_t tail) {
    const auto opened = openPlain(path, largest, AtTheName::FollowALink);
    if (!opened) return Unexpected(opened.error());
    FileEnds ends;
    const std::size_t size = opened->size;
    // The tail starts size - min(tail, size) bytes in, so in a 10-byte file a head of 8 and a tail
    // of 8 overlap, covering bytes 0 to 7 and 2 to 9.
    const bool read = readAt(opened->fd, ends.head, std::min(head, size), 0) &&
                      readAt(opened->fd, ends.tail, std::min(tail, size), size - std::min(tail, size));
    ::close(opened->fd);
    if (!read) return Unexpected(PlainFileError::Unreadable);
    return ends;
}

std::string whatIsThere(const std::filesystem::path& path) {
    struct stat status {};
    // A link whose target cannot be reached is named as a link; a link to something real is
    // described by its target.
    if (::lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode) && ::stat(path.c_str(), &status) != 0)
        return "a symbolic link";
    if (::stat(path.c_str(), &status) != 0) return "not a plain file";
    if (S_ISDIR(status.st_mode)) return "a folder";
    if (S_ISFIFO(status.st_mode)) return "a FIFO";
    if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode)) return "a device";
    if (S_ISSOCK(status.st_mode)) return "a socket";
    return "not a plain file";
}

}  // namespace platform
