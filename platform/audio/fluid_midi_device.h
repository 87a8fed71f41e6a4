// The MIDI device of the desktop game: the three commands the music
// controller sends, played by the synthesizer module (see
// synth_module.h). Nothing of it is loaded until start(), which the desktop
// calls once its first frame is on screen; commands sent before then wait
// in order. Commands are run by a worker thread, so opening a track never
// stalls the controller's tick. With no module, no audio output or no
// SoundFont the module is let go and the game simply runs in silence.
#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform.h"

namespace platform {

class FluidMidiDevice : public engine::MidiDevice {
public:
    FluidMidiDevice(const FluidMidiDevice&) = delete;
    FluidMidiDevice& operator=(const FluidMidiDevice&) = delete;
    enum class State { Waiting, Playing, Silent };

    // module: the synthesizer module's file; by default the build tree's or
    // the installation's (see findModule).
    FluidMidiDevice(std::filesystem::path musicFolder, bool mute,
                    std::filesystem::path module = defaultSynthModule());
    ~FluidMidiDevice() override;
    void send(const engine::MidiCommand& command) override;

    // Loads the module and opens the output, on the worker thread.
    void start();
    // Waiting until start() has loaded the module or given up.
    State state();
    State waitUntilSettled();

    static std::filesystem::path defaultSynthModule();

private:
    struct Module;
    void run();
    void execute(Module& module, const engine::MidiCommand& command);
    void settle(State state);

    std::filesystem::path musicFolder_, modulePath_;
    bool mute_;
    std::mutex mutex_;
    std::condition_variable wake_, settled_;
    std::deque<engine::MidiCommand> queue_;
    bool stopping_ = false;
    State state_ = State::Waiting;
    std::thread worker_;
};

// The file a track opens: its name's file name in the music folder, if a
// plain file is there.
std::optional<std::filesystem::path> trackFile(const std::filesystem::path& musicFolder, const std::string& track);

// What is wrong with a music folder the player named, in a line for
// standard error (no such folder, or tracks missing from it); empty when
// every track is there. The game plays on all the same.
std::string musicFolderProblem(const std::filesystem::path& musicFolder, const std::vector<std::string>& tracks);

}  // namespace platform
