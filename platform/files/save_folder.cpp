#include "platform/files/save_folder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

namespace platform {

std::filesystem::path defaultSaveFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "norufen";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "norufen";
    return std::filesystem::current_path() / "norufen-saves";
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
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            out.close();
            std::filesystem::remove(temporary, error);
            return false;
        }
    }
    std::filesystem::rename(temporary, target, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

}  // namespace platform
