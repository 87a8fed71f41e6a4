// Whether the machine has anything that could play the music through ALSA
// when no PulseAudio server answers (platform/audio/sound_server.h asks
// that): a sound card, or a PipeWire or JACK server behind ALSA's own
// plugins. Asked before the synthesizer module is loaded, so that a machine
// without sound never pays for the sound libraries.
#pragma once

#include <filesystem>

namespace platform {

struct SoundPlaces {
    std::filesystem::path devices = "/dev/snd";          // ALSA: pcmC0D0p, ...
    std::filesystem::path runtime;                      // the user's runtime folder: pipewire-0, jack*
    std::filesystem::path sharedMemory = "/dev/shm";    // JACK's jack*
    bool serverNamed = false;                           // JACK_DEFAULT_SERVER is set
};

// The places of this process: /dev/snd, $XDG_RUNTIME_DIR (or /run/user/UID).
SoundPlaces thisMachinesSoundPlaces();

// True when a playback device or a PipeWire or JACK server may be there.
// A false "yes" only costs loading the module for nothing.
bool soundOutputMayExist(const SoundPlaces& places);

}  // namespace platform
