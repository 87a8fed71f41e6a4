/*
 * Holds the FluidSynth set-up shared by live play and offline rendering: finding a General MIDI
 * SoundFont, the synthesizer settings and a muted log. renderTrack builds its own settings,
 * synthesizer and player, renders the MIDI file block by block until it ends and goes quiet,
 * measures length, RMS and peak, and can write the audible part as a 16-bit stereo WAV.
 */
#include "platform/audio/synth_setup.h"

#include <fluidsynth.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <vector>

namespace platform {

namespace {
constexpr double kSampleRate = 44100.0;
}

std::optional<std::filesystem::path> findSoundFont() {
    // The first existing regular file wins, in this order.
    for (const char* candidate : {"/usr/share/sounds/sf2/default-GM.sf2", "/usr/share/sounds/sf2/TimGM6mb.sf2",
                                  "/usr/share/sounds/sf2/FluidR3_GM.sf2", "/usr/share/soundfonts/default.sf2"}) {
        std::error_code error;
        if (std::filesystem::is_regular_file(candidate, error)) return std::filesystem::path(candidate);
    }
    return std::nullopt;
}

void configureSynth(fluid_settings_t* settings) {
    // The same rate fills the WAV header and converts rendered frames to seconds, so both stay
    // matched.
    fluid_settings_setnum(settings, "synth.sample-rate", kSampleRate);
    fluid_settings_setnum(settings, "synth.gain", 0.6);
    fluid_settings_setint(settings, "synth.polyphony", 128);
    fluid_settings_setint(settings, "synth.reverb.active", 1);
    fluid_settings_setint(settings, "synth.chorus.active", 1);
    fluid_settings_setint(settings, "synth.lock-memory", 0);
}

void silenceSynthLog() {
    for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
        fluid_set_log_function(level, nullptr, nullptr);
}

namespace {

void writeWav(const std::filesystem::path& file, const std::vector<float>& stereo) {
    std::ofstream out(file, std::ios::binary);
    auto put32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto put16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    // Two bytes per 16-bit sample; e.g. one second of stereo is 88200 floats and 176400 bytes.
    const std::uint32_t bytes = static_cast<std::uint32_t>(stereo.size() * 2);
    out.write("RIFF", 4);
    put32(36 + bytes);
    out.write("WAVEfmt ", 8);
    put32(16);
    put16(1);
    put16(2);
    put32(static_cast<std::uint32_t>(kSampleRate));
    // Byte rate: 2 channels of 2 bytes per frame, 176400 per second; the next field is that 4-byte
    // frame.
    put32(static_cast<std::uint32_t>(kSampleRate) * 4);
    put16(4);
    put16(16);
    out.write("data", 4);
    put32(bytes);
    for (float s : stereo) {
        const float clamped = std::fmax(-1.0f, std::fmin(1.0f, s));
        // Clamped to -1..1, then scaled, so 1.0 becomes 32767 and -1.0 becomes -32767.
        put16(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(clamped * 32767.0f))));
    }
}

}  // namespace

std::optional<RenderedTrack> renderTrack(const std::filesystem::path& midiFile, const std::filesystem::path& soundFont,
                                         const std::optional<std::filesystem::path>& wavFile) {
    silenceSynthLog();
    fluid_settings_t* settings = new_fluid_settings();
    configureSynth(settings);
    // Sample timing makes the player advance with each block written rather than with the wall
    // clock.
    fluid_settings_setstr(settings, "player.timing-source", "sample");
    fluid_synth_t* synth = new_fluid_synth(settings);
    std::optional<RenderedTrack> result;
    fluid_player_t* player = nullptr;
    if (fluid_synth_sfload(synth, soundFont.c_str(), 1) != FLUID_FAILED) {
        player = new_fluid_player(synth);
        if (fluid_player_add(player, midiFile.c_str()) == FLUID_OK && fluid_player_play(player) == FLUID_OK) {
            constexpr int kBlock = 512;
            std::vector<float> left(kBlock), right(kBlock), all;
            double sumSquares = 0, peak = 0;
            std::uint64_t frames = 0, lastSound = 0;
            const std::uint64_t limit = static_cast<std::uint64_t>(kSampleRate * 60 * 20);  // 20 minutes at most
            int quietAfterEnd = 0;
            while (frames < limit) {
                const bool playing = fluid_player_get_status(player) == FLUID_PLAYER_PLAYING;
                fluid_synth_write_float(synth, kBlock, left.data(), 0, 1, right.data(), 0, 1);
                bool audible = false;
                for (int i = 0; i < kBlock; ++i) {
                    const double l = left[i], r = right[i];
                    sumSquares += l * l + r * r;
                    peak = std::fmax(peak, std::fmax(std::fabs(l), std::fabs(r)));
                    if (std::fabs(l) > 1e-4 || std::fabs(r) > 1e-4) audible = true;
                    if (wavFile) all.push_back(left[i]), all.push_back(right[i]);
                }
                frames += kBlock;
                if (audible) lastSound = frames;
                // Once the player has stopped, the 9th silent block ends rendering, so a tail
                // still sounding after the last event is captured.
                if (!playing && !audible && ++quietAfterEnd > 8) break;
            }
            RenderedTrack track;
            // Length runs to the end of the last audible block; e.g. sound last heard in block 100
            // gives 51200 frames, about 1.16 s.
            track.seconds = static_cast<double>(lastSound) / kSampleRate;
            // RMS over both channels: the square sum divided by twice the frame count.
            track.rms = frames ? std::sqrt(sumSquares / (2.0 * static_cast<double>(frames))) : 0;
            track.peak = peak;
            result = track;
            if (wavFile) {
                // Trailing silence is cut from the WAV at the last audible block.
                all.resize(static_cast<std::size_t>(lastSound) * 2);
                writeWav(*wavFile, all);
            }
        }
    }
    if (player) delete_fluid_player(player);
    delete_fluid_synth(synth);
    delete_fluid_settings(settings);
    return result;
}

}  // namespace platform
