// Real6: the 6-byte floating-point number of the data files (biased exponent byte, 39 fraction
// bits, sign bit), converted to and from double.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace vantrel {

using Real6Bytes = std::array<std::uint8_t, 6>;

// Largest magnitude, (2 - 2^-39) * 2^126, and smallest non-zero magnitude, 2^-128.
inline constexpr double Real6Max = 0x1.fffffffffep+126;
inline constexpr double Real6MinPositive = 0x1p-128;

// The nearest Real6 to `value`, rounding halfway cases to an even last bit. Magnitudes beyond
// the range give the largest Real6 of the same sign (infinities too); magnitudes below half
// the smallest give 0; NaN gives 0. Every result is a well-formed Real6.
Real6Bytes encodeReal6(double value);
// The exact value of six bytes. An exponent byte of 0 reads as 0 whatever the rest holds.
double decodeReal6(std::span<const std::uint8_t, 6> bytes);
// `value` rounded to what storing it as a Real6 keeps.
double roundToReal6(double value);

}  // namespace vantrel
