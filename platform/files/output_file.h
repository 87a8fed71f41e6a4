// A file the program is asked to write (a recording, the screens' dumps),
// checked before it is opened: a plain file, or nothing yet. A folder, a
// FIFO or a device at its name would fail or hang the writing, and a save
// file of the game would be lost under it; both are refused.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/expected.h"

namespace platform {

// Nothing, or why `path` (given as `option`, "--record") cannot be written;
// `saveFolder` is the save folder in use, if there is one.
engine::Expected<void> checkOutputFile(const std::string& option, const std::filesystem::path& path,
                                       const std::optional<std::filesystem::path>& saveFolder);

}  // namespace platform
