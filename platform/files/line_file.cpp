#include "platform/files/line_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace platform {

LineFileBuffer::LineFileBuffer(int fd) : fd_(fd), whole_(::lseek(fd, 0, SEEK_CUR)) {}

LineFileBuffer::~LineFileBuffer() {
    sync();
    ::close(fd_);
}

int LineFileBuffer::overflow(int c) {
    if (c != traits_type::eof()) pending_.push_back(static_cast<char>(c));
    return traits_type::not_eof(c);
}

std::streamsize LineFileBuffer::xsputn(const char* text, std::streamsize n) {
    pending_.append(text, static_cast<std::size_t>(n));
    return n;
}

int LineFileBuffer::sync() {
    std::size_t done = 0;
    while (done < pending_.size()) {
        const ssize_t written = ::write(fd_, pending_.data() + done, pending_.size() - done);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            // Part of it may have gone to the disk: cut it off, keeping
            // the cause of the failure for the message.
            const int cause = written < 0 ? errno : ENOSPC;
            if (done > 0 && whole_ >= 0 && ::ftruncate(fd_, whole_) == 0) ::lseek(fd_, whole_, SEEK_SET);
            pending_.clear();
            errno = cause;
            return -1;
        }
        done += static_cast<std::size_t>(written);
    }
    if (whole_ >= 0) whole_ += static_cast<off_t>(done);
    pending_.clear();
    return 0;
}

std::unique_ptr<LineFile> openRecordingFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0) return nullptr;
    // A file that was there keeps its mode through O_TRUNC: made private too.
    ::fchmod(fd, S_IRUSR | S_IWUSR);
    return std::make_unique<LineFile>(fd);
}

}  // namespace platform
