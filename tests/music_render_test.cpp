// Every tune, rendered offline through the game's own synthesizer set-up,
// is real music of at least 90 seconds; a missing file is silence, no error.
#include <fluidsynth.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "game/music/tracks.h"
#include "platform/audio/fade_out.h"
#include "platform/audio/fluid_midi_device.h"
#include "platform/audio/synth_setup.h"
#include "platform/files/data_folder.h"
#include "support/replay_process.h"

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
        const char* track;
        std::optional<std::string> opens;  // the file name in the folder
    } cases[] = {
        {"gr5.mid", "gr5.mid"},
        {"../music/gr5.mid", "gr5.mid"},
        {"../../etc/passwd", std::nullopt},
        {"/etc/passwd", std::nullopt},
        {"nothing.mid", std::nullopt},
        {".", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto file = platform::trackFile(music.path, c.track);
        EXPECT_EQ(file.has_value(), c.opens.has_value()) << c.track;
        if (file && c.opens) {
            EXPECT_EQ(*file, std::filesystem::path(music.path) / *c.opens) << c.track;
        }
    }

    // The live device takes any command and shuts down without hanging,
    // whether it plays (where there is sound) or stays silent.
    {
        platform::FluidMidiDevice device(music.path, /*mute=*/false);
        device.start();
        EXPECT_NE(device.waitUntilSettled(), platform::FluidMidiDevice::State::Waiting);
        using engine::CloseTrack, engine::OpenTrack, engine::PlayTrack;
        for (const engine::MidiCommand& command :
             {engine::MidiCommand(CloseTrack{}), engine::MidiCommand(OpenTrack{"../../etc/passwd"}),
              engine::MidiCommand(PlayTrack{}), engine::MidiCommand(OpenTrack{"nothing.mid"}),
              engine::MidiCommand(PlayTrack{}), engine::MidiCommand(CloseTrack{}), engine::MidiCommand(PlayTrack{}),
              engine::MidiCommand(OpenTrack{"gr5.mid"}), engine::MidiCommand(PlayTrack{})})
            device.send(command);
    }
}

// The title tune through the game's synthesizer set-up and the fade, as
// the audio thread renders it, a block at a time.
class FadedTune {
public:
    static constexpr int kBlock = 64;
    explicit FadedTune(const std::filesystem::path& soundFont) {
        platform::silenceSynthLog();
        settings_ = new_fluid_settings();
        platform::configureSynth(settings_);
        fluid_settings_setstr(settings_, "player.timing-source", "sample");
        synth_ = new_fluid_synth(settings_);
        loaded_ = fluid_synth_sfload(synth_, soundFont.c_str(), 1) != FLUID_FAILED;
        player_ = new_fluid_player(synth_);
        const auto tune = platform::findDataFolder() / "music" / "gr5.mid";
        loaded_ = loaded_ && fluid_player_add(player_, tune.c_str()) == FLUID_OK && fluid_player_play(player_) == FLUID_OK;
    }
    ~FadedTune() {
        if (player_) delete_fluid_player(player_);
        delete_fluid_synth(synth_);
        delete_fluid_settings(settings_);
    }
    bool loaded() const { return loaded_; }

    // Renders a block; returns its largest step between two samples (the
    // first measured from the last of the block before).
    double renderBlock() {
        std::fill(std::begin(left_), std::end(left_), 0.0f);
        std::fill(std::begin(right_), std::end(right_), 0.0f);
        float* out[2] = {left_, right_};
        fluid_synth_process(synth_, kBlock, 2, out, 2, out);
        fade.apply(kBlock, 2, out);
        double step = 0;
        for (int i = 0; i < kBlock; ++i) {
            step = std::max({step, std::fabs(double(left_[i]) - last_[0]), std::fabs(double(right_[i]) - last_[1])});
            last_[0] = left_[i], last_[1] = right_[i];
        }
        return step;
    }
    double lastLevel() const { return std::max(std::fabs(last_[0]), std::fabs(last_[1])); }
    // What the module does once the fade is silent.
    void quieten() {
        fluid_player_stop(player_);
        renderBlock();  // the player, timed by the samples, stops on the next block (still silent)
        fluid_player_join(player_);
        delete_fluid_player(player_);
        player_ = nullptr;
        fluid_synth_all_sounds_off(synth_, -1);
        fade.reset();
    }

    platform::FadeOut fade;

private:
    fluid_settings_t* settings_;
    fluid_synth_t* synth_;
    fluid_player_t* player_;
    bool loaded_ = false;
    float left_[kBlock], right_[kBlock];
    double last_[2] = {0, 0};
};

TEST(Tunes, AStopFadesOutWithoutAClick) {
    const auto soundFont = platform::findSoundFont();
    ASSERT_TRUE(soundFont);
    FadedTune tune(*soundFont);
    ASSERT_TRUE(tune.loaded());
    // Two seconds of the tune, then on to a moment where cutting the sound
    // off would be a step larger than any the music made so far.
    double musicStep = 0;
    int blocks = 0;
    for (; blocks < 2 * 44100 / FadedTune::kBlock; ++blocks) musicStep = std::max(musicStep, tune.renderBlock());
    for (; tune.lastLevel() <= musicStep && blocks < 60 * 44100 / FadedTune::kBlock; ++blocks)
        musicStep = std::max(musicStep, tune.renderBlock());
    ASSERT_GT(tune.lastLevel(), musicStep) << "no moment where a cut would click";

    tune.fade.fadeOut();
    double stopStep = 0;
    int fadeBlocks = 0;
    for (; !tune.fade.silent() && fadeBlocks < 100; ++fadeBlocks) stopStep = std::max(stopStep, tune.renderBlock());
    EXPECT_LE(fadeBlocks * FadedTune::kBlock, platform::FadeOut::kFrames + FadedTune::kBlock) << "the stop is prompt";
    EXPECT_EQ(tune.lastLevel(), 0.0);
    // Quietened, the level comes back for the next tune; what still dies
    // away in the synthesizer comes back with it, gently.
    tune.quieten();
    for (int i = 0; i < 100; ++i) stopStep = std::max(stopStep, tune.renderBlock());
    EXPECT_LE(stopStep, musicStep);
}
