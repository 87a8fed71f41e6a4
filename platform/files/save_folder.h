// The save files as plain files in one folder: by default the per-user data
// folder ($XDG_DATA_HOME/norufen, else ~/.local/share/norufen).
#pragma once

#include <filesystem>
#include <optional>
#include <ostream>

#include "content/saving.h"
#include "engine/platform.h"

namespace platform {

// The per-user save folder from the environment; nothing when neither
// XDG_DATA_HOME nor HOME is an absolute path.
std::optional<std::filesystem::path> defaultSaveFolder();
std::optional<std::filesystem::path> saveFolderFrom(const char* xdgDataHome, const char* home);

inline constexpr std::size_t kLargestSave = content::kLargestSaveFile;

class SaveFolder : public engine::SaveFiles {
public:
    explicit SaveFolder(std::filesystem::path folder) : folder_(std::move(folder)) {}
    // Only a plain file of at most kLargestSave bytes is read.
    std::optional<std::string> read(const std::string& name) override;
    // A save as a recording carries it, read as read() does; a save there
    // that is refused (a link, a folder, too large) is named on `notes`,
    // with why the recording leaves it out.
    std::optional<std::string> readToRecord(const std::string& name, std::ostream& notes);
    // One whole save: begin, put the bytes, commit.
    engine::SaveOutcome write(const std::string& name, const std::string& bytes) override;
    const std::filesystem::path& folder() const { return folder_; }

    // A save under way. It writes a temporary file of its own beside the
    // target (created new, never through anything already at its name, so
    // two copies of the game saving at once never share one), flushes it to
    // the disk, renames it over the target and flushes the folder: the file
    // on disk is always one whole save, the old or the new. Dropped before
    // commit(), it removes its temporary file and leaves the old save.
    class PendingSave {
    public:
        PendingSave(PendingSave&& other) noexcept;
        PendingSave& operator=(PendingSave&&) = delete;
        ~PendingSave();
        bool put(const std::string& bytes);  // writes and flushes the temporary file
        engine::SaveOutcome commit();           // puts it in place of the target

    private:
        friend class SaveFolder;
        PendingSave(int fd, std::filesystem::path temporary, std::filesystem::path target);
        int fd_;
        std::filesystem::path temporary_, target_;
        bool written_ = false;
    };
    // Nothing when the folder cannot be made or written.
    std::optional<PendingSave> begin(const std::string& name);

private:
    std::filesystem::path pathOf(const std::string& name) const;
    void removeStaleTemporaries(const std::filesystem::path& target) const;
    std::filesystem::path folder_;
};

}  // namespace platform
