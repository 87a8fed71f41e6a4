// The synthesizer module: FluidSynth with the game's set-up, playing one
// MIDI file at a time on the default audio output.
#include "platform/audio/synth_module.h"

#include <alsa/asoundlib.h>
#include <fluidsynth.h>

#include <chrono>
#include <thread>

#include "platform/audio/fade_out.h"
#include "platform/audio/synth_setup.h"

namespace {

// ALSA reports a missing sound card on standard error by itself; the game
// just plays in silence then.
void quietAlsa(const char*, int, const char*, int, const char*, ...) {}

// How long a stop waits for the fade to reach silence: the fade itself and
// an audio period or two.
constexpr std::chrono::milliseconds kLongestFade{250};

struct Synth {
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    fluid_audio_driver_t* driver = nullptr;
    fluid_player_t* player = nullptr;
    platform::FadeOut fade;

    // The audio thread: the synthesizer's sound, effects mixed in, through
    // the fade.
    static int render(void* data, int frames, int effectChannels, float* effects[], int channels, float* out[]) {
        auto* self = static_cast<Synth*>(data);
        const int status = effectChannels == 0
                               ? fluid_synth_process(self->synth, frames, channels, out, channels, out)
                               : fluid_synth_process(self->synth, frames, effectChannels, effects, channels, out);
        self->fade.apply(frames, channels, out);
        return status;
    }

    bool start(const char* soundServer, int& failure) {
        const auto soundFont = platform::findSoundFont();
        failure = kSynthNoSoundFont;
        if (!soundFont) return false;
        failure = kSynthNoAudioOutput;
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
        // The sound server that answered is spoken to directly, else ALSA.
        if (soundServer && *soundServer) {
            fluid_settings_setstr(settings, "audio.driver", "pulseaudio");
            fluid_settings_setstr(settings, "audio.pulseaudio.server", soundServer);
            driver = new_fluid_audio_driver2(settings, render, this);
        }
        if (!driver) {
            fluid_settings_setstr(settings, "audio.driver", "alsa");
            driver = new_fluid_audio_driver2(settings, render, this);
        }
        if (!driver) return false;
        failure = kSynthBadSoundFont;
        return fluid_synth_sfload(synth, soundFont->c_str(), 1) != FLUID_FAILED;
    }
    // Fades out what sounds, then stops the track and quietens the
    // synthesizer while the output is silent, and lets the level back up
    // for what plays next.
    void stop() {
        silence();
        fade.reset();
    }
    void silence() {
        if (driver) {
            fade.fadeOut();
            fade.waitUntilSilent(kLongestFade);
        }
        if (player) {
            fluid_player_stop(player);
            fluid_player_join(player);
            delete_fluid_player(player);
            player = nullptr;
        }
        if (synth) {
            fluid_synth_all_sounds_off(synth, -1);
        }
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
    // What the output holds before it reaches the speakers: its periods.
    std::chrono::milliseconds outputLatency() const {
        int periodSize = 0, periods = 0;
        double rate = 0;
        fluid_settings_getint(settings, "audio.period-size", &periodSize);
        fluid_settings_getint(settings, "audio.periods", &periods);
        fluid_settings_getnum(settings, "synth.sample-rate", &rate);
        if (rate <= 0) return {};
        return std::chrono::milliseconds(static_cast<long>(1000.0 * periodSize * periods / rate) + 1);
    }

    ~Synth() {
        silence();
        // Closing the output throws away what it still holds: the fade,
        // rendered last, is heard first.
        if (driver) std::this_thread::sleep_for(outputLatency());
        if (driver) delete_fluid_audio_driver(driver);
        if (synth) delete_fluid_synth(synth);
        if (settings) delete_fluid_settings(settings);
    }
};

void* openSynth(const char* soundServer, int* failure) {
    platform::silenceSynthLog();
    snd_lib_error_set_handler(quietAlsa);
    auto* synth = new Synth;
    if (synth->start(soundServer, *failure)) return synth;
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
