// Stopping the music without a click: instead of cutting the sound off
// between two samples, the output's level slides down to silence over a few
// milliseconds and, once the synthesizer has been quietened, slides back up
// for the next tune (a note still dying away in the synthesizer then comes
// back gently, never at a jump). The audio thread applies the level to each
// block it renders; any other thread asks for the fade and waits for it.
#pragma once

#include <atomic>
#include <chrono>

namespace platform {

class FadeOut {
public:
    static constexpr int kFrames = 441;  // 10 ms at 44.1 kHz, from full level to silence

    // The audio thread: scales the block just rendered (channels of frames
    // samples each) by the level, moving it toward where it is wanted.
    void apply(int frames, int channels, float* const* out);

    // Any thread: the level goes down to silence...
    void fadeOut();
    // ... and is there (it stays silent until reset()).
    bool silent() const { return silent_.load(); }
    // Waits for silence, at most the given time (an output that has stalled
    // does not hold the program up); false when it did not come.
    bool waitUntilSilent(std::chrono::milliseconds atMost) const;
    // The level goes back up to full.
    void reset();

private:
    std::atomic<bool> wanted_{true};
    std::atomic<bool> silent_{false};
    float level_ = 1.0f;  // the audio thread's own
};

}  // namespace platform
