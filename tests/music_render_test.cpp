// Every tune, rendered offline through the game's own synthesizer set-up,
// is real music of at least 90 seconds; a missing file is silence, no error.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "music/tracks.h"
#include "platform/data_folder.h"
#include "platform/fluidsynth/fluid_midi_device.h"
#include "platform/fluidsynth/synth_setup.h"

TEST(Tunes, EveryTrackIsAtLeastNinetySecondsOfSound) {
    const auto soundFont = platform::findSoundFont();
    ASSERT_TRUE(soundFont) << "no General MIDI SoundFont installed";
    const auto music = platform::findDataFolder() / "music";
    for (std::string_view track : music::kAllTracks) {
        const auto file = music / std::string(track);
        ASSERT_TRUE(std::filesystem::exists(file)) << file;
        const auto rendered = platform::renderTrack(file, *soundFont);
        ASSERT_TRUE(rendered) << track;
        EXPECT_GE(rendered->seconds, 90.0) << track;
        EXPECT_GT(rendered->rms, 0.01) << track;  // clearly not silence
        EXPECT_LT(rendered->peak, 1.0) << track;  // and not clipping
    }
}

TEST(Tunes, AMissingTrackIsSilentAndHarmless) {
    const auto soundFont = platform::findSoundFont();
    ASSERT_TRUE(soundFont);
    const auto rendered = platform::renderTrack("/nonexistent/nothing.mid", *soundFont);
    EXPECT_TRUE(!rendered || rendered->seconds == 0);

    // The live device takes any command, even for a file that is not there
    // or a name that tries to leave the music folder, and stays usable: it
    // settles (playing where there is sound, silent where there is none)
    // and shuts down without hanging.
    platform::FluidMidiDevice device(platform::findDataFolder() / "music", /*mute=*/false);
    device.start();
    const auto settled = device.waitUntilSettled();
    EXPECT_NE(settled, platform::FluidMidiDevice::State::Waiting);
    for (const char* command : {"close MIDI notify", "open ../../etc/passwd alias MIDI", "play MIDI notify",
                                "open nothing.mid alias MIDI", "play MIDI notify", "close MIDI notify", "nonsense",
                                "open gr5.mid alias MIDI", "play MIDI notify"})
        device.send(command);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(device.state(), settled);
}

TEST(MidiCommands, OpenNamesTheTrack) {
    EXPECT_EQ(platform::openedTrackName("open gr5.mid alias MIDI"), "gr5.mid");
    EXPECT_EQ(platform::openedTrackName("close MIDI notify"), "");
    EXPECT_EQ(platform::openedTrackName("open alias MIDI"), "");
}
