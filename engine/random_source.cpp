#include "engine/random_source.h"

namespace engine {

void RandomSource::reseed(std::uint64_t seed) {
    state_ = (sessionSeed_ ^ (seed * 0x100000001B3ull)) * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull;
}

double RandomSource::next() {
    // splitmix64: small, fast and well spread; 53 bits make the double.
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return static_cast<double>(z >> 11) * (1.0 / 9007199254740992.0);
}

}  // namespace engine
