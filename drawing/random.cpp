#include "random.h"

#include <cmath>
#include <cstring>

namespace {
std::uint64_t splitmix(std::uint64_t& s) {
    std::uint64_t z = (s += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
} // namespace

Random::Random(std::uint64_t seed, std::function<double()> clock)
    : state_(seed), clock_(std::move(clock)) {}

double Random::next() {
    // 53 random bits: exactly representable, strictly below 1.
    return static_cast<double>(splitmix(state_) >> 11) * 0x1.0p-53;
}

void Random::randomize() {
    double t = clock_ ? clock_() : 0.0;
    std::uint64_t bits;
    std::memcpy(&bits, &t, sizeof bits);
    std::uint64_t mix = state_ ^ (bits * 0xD6E8FEB86659FD93ull);
    state_ = splitmix(mix);
}
