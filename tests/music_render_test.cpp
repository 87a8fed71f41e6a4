// Every tune, rendered offline through the game's own synthesizer set-up,
// is real music of at least 90 seconds; a missing file is silence, no error.
#include <gtest/gtest.h>

#include "support/replay_process.h"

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

    // A track is looked up by its bare name in the music folder and nowhere
    // else: a name that tries to leave it opens nothing.
    const testing_support::TemporaryFolder music;
    std::filesystem::copy_file(platform::findDataFolder() / "music" / "gr5.mid", music.path + "/gr5.mid");
    const struct {
        const char* command;
        std::optional<std::string> opens;  // the file name in the folder
    } cases[] = {
        {"open gr5.mid alias MIDI", "gr5.mid"},
        {"open ../music/gr5.mid alias MIDI", "gr5.mid"},
        {"open ../../etc/passwd alias MIDI", std::nullopt},
        {"open /etc/passwd alias MIDI", std::nullopt},
        {"open nothing.mid alias MIDI", std::nullopt},
        {"open . alias MIDI", std::nullopt},
        {"play MIDI notify", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto file = platform::trackFile(music.path, c.command);
        EXPECT_EQ(file.has_value(), c.opens.has_value()) << c.command;
        if (file && c.opens) {
            EXPECT_EQ(*file, std::filesystem::path(music.path) / *c.opens) << c.command;
        }
    }

    // The live device takes any command and shuts down without hanging,
    // whether it plays (where there is sound) or stays silent.
    {
        platform::FluidMidiDevice device(music.path, /*mute=*/false);
        device.start();
        EXPECT_NE(device.waitUntilSettled(), platform::FluidMidiDevice::State::Waiting);
        for (const char* command : {"close MIDI notify", "open ../../etc/passwd alias MIDI", "play MIDI notify",
                                    "open nothing.mid alias MIDI", "play MIDI notify", "close MIDI notify",
                                    "nonsense", "open gr5.mid alias MIDI", "play MIDI notify"})
            device.send(command);
    }
}

TEST(MidiCommands, OpenNamesTheTrack) {
    EXPECT_EQ(platform::openedTrackName("open gr5.mid alias MIDI"), "gr5.mid");
    EXPECT_EQ(platform::openedTrackName("close MIDI notify"), "");
    EXPECT_EQ(platform::openedTrackName("open alias MIDI"), "");
}
