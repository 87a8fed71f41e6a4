// Music on a machine that may have no sound: the synthesizer module is
// loaded only where something could play it, and whatever is missing
// (sound, the module itself) means silence, never a failure.
#include "platform/audio/sound_output.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/audio/fluid_midi_device.h"
#include "platform/audio/sound_server.h"
#include "platform/files/data_folder.h"
#include "support/replay_process.h"

namespace fs = std::filesystem;

// Without a PulseAudio server that answers (asked of its client library),
// only what ALSA can reach counts: a socket file of a server that does not
// answer is no sound.
TEST(SoundOutput, OnlyPlaybackDevicesAndAlsaReachableServersCount) {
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
        {"run/pulse/native", false, false},
        {"run/pipewire-0", false, true},
        {"shm/jack_default_0_0", false, true},
        {"run/jack_default_0", false, true},
        {"", true, true},
    };
    for (const Case& c : cases) {
        fs::remove_all(root);
        for (const char* folder : {"snd", "run", "shm"}) fs::create_directories(root / folder);
        if (*c.file) {
            fs::create_directories((root / c.file).parent_path());
            std::ofstream(root / c.file) << "";
        }
        platform::SoundPlaces places{root / "snd", root / "run", root / "shm", c.serverNamed};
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
    EXPECT_EQ(said, platform::answeringSoundServer() || platform::soundOutputMayExist(platform::thisMachinesSoundPlaces())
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

// A server that takes the connection but never answers is given up on: the
// question has a deadline and says no server.
TEST(SoundServer, AServerThatNeverAnswersIsNoServer) {
    const testing_support::TemporaryFolder folder;
    const std::string path = folder.path + "/native";
    const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(path.size(), sizeof address.sun_path);
    std::copy(path.begin(), path.end(), address.sun_path);
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(listen(listener, 4), 0);
    const char* before = std::getenv("PULSE_SERVER");
    const std::string kept = before ? before : "";
    setenv("PULSE_SERVER", ("unix:" + path).c_str(), 1);
    EXPECT_EQ(platform::answeringSoundServer(std::chrono::milliseconds(200)), std::nullopt);
    setenv("PULSE_SERVER", (folder.path + "/nothing-here").c_str(), 1);
    EXPECT_EQ(platform::answeringSoundServer(std::chrono::milliseconds(200)), std::nullopt);
    if (before)
        setenv("PULSE_SERVER", kept.c_str(), 1);
    else
        unsetenv("PULSE_SERVER");
    close(listener);
}
