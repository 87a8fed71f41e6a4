/*
 * Plays the music controller's MIDI commands through a synthesizer module loaded at run time on
 * one worker thread. start() launches the worker, which loads the module and settles the state as
 * Playing or Silent; waitUntilSettled blocks on that. send() queues commands under the mutex and
 * wakes the worker, which runs them in order. The destructor sets stopping_ and joins the worker.
 * The file also checks a music folder for its tracks.
 */
#include "platform/audio/fluid_midi_device.h"

#include <dlfcn.h>

#include <cstdio>

#include "content/texts.h"
#include "platform/audio/sound_output.h"
#include "platform/audio/sound_server.h"
#include "platform/audio/synth_module.h"
#include "platform/files/data_folder.h"

namespace platform {

std::optional<std::filesystem::path> trackFile(const std::filesystem::path& musicFolder, const std::string& track) {
    // A bare file name, looked up in the music folder and nowhere else.
    const std::filesystem::path file = musicFolder / std::filesystem::path(track).filename();
    std::error_code error;
    // Any filesystem error counts as no file, reported through the error_code rather than an
    // exception.
    if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
    return file;
}

std::string musicFolderProblem(const std::filesystem::path& musicFolder, const std::vector<std::string>& tracks) {
    std::error_code error;
    if (!std::filesystem::is_directory(musicFolder, error))
        return content::fill(text::platform_music_folder_missing, {{"folder", musicFolder.string()}});
    std::vector<std::string> missing;
    for (const std::string& track : tracks)
        if (!std::filesystem::is_regular_file(musicFolder / track, error)) missing.push_back(track);
    if (missing.empty()) return {};
    // With every track missing only the first is named; e.g. tracks a, b, c all absent name a,
    // while only b and c absent lists b and c joined by the separator.
    if (missing.size() == tracks.size())
        return content::fill(text::platform_music_tracks_missing, {{"folder", musicFolder.string()}, {"track", tracks.front()}});
    std::string named;
    const std::string_view separator = content::words(text::platform_music_track_separator);
    for (const std::string& track : missing) {
        if (!named.empty()) named += separator;
        named += track;
    }
    return content::fill(text::platform_music_some_tracks_missing, {{"folder", musicFolder.string()}, {"tracks", named}});
}

// The loaded module and its open synthesizer; let go as a whole, once:
// it cannot be copied.
struct FluidMidiDevice::Module {
    Module() = default;
    Module(const Module&) = delete;
    Module& operator=(const Module&) = delete;

    void* library = nullptr;
    const NorufenSynthModule* api = nullptr;
    void* synth = nullptr;
    std::filesystem::path opened;  // the file prepared by the last open
    bool playing = false;          // a play since that open

    // Empty when the synthesizer is ready; else why there is no music.
    // soundServer: the PulseAudio server that answered, else ALSA.
    std::string load(const std::filesystem::path& file, const std::optional<std::string>& soundServer) {
        const std::string unusable = content::fill(text::platform_sound_module_unusable, {{"file", file.string()}});
        // RTLD_NOW resolves every symbol at once, so a module whose libraries are missing fails
        // here rather than mid-play.
        library = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!library) return unusable;
        auto entry = reinterpret_cast<const NorufenSynthModule* (*)()>(dlsym(library, kSynthModuleSymbol));
        api = entry ? entry() : nullptr;
        // A table of another version is refused as unusable; the destructor still closes the
        // library, as synth stays null.
        if (!api || api->version != kSynthModuleVersion) return unusable;
        int failure = 0;
        synth = api->open(soundServer ? soundServer->c_str() : nullptr, &failure);
        if (synth) return {};
        switch (failure) {
            case kSynthNoSoundFont: return content::wordsCopy(text::platform_sound_no_soundfont);
            case kSynthBadSoundFont: return content::wordsCopy(text::platform_sound_bad_soundfont);
            default: return content::wordsCopy(text::platform_sound_output_unopened);
        }
    }
    ~Module() {
        // The synthesizer is closed before the library holding its code is unloaded.
        if (synth) api->close(synth);
        if (library) dlclose(library);
    }
};

std::filesystem::path FluidMidiDevice::defaultSynthModule() { return findModule(kSynthModuleFile); }

FluidMidiDevice::FluidMidiDevice(std::filesystem::path musicFolder, bool mute, std::filesystem::path module)
    : musicFolder_(std::move(musicFolder)), modulePath_(std::move(module)), mute_(mute) {
    // Muted, the device starts settled as Silent, so start() never launches the worker and send()
    // drops every command.
    if (mute_) state_ = State::Silent;
}

FluidMidiDevice::~FluidMidiDevice() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    // The worker wakes on stopping_, leaves commands still queued unrun, and destroys its module
    // on return.
    if (worker_.joinable()) worker_.join();
}

void FluidMidiDevice::start() {
    std::lock_guard lock(mutex_);
    // Launches only once, and never when muted.
    if (state_ != State::Waiting || worker_.joinable()) return;
    worker_ = std::thread([this] { run(); });
}

void FluidMidiDevice::send(const engine::MidiCommand& command) {
    {
        std::lock_guard lock(mutex_);
        if (state_ == State::Silent) return;
        queue_.push_back(command);
    }
    wake_.notify_one();
}

FluidMidiDevice::State FluidMidiDevice::state() {
    std::lock_guard lock(mutex_);
    return state_;
}

FluidMidiDevice::State FluidMidiDevice::waitUntilSettled() {
    std::unique_lock lock(mutex_);
    // Also returns when no worker exists, so a caller waiting before start() is not blocked
    // forever.
    settled_.wait(lock, [this] { return state_ != State::Waiting || !worker_.joinable(); });
    return state_;
}

void FluidMidiDevice::settle(State state) {
    {
        std::lock_guard lock(mutex_);
        state_ = state;
        // Commands queued before giving up are dropped, since none can ever play.
        if (state == State::Silent) queue_.clear();
    }
    settled_.notify_all();
}

void FluidMidiDevice::run() {
    auto module = std::make_unique<Module>();
    // Asked here, on the music's own thread, so that the first frame never
    // waits for a sound server.
    const std::optional<std::string> server = answeringSoundServer();
    // The module is loaded only if a PulseAudio server answered or ALSA may have an output;
    // otherwise the reason is that there is no output.
    const std::string why = server || soundOutputMayExist(thisMachinesSoundPlaces())
                                ? module->load(modulePath_, server)
                                : content::wordsCopy(text::platform_sound_no_output);
    if (!why.empty()) {
        module.reset();  // nothing can play: let the synthesizer go at once
        // Said once, in one line, and the game plays on.
        std::fputs((content::fill(text::platform_sound_silent, {{"why", why}}) + "\n").c_str(), stderr);
        settle(State::Silent);
        return;
    }
    // Commands sent before start() are still queued and run from here in order.
    settle(State::Playing);
    for (;;) {
        engine::MidiCommand command;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_) break;
            command = std::move(queue_.front());
            queue_.pop_front();
        }
        // The command runs outside the lock, so send() never waits for a track to open.
        execute(*module, command);
    }
}

void FluidMidiDevice::execute(Module& module, const engine::MidiCommand& command) {
    if (std::holds_alternative<engine::PlayTrack>(command)) {
        // A play needs a prepared track and does nothing while one plays; e.g. OpenTrack,
        // PlayTrack, PlayTrack starts the file once.
        if (module.opened.empty() || module.playing) return;
        module.playing = module.api->play(module.synth, module.opened.c_str());
        return;
    }
    // A close, or an open: whatever played stops first.
    module.api->stop(module.synth);
    module.opened.clear();
    module.playing = false;
    // A track whose file is not in the music folder leaves nothing opened, so the next play is
    // ignored.
    if (const auto* open = std::get_if<engine::OpenTrack>(&command))
        if (const auto found = trackFile(musicFolder_, open->file)) module.opened = *found;
}

}  // namespace platform
