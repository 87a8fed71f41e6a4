// The MIDI device of the desktop game: the three multimedia commands the
// music controller sends, played by FluidSynth with the system's General
// MIDI SoundFont. Commands are queued to a worker thread, so opening a
// track never stalls the controller's tick; with no audio device or no
// SoundFont the game simply runs in silence.
#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

#include "app/platform.h"

namespace platform {

class FluidMidiDevice : public app::MidiDevice {
public:
    FluidMidiDevice(std::filesystem::path musicFolder, bool mute);
    ~FluidMidiDevice() override;
    void send(const std::string& command) override;

private:
    struct Synth;
    void run();
    void execute(const std::string& command);

    std::filesystem::path musicFolder_;
    bool mute_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::string> queue_;
    bool stopping_ = false;
    Synth* synth_ = nullptr;  // owned by the worker thread
    std::thread worker_;
};

// What "open NAME alias MIDI" names; empty for any other command.
std::string openedTrackName(const std::string& command);

}  // namespace platform
