/*
 * Guesses from the filesystem and environment whether ALSA could reach an output: a named JACK
 * server, a playback device node, a PipeWire socket, or a JACK entry in shared memory or the
 * runtime folder. Every check swallows errors and reads them as absent.
 */
#include "platform/audio/sound_output.h"

#include <unistd.h>

#include <cstdlib>
#include <string>
#include <system_error>

namespace platform {
namespace {

bool present(const std::filesystem::path& path) {
    std::error_code error;
    return !path.empty() && std::filesystem::exists(path, error);
}

bool anyEntry(const std::filesystem::path& folder, bool (*matches)(const std::string&)) {
    std::error_code error;
    std::filesystem::directory_iterator it(folder, error), end;
    // An unreadable or missing folder ends the loop at once and counts as no entry.
    for (; !error && it != end; it.increment(error))
        if (matches(it->path().filename().string())) return true;
    return false;
}

// Playback nodes start with pcmC and end in p; e.g. pcmC0D0p matches, while the capture node
// pcmC0D0c does not.
bool isPlaybackDevice(const std::string& name) { return name.rfind("pcmC", 0) == 0 && name.back() == 'p'; }
bool isJackServer(const std::string& name) { return name.rfind("jack", 0) == 0; }

}  // namespace

SoundPlaces thisMachinesSoundPlaces() {
    SoundPlaces places;
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime)
        places.runtime = runtime;
    else
        places.runtime = "/run/user/" + std::to_string(getuid());
    places.serverNamed = std::getenv("JACK_DEFAULT_SERVER") != nullptr;
    return places;
}

bool soundOutputMayExist(const SoundPlaces& places) {
    if (places.serverNamed) return true;
    if (anyEntry(places.devices, isPlaybackDevice)) return true;
    return present(places.runtime / "pipewire-0") || anyEntry(places.sharedMemory, isJackServer) ||
           anyEntry(places.runtime, isJackServer);
}

}  // namespace platform
