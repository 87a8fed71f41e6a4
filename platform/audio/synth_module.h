// The synthesizer as a module the desktop game opens at run time, after its
// first frame and only when music is on, so that the program itself links
// neither FluidSynth nor the sound libraries behind it. The module exports
// one C function; everything else goes through the table it returns.
#pragma once

extern "C" {

struct NorufenSynthModule {
    int version;  // kSynthModuleVersion of the module's build
    // Opens the audio output first and loads the system's General MIDI
    // SoundFont only when that worked; null when either fails (nothing is
    // kept then), with the reason (a NorufenSynthFailure) in *failure.
    // The output is the PulseAudio server named (one that answered, as the
    // client library names it), else ALSA's default when it is null.
    void* (*open)(const char* soundServer, int* failure);
    // Stops what plays and plays the MIDI file once; false if it cannot.
    bool (*play)(void* synth, const char* midiFile);
    void (*stop)(void* synth);  // stops the track and every sounding note
    void (*close)(void* synth);
};

enum NorufenSynthFailure { kSynthNoSoundFont = 1, kSynthBadSoundFont = 2, kSynthNoAudioOutput = 3 };

const NorufenSynthModule* norufen_synth_module();
}

namespace platform {
inline constexpr int kSynthModuleVersion = 3;
inline constexpr const char* kSynthModuleSymbol = "norufen_synth_module";
inline constexpr const char* kSynthModuleFile = "norufen_synth.so";
}  // namespace platform
