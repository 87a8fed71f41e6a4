// A music folder named with --music-dir that is not there, or lacks the
// game's tracks, is said once on standard error; the game plays on, in
// silence where a track is missing, and shows no box.
#pragma once

#include <filesystem>
#include <optional>

namespace platform {

void sayIfTheNamedMusicFolderIsWrong(const std::optional<std::filesystem::path>& named, bool mute);

}  // namespace platform
