#include "platform/files/output_file.h"

#include <system_error>

#include "content/saving.h"
#include "engine/session/terminal_text.h"
#include "platform/files/plain_file.h"

namespace platform {

namespace {

namespace fs = std::filesystem;

// Whether the path is, or would become, one of the save files: the same
// file (a hard link too), or the same name in the same folder.
bool isASaveFile(const fs::path& path, const fs::path& saveFolder) {
    std::error_code error;
    for (const char* name : content::kSaveFileNames) {
        const fs::path save = saveFolder / name;
        if (fs::equivalent(path, save, error)) return true;
        std::error_code one, other;
        const fs::path a = fs::weakly_canonical(path, one), b = fs::weakly_canonical(save, other);
        if (!one && !other && a == b) return true;
    }
    return false;
}

}  // namespace

engine::Expected<void> checkOutputFile(const std::string& option, const fs::path& path,
                                       const std::optional<fs::path>& saveFolder) {
    const std::string named = option + " " + session::printable(path.string());
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (fs::exists(status) && !fs::is_regular_file(status))
        return engine::Unexpected(named + ": " + whatIsThere(path) + " cannot hold it; give a plain file");
    if (saveFolder && isASaveFile(path, *saveFolder))
        return engine::Unexpected(named + " is a save file of the game; it would be lost under the recording");
    return {};
}

}  // namespace platform
