// The pseudo-random generator of the sample database: random() a real number in [0, 1),
// random(n) a whole number in 0 .. n-1, seeded from the clock.
#pragma once

#include <cstdint>

namespace vantrel {

class SampleRandom {
  public:
    explicit SampleRandom(std::uint64_t seed = 0) { reseed(seed); }

    void reseed(std::uint64_t seed);
    // A seed from the clock's finest tick.
    static std::uint64_t clockSeed();

    // 0 <= result < 1, a multiple of 2^-32.
    double real();
    // 0 <= result < n; 0 for n = 0.
    std::uint32_t whole(std::uint32_t n);

  private:
    std::uint64_t next();
    std::uint64_t state_ = 0;
};

}  // namespace vantrel
