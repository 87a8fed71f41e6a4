#include "platform/data_folder.h"

#include <system_error>
#include <vector>

#ifndef NORUFEN_INSTALL_DATA_DIR
#define NORUFEN_INSTALL_DATA_DIR ""
#endif

namespace platform {

std::filesystem::path findDataFolder() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    std::vector<std::filesystem::path> candidates;
    if (!error) {
        candidates.push_back(program.parent_path() / "data");
        candidates.push_back(program.parent_path().parent_path() / "share" / "norufen");
    }
    if (*NORUFEN_INSTALL_DATA_DIR) candidates.emplace_back(NORUFEN_INSTALL_DATA_DIR);
    for (const auto& folder : candidates)
        if (std::filesystem::is_directory(folder / "pictures", error)) return folder;
    return {};
}

}  // namespace platform
