// The save files as plain files in one folder: by default the per-user data
// folder ($XDG_DATA_HOME/norufen, else ~/.local/share/norufen).
#pragma once

#include <filesystem>
#include <optional>

#include "app/platform.h"

namespace platform {

// The per-user save folder from the environment; nothing when neither an
// absolute XDG_DATA_HOME nor HOME is set.
std::optional<std::filesystem::path> defaultSaveFolder();
std::optional<std::filesystem::path> saveFolderFrom(const char* xdgDataHome, const char* home);

class SaveFolder : public app::SaveFiles {
public:
    explicit SaveFolder(std::filesystem::path folder) : folder_(std::move(folder)) {}
    std::optional<std::string> read(const std::string& name) override;
    // Writes a temporary file beside the target, flushes it to the disk and
    // renames it over the target, then flushes the folder: a crash or a
    // power cut leaves the old save or the new one, never half a save.
    bool write(const std::string& name, const std::string& bytes) override;
    const std::filesystem::path& folder() const { return folder_; }

private:
    std::filesystem::path pathOf(const std::string& name) const;
    std::filesystem::path folder_;
};

}  // namespace platform
