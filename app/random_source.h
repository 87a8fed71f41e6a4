// The game's uniform random numbers, reseeded from the clock as the game
// asks. The generator is ours so that a replay with a given seed draws the
// same numbers on every machine.
#pragma once

#include <cstdint>

namespace app {

class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 1) { reseed(seed); }
    void reseed(std::uint64_t seed);
    double next();  // uniform in [0, 1)

private:
    std::uint64_t state_ = 0;
};

}  // namespace app
