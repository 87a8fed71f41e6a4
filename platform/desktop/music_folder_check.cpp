#include "platform/desktop/music_folder_check.h"

#include <iostream>
#include <string>
#include <vector>

#include "game/music/tracks.h"
#include "platform/audio/fluid_midi_device.h"

namespace platform {

void sayIfTheNamedMusicFolderIsWrong(const std::optional<std::filesystem::path>& named, bool mute) {
    if (!named || mute) return;  // the data folder's music is checked with the data; muted, none plays
    const std::vector<std::string> tracks(std::begin(music::kAllTracks), std::end(music::kAllTracks));
    if (const std::string problem = musicFolderProblem(*named, tracks); !problem.empty()) std::cerr << problem << "\n";
}

}  // namespace platform
