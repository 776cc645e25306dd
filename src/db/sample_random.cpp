// A splitmix64 generator: small, fast and good enough for invented prices.
#include "db/sample_random.h"

#include <chrono>

namespace vantrel {

void SampleRandom::reseed(std::uint64_t seed) {
    state_ = seed;
}

std::uint64_t SampleRandom::clockSeed() {
    return static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

std::uint64_t SampleRandom::next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Steps of 2^-32: sums such as random() + random(10) + 40.0 stay exact in a Real6 (40 bits),
// so a price stored is the price drawn and never rounds up to the bound it must stay below.
double SampleRandom::real() {
    return static_cast<double>(next() >> 32) * 0x1p-32;
}

std::uint32_t SampleRandom::whole(std::uint32_t n) {
    if (n == 0) return 0;
    return static_cast<std::uint32_t>((next() >> 32) % n);
}

}  // namespace vantrel
