/*
 * Lists, in order, the folders where the installed data may live, and picks the first one that
 * holds a "pictures" folder. The same list names the places searched when none does.
 */
#include "platform/data_folder.h"

#include <string>
#include <system_error>
#include <vector>

#ifndef NORUFEN_INSTALL_DATA_DIR
#define NORUFEN_INSTALL_DATA_DIR ""
#endif

namespace platform {

namespace {

std::vector<std::filesystem::path> dataFolderCandidates() {
    std::error_code error;
    // If /proc/self/exe cannot be read, the two program-relative candidates are left out.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    std::vector<std::filesystem::path> candidates;
    if (!error) {
        candidates.push_back(program.parent_path() / "data");
        candidates.push_back(program.parent_path().parent_path() / "share" / "norufen");
    }
    // Added only when the build defined a non-empty install folder.
    if (*NORUFEN_INSTALL_DATA_DIR) candidates.emplace_back(NORUFEN_INSTALL_DATA_DIR);
    return candidates;
}

}  // namespace

std::filesystem::path findDataFolder() {
    std::error_code error;
    for (const auto& folder : dataFolderCandidates())
        if (std::filesystem::is_directory(folder / "pictures", error)) return folder;
    return {};
}

std::string dataFolderMissing() {
    std::string places;
    for (const auto& folder : dataFolderCandidates()) places += (places.empty() ? "" : "、") + folder.string();
    return "ゲームのデータ（絵と音楽）のフォルダーが見つかりません（探した場所：" + places + "）";
}

}  // namespace platform
