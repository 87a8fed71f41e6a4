// The synthesizer module: FluidSynth with the game's set-up, playing one
// MIDI file at a time on the default audio output.
#include "platform/fluidsynth/synth_module.h"

#include <alsa/asoundlib.h>
#include <fluidsynth.h>

#include "platform/fluidsynth/synth_setup.h"

namespace {

// ALSA reports a missing sound card on standard error by itself; the game
// just plays in silence then.
void quietAlsa(const char*, int, const char*, int, const char*, ...) {}

struct Synth {
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    fluid_audio_driver_t* driver = nullptr;
    fluid_player_t* player = nullptr;

    bool start() {
        const auto soundFont = platform::findSoundFont();
        if (!soundFont) return false;
        settings = new_fluid_settings();
        if (!settings) return false;
        platform::configureSynth(settings);
        // Background music needs no low latency: larger audio periods wake
        // the sound thread far less often.
        fluid_settings_setint(settings, "audio.period-size", 1024);
        fluid_settings_setint(settings, "audio.periods", 4);
        synth = new_fluid_synth(settings);
        if (!synth) return false;
        // The output first: without one, the SoundFont is never read.
        driver = new_fluid_audio_driver(settings, synth);
        return driver && fluid_synth_sfload(synth, soundFont->c_str(), 1) != FLUID_FAILED;
    }
    void stop() {
        if (player) {
            fluid_player_stop(player);
            fluid_player_join(player);
            delete_fluid_player(player);
            player = nullptr;
        }
        if (synth) fluid_synth_all_sounds_off(synth, -1);
    }
    bool play(const char* midiFile) {
        stop();
        player = new_fluid_player(synth);
        if (player && fluid_player_add(player, midiFile) == FLUID_OK && fluid_player_play(player) == FLUID_OK)
            return true;
        if (player) delete_fluid_player(player);
        player = nullptr;
        return false;
    }
    ~Synth() {
        stop();
        if (driver) delete_fluid_audio_driver(driver);
        if (synth) delete_fluid_synth(synth);
        if (settings) delete_fluid_settings(settings);
    }
};

void* openSynth() {
    platform::silenceSynthLog();
    snd_lib_error_set_handler(quietAlsa);
    auto* synth = new Synth;
    if (synth->start()) return synth;
    delete synth;
    return nullptr;
}

bool playFile(void* synth, const char* midiFile) { return static_cast<Synth*>(synth)->play(midiFile); }
void stopPlaying(void* synth) { static_cast<Synth*>(synth)->stop(); }
void closeSynth(void* synth) { delete static_cast<Synth*>(synth); }

}  // namespace

extern "C" __attribute__((visibility("default"))) const NorufenSynthModule* norufen_synth_module() {
    static const NorufenSynthModule module{platform::kSynthModuleVersion, openSynth, playFile, stopPlaying,
                                           closeSynth};
    return &module;
}
