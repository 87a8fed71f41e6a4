/*
 * Plays background MIDI tracks with FluidSynth on a worker thread, driven by text commands. send
 * queues each command under the mutex and wakes the worker. The worker alone builds the
 * synthesizer, takes commands in order and runs them. A track must be opened before play starts
 * it, and close or a new open stops it. When muted, no thread starts and every command is dropped.
 */
#include "platform/fluidsynth/fluid_midi_device.h"

#include <alsa/asoundlib.h>
#include <fluidsynth.h>

#include "platform/fluidsynth/synth_setup.h"

namespace platform {

// For "open theme.mid alias MIDI" this gives "theme.mid"; the size check demands at least one
// character between the two parts, and anything else gives an empty name.
std::string openedTrackName(const std::string& command) {
    static const std::string kOpen = "open ", kAlias = " alias MIDI";
    if (command.size() <= kOpen.size() + kAlias.size() || command.compare(0, kOpen.size(), kOpen) != 0 ||
        command.compare(command.size() - kAlias.size(), kAlias.size(), kAlias) != 0)
        return {};
    return command.substr(kOpen.size(), command.size() - kOpen.size() - kAlias.size());
}

struct FluidMidiDevice::Synth {
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    fluid_audio_driver_t* driver = nullptr;
    fluid_player_t* player = nullptr;
    std::filesystem::path opened;  // the file prepared by the last open

    // On a false return the objects made so far stay in the struct, and the destructor frees them.
    bool start() {
        const auto soundFont = findSoundFont();
        if (!soundFont) return false;
        settings = new_fluid_settings();
        configureSynth(settings);
        // Background music needs no low latency: larger audio periods wake
        // the sound thread far less often.
        fluid_settings_setint(settings, "audio.period-size", 1024);
        fluid_settings_setint(settings, "audio.periods", 4);
        synth = new_fluid_synth(settings);
        if (!synth || fluid_synth_sfload(synth, soundFont->c_str(), 1) == FLUID_FAILED) return false;
        driver = new_fluid_audio_driver(settings, synth);
        return driver != nullptr;
    }
    void closeTrack() {
        if (player) {
            fluid_player_stop(player);
            // Joining waits for the player's thread to end before the player is deleted; all
            // sounds off then silences notes still held on every channel.
            fluid_player_join(player);
            delete_fluid_player(player);
            player = nullptr;
        }
        if (synth) fluid_synth_all_sounds_off(synth, -1);
        opened.clear();
    }
    void play() {
        // Play with nothing opened, or while a track plays, does nothing; a failed start deletes
        // the player so a later play can retry.
        if (opened.empty() || player) return;
        player = new_fluid_player(synth);
        if (fluid_player_add(player, opened.c_str()) != FLUID_OK || fluid_player_play(player) != FLUID_OK) {
            delete_fluid_player(player);
            player = nullptr;
        }
    }
    ~Synth() {
        closeTrack();
        if (driver) delete_fluid_audio_driver(driver);
        if (synth) delete_fluid_synth(synth);
        if (settings) delete_fluid_settings(settings);
    }
};

FluidMidiDevice::FluidMidiDevice(std::filesystem::path musicFolder, bool mute)
    : musicFolder_(std::move(musicFolder)), mute_(mute) {
    if (!mute_) worker_ = std::thread([this] { run(); });
}

FluidMidiDevice::~FluidMidiDevice() {
    if (!worker_.joinable()) return;
    {
        std::lock_guard lock(mutex_);
        // Commands still queued are dropped: the worker checks stopping_ before taking the next
        // one.
        stopping_ = true;
    }
    wake_.notify_one();
    worker_.join();
}

void FluidMidiDevice::send(const std::string& command) {
    if (mute_) return;
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(command);
    }
    wake_.notify_one();
}

namespace {
// ALSA reports a missing sound card on standard error by itself; the game
// just plays in silence then.
void quietAlsa(const char*, int, const char*, int, const char*, ...) {}
}  // namespace

void FluidMidiDevice::run() {
    silenceSynthLog();
    snd_lib_error_set_handler(quietAlsa);
    auto synth = std::make_unique<Synth>();
    const bool ready = synth->start();
    // When the synthesizer fails, commands are still taken off the queue, just not run, so the
    // queue does not grow.
    if (ready) synth_ = synth.get();
    for (;;) {
        std::string command;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_) break;
            command = std::move(queue_.front());
            queue_.pop_front();
        }
        if (ready) execute(command);
    }
    synth_ = nullptr;
}

void FluidMidiDevice::execute(const std::string& command) {
    if (command == "close MIDI notify") {
        synth_->closeTrack();
    } else if (command == "play MIDI notify") {
        synth_->play();
    } else if (const std::string name = openedTrackName(command); !name.empty()) {
        // The current track stops before the new name is checked, so opening a missing file leaves
        // silence and nothing to play.
        synth_->closeTrack();
        // A bare file name, looked up in the music folder and nowhere else.
        const std::filesystem::path file = musicFolder_ / std::filesystem::path(name).filename();
        std::error_code error;
        if (std::filesystem::is_regular_file(file, error)) synth_->opened = file;
    }
}

}  // namespace platform
