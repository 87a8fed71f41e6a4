#include "platform/files/save_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <system_error>
#include <utility>

#include "engine/session/terminal_text.h"
#include "platform/files/plain_file.h"

namespace platform {
namespace {

// A temporary file untouched this long belongs to a game that was stopped
// mid-save; a younger one may be another copy's save under way.
constexpr auto kStaleAfter = std::chrono::minutes(1);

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

bool sync(int fd) {
    int synced;
    do synced = ::fsync(fd);
    while (synced != 0 && errno == EINTR);
    return synced == 0;
}

// Makes a rename inside the folder durable. A folder that cannot be opened
// for reading, or a file system that cannot sync folders (EINVAL), keeps
// the rename all the same; only a failed sync leaves it unconfirmed.
bool syncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return true;
    const bool ok = sync(fd) || errno == EINVAL || errno == ENOTSUP;
    ::close(fd);
    return ok;
}

}  // namespace

std::optional<std::filesystem::path> saveFolderFrom(const char* xdgDataHome, const char* home) {
    // A relative XDG_DATA_HOME is invalid and ignored, as the convention
    // says; so is a relative HOME, which would name a folder that moves
    // with the working folder.
    if (xdgDataHome && *xdgDataHome == '/') return std::filesystem::path(xdgDataHome) / "norufen";
    if (home && *home == '/') return std::filesystem::path(home) / ".local" / "share" / "norufen";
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
    // The game's saves interface: a file refused for any reason (a link
    // included) is no save.
    auto file = readPlainFile(pathOf(name), kLargestSave, AtTheName::RefuseALink);
    if (!file) return std::nullopt;
    return std::move(*file);
}

std::optional<std::string> SaveFolder::readToRecord(const std::string& name, std::ostream& notes) {
    auto file = readPlainFile(pathOf(name), kLargestSave, AtTheName::RefuseALink);
    if (file) return std::move(*file);
    const std::string path = session::printable(pathOf(name).string());
    switch (file.error()) {
        case PlainFileError::Missing: break;
        case PlainFileError::Link:
            notes << "norufen: the save " << path
                  << " is a symbolic link; a save is read only as a plain file, so the recording carries no copy "
                     "of it\n";
            break;
        case PlainFileError::NotPlain:
            notes << "norufen: the save " << path << " is " << whatIsThere(pathOf(name))
                  << ", not a save; the recording carries no copy of it\n";
            break;
        case PlainFileError::TooLarge:
            notes << "norufen: the save " << path << " is larger than a save can be; the recording carries no copy "
                     "of it\n";
            break;
        case PlainFileError::Unreadable:
            notes << "norufen: cannot read the save " << path << "; the recording carries no copy of it\n";
            break;
    }
    return std::nullopt;
}

engine::SaveOutcome SaveFolder::write(const std::string& name, const std::string& bytes) {
    std::optional<PendingSave> save = begin(name);
    if (!save || !save->put(bytes)) return engine::SaveOutcome::NotSaved;
    return save->commit();
}

std::optional<SaveFolder::PendingSave> SaveFolder::begin(const std::string& name) {
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    const std::filesystem::path target = pathOf(name);
    removeStaleTemporaries(target);
    // mkstemp creates the file new (O_CREAT|O_EXCL): whatever already stands
    // at a name, a planted link included, is never written through.
    std::string pattern = target.string() + ".tmp.XXXXXX";
    const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    return PendingSave(fd, pattern, target);
}

void SaveFolder::removeStaleTemporaries(const std::filesystem::path& target) const {
    // Ours are "NAME.tmp.XXXXXX"; older games wrote "NAME.tmp". Only the
    // names are removed (a link is never followed).
    const std::string prefix = target.filename().string() + ".tmp";
    const auto now = std::filesystem::file_time_type::clock::now();
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder_, error)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) != 0 || (name.size() != prefix.size() && name[prefix.size()] != '.')) continue;
        std::error_code timeError;
        const auto touched = std::filesystem::symlink_status(entry.path(), timeError).type() ==
                                     std::filesystem::file_type::symlink
                                 ? std::filesystem::file_time_type::min()
                                 : std::filesystem::last_write_time(entry.path(), timeError);
        if (!timeError && now - touched > kStaleAfter) std::filesystem::remove(entry.path(), timeError);
    }
}

SaveFolder::PendingSave::PendingSave(int fd, std::filesystem::path temporary, std::filesystem::path target)
    : fd_(fd), temporary_(std::move(temporary)), target_(std::move(target)) {}

SaveFolder::PendingSave::PendingSave(PendingSave&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      temporary_(std::move(other.temporary_)),
      target_(std::move(other.target_)),
      written_(other.written_) {
    other.temporary_.clear();
}

SaveFolder::PendingSave::~PendingSave() {
    if (fd_ >= 0) ::close(fd_);
    std::error_code error;
    if (!temporary_.empty()) std::filesystem::remove(temporary_, error);
}

bool SaveFolder::PendingSave::put(const std::string& bytes) {
    if (fd_ < 0) return false;
    const bool written = writeAll(fd_, bytes) && sync(fd_);
    const bool closed = ::close(std::exchange(fd_, -1)) == 0;
    written_ = written && closed;
    return written_;
}

engine::SaveOutcome SaveFolder::PendingSave::commit() {
    if (!written_) return engine::SaveOutcome::NotSaved;
    std::error_code error;
    std::filesystem::rename(temporary_, target_, error);
    if (error) return engine::SaveOutcome::NotSaved;  // the destructor removes the temporary file
    temporary_.clear();
    return syncFolder(target_.parent_path()) ? engine::SaveOutcome::Saved : engine::SaveOutcome::SavedUnconfirmed;
}

}  // namespace platform
