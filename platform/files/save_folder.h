// The save files as plain files in one folder: by default the per-user data
// folder ($XDG_DATA_HOME/norufen, else ~/.local/share/norufen).
#pragma once

#include <filesystem>

#include "app/platform.h"

namespace platform {

std::filesystem::path defaultSaveFolder();

class SaveFolder : public app::SaveFiles {
public:
    explicit SaveFolder(std::filesystem::path folder) : folder_(std::move(folder)) {}
    std::optional<std::string> read(const std::string& name) override;
    // Writes a temporary file beside the target and renames it over the
    // target, so a crash never leaves half a save.
    bool write(const std::string& name, const std::string& bytes) override;
    const std::filesystem::path& folder() const { return folder_; }

private:
    std::filesystem::path pathOf(const std::string& name) const;
    std::filesystem::path folder_;
};

}  // namespace platform
