// Music on a machine that may have no sound: the synthesizer module is
// loaded only where something could play it, and whatever is missing
// (sound, the module itself) means silence, never a failure.
#include "platform/audio/sound_output.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/audio/fluid_midi_device.h"
#include "platform/files/data_folder.h"
#include "support/replay_process.h"

namespace fs = std::filesystem;

TEST(SoundOutput, OnlyPlaybackDevicesAndSoundServersCount) {
    const fs::path root = testing_support::temporaryFolder();
    struct Case {
        const char* file;  // made under the root; "" makes nothing
        bool serverNamed;
        bool expected;
    } cases[] = {
        {"", false, false},
        {"snd/controlC0", false, false},
        {"snd/pcmC0D0c", false, false},  // a microphone plays nothing
        {"snd/pcmC0D0p", false, true},
        {"run/pulse/native", false, true},
        {"run/pipewire-0", false, true},
        {"var/pulse/native", false, true},
        {"shm/jack_default_0_0", false, true},
        {"", true, true},
    };
    for (const Case& c : cases) {
        fs::remove_all(root);
        for (const char* folder : {"snd", "run", "var", "shm"}) fs::create_directories(root / folder);
        if (*c.file) {
            fs::create_directories((root / c.file).parent_path());
            std::ofstream(root / c.file) << "";
        }
        platform::SoundPlaces places{root / "snd", root / "run", root / "var", root / "shm", c.serverNamed};
        EXPECT_EQ(platform::soundOutputMayExist(places), c.expected) << c.file << " " << c.serverNamed;
    }
    fs::remove_all(root);
}

TEST(SynthModule, AMissingModuleIsSilence) {
    using State = platform::FluidMidiDevice::State;
    const auto music = platform::findDataFolder() / "music";
    testing::internal::CaptureStderr();
    platform::FluidMidiDevice missing(music, /*mute=*/false, "/nonexistent/norufen_synth.so");
    missing.send(engine::OpenTrack{"01NATSUNOKOMACHI.mid"});  // before start: waits
    EXPECT_EQ(missing.state(), State::Waiting);
    missing.start();
    EXPECT_EQ(missing.waitUntilSettled(), State::Silent);
    missing.send(engine::PlayTrack{});  // and after: dropped
    missing.send(engine::PlayTrack{});
    // Said once, in one line: why there is no music, and that the game goes on.
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said, platform::soundOutputMayExist(platform::thisMachinesSoundPlaces())
                        ? "norufen: シンセサイザーのモジュール /nonexistent/norufen_synth.so が使えないため、音楽なしで続けます\n"
                        : "norufen: 音声の出力先（サウンドカードやサウンドサーバー）が見つからないため、音楽なしで続けます\n");

    // The real module plays where there is sound and lets go where there is none.
    platform::FluidMidiDevice real(music, /*mute=*/false);
    real.start();
    const State settled = real.waitUntilSettled();
    EXPECT_TRUE(settled == State::Playing || settled == State::Silent);
    for (const engine::MidiCommand& command :
         {engine::MidiCommand(engine::OpenTrack{"01NATSUNOKOMACHI.mid"}), engine::MidiCommand(engine::PlayTrack{}),
          engine::MidiCommand(engine::CloseTrack{})})
        real.send(command);

    testing::internal::CaptureStderr();
    {
        platform::FluidMidiDevice muted(music, /*mute=*/true);
        muted.start();
        EXPECT_EQ(muted.state(), State::Silent);
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "the player asked for silence: nothing to say";
}
