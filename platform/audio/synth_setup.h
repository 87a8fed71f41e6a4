// The one FluidSynth set-up the game uses, both for playing live and for
// rendering a track offline (tests and the music tools).
#pragma once

#include <filesystem>
#include <optional>
#include <string>

typedef struct _fluid_hashtable_t fluid_settings_t;
typedef struct _fluid_synth_t fluid_synth_t;

namespace platform {

// The system's General MIDI SoundFont, or nothing when none is installed.
std::optional<std::filesystem::path> findSoundFont();

// Sample rate, polyphony, gain, reverb and chorus as the game plays them.
void configureSynth(fluid_settings_t* settings);

// Keeps FluidSynth quiet on standard error: a missing audio device or
// SoundFont means silence, not a stream of messages.
void silenceSynthLog();

struct RenderedTrack {
    double seconds = 0;  // until the last note's sound has died away
    double rms = 0;      // over the whole track, full scale 1.0
    double peak = 0;
};

// Plays a MIDI file through the game's synthesizer set-up as fast as it can
// and measures the result; optionally writes it as a 16-bit stereo WAV file.
// Empty when the SoundFont or the MIDI file cannot be loaded.
std::optional<RenderedTrack> renderTrack(const std::filesystem::path& midiFile,
                                         const std::filesystem::path& soundFont,
                                         const std::optional<std::filesystem::path>& wavFile = std::nullopt);

}  // namespace platform
