/*
 * Scales each rendered block by a level that the audio thread moves one 441st of full per frame
 * toward full or silence, as other threads ask through atomic flags; silence is reported once the
 * level reaches zero with a fade-out wanted.
 */
#include "platform/audio/fade_out.h"

#include <algorithm>
#include <thread>

namespace platform {

void FadeOut::apply(int frames, int channels, float* const* out) {
    const bool wanted = wanted_.load();
    const float target = wanted ? 1.0f : 0.0f;
    // At full and wanted there, the block passes untouched; at zero with a fade-out wanted it is
    // still applied, so every block stays silent.
    if (level_ == target && wanted) return;
    constexpr float kStep = 1.0f / kFrames;
    for (int i = 0; i < frames; ++i) {
        level_ = wanted ? std::min(1.0f, level_ + kStep) : std::max(0.0f, level_ - kStep);
        for (int c = 0; c < channels; ++c)
            if (out[c]) out[c][i] *= level_;
    }
    if (!wanted && level_ == 0.0f) silent_.store(true);
}

void FadeOut::fadeOut() {
    silent_.store(false);
    wanted_.store(false);
}

void FadeOut::reset() {
    wanted_.store(true);
    silent_.store(false);
}

bool FadeOut::waitUntilSilent(std::chrono::milliseconds atMost) const {
    const auto until = std::chrono::steady_clock::now() + atMost;
    while (!silent()) {
        if (std::chrono::steady_clock::now() >= until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace platform
