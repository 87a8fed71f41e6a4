// The game's uniform random numbers: a small generator of our own, so that
// a replay with a given seed draws the same numbers on every machine. The
// session's seed is mixed into every reseed the game asks for.
#pragma once

#include <cstdint>

#include "engine/platform.h"

namespace engine {

class RandomSource : public RandomNumbers {
public:
    explicit RandomSource(std::uint64_t sessionSeed = 1) : sessionSeed_(sessionSeed) { reseed(0); }
    void reseed(std::uint64_t seed) override;
    double next() override;  // uniform in [0, 1)

private:
    std::uint64_t sessionSeed_;
    std::uint64_t state_ = 0;
};

}  // namespace engine
