#include "platform/files/save_folder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

namespace platform {
namespace {

// Writes every byte, going on after interruptions and short writes.
bool writeAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool syncAndClose(int fd) {
    int synced;
    do synced = ::fsync(fd);
    while (synced != 0 && errno == EINTR);
    const bool closed = ::close(fd) == 0;
    return synced == 0 && closed;
}

// Makes a rename inside the folder durable. A folder that cannot be opened
// for reading, or a file system that cannot sync folders (EINVAL), keeps
// the rename all the same; only a failed sync is a failed save.
bool syncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return true;
    int synced;
    do synced = ::fsync(fd);
    while (synced != 0 && errno == EINTR);
    const bool ok = synced == 0 || errno == EINVAL || errno == ENOTSUP;
    ::close(fd);
    return ok;
}

}  // namespace

std::optional<std::filesystem::path> saveFolderFrom(const char* xdgDataHome, const char* home) {
    // A relative XDG_DATA_HOME is invalid and ignored, as the convention says.
    if (xdgDataHome && *xdgDataHome == '/') return std::filesystem::path(xdgDataHome) / "norufen";
    if (home && *home) return std::filesystem::path(home) / ".local" / "share" / "norufen";
    return std::nullopt;
}

std::optional<std::filesystem::path> defaultSaveFolder() {
    return saveFolderFrom(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

std::filesystem::path SaveFolder::pathOf(const std::string& name) const {
    // Save names are the game's own constants; never let one leave the folder.
    return folder_ / std::filesystem::path(name).filename();
}

std::optional<std::string> SaveFolder::read(const std::string& name) {
    std::ifstream in(pathOf(name), std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return bytes.str();
}

bool SaveFolder::write(const std::string& name, const std::string& bytes) {
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    const std::filesystem::path target = pathOf(name);
    std::filesystem::path temporary = target;
    temporary += ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const bool written = writeAll(fd, bytes);
    if (!syncAndClose(fd) || !written) {
        std::filesystem::remove(temporary, error);
        return false;
    }
    std::filesystem::rename(temporary, target, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        return false;
    }
    return syncFolder(target.parent_path());
}

}  // namespace platform
