// Real6: the 6-byte floating-point number of the data files (biased exponent byte, 39 fraction
// bits, sign bit), converted to and from double.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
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
// The exact value of a Real6 whose six bytes, in file order, are the low 48 bits of `word`
// (the first byte lowest). In line: the readers of whole files pay it for every number.
inline double decodeReal6Word(std::uint64_t word) {
    constexpr int kBias = 129;
    constexpr int kFractionBits = 39;
    const auto exponentByte = static_cast<int>(word & 0xFF);
    if (exponentByte == 0) return 0.0;
    // Bytes 1 to 5, least significant first; the sign bit is not part of the fraction.
    const std::uint64_t fraction = word >> 8 & ((std::uint64_t{1} << kFractionBits) - 1);
    // Every Real6 is a normal double: its bits are put together directly (exactly the value of
    // the fraction scaled by the power of two).
    const std::uint64_t sign = word >> 47 & 1;
    const auto exponent = static_cast<std::uint64_t>(exponentByte - kBias + 1023);
    return std::bit_cast<double>(sign << 63 | exponent << 52 | fraction << (52 - kFractionBits));
}

// The exact value of six bytes. An exponent byte of 0 reads as 0 whatever the rest holds.
inline double decodeReal6(std::span<const std::uint8_t, 6> bytes) {
    return decodeReal6Word(std::uint64_t{bytes[0]} | std::uint64_t{bytes[1]} << 8 |
                           std::uint64_t{bytes[2]} << 16 | std::uint64_t{bytes[3]} << 24 |
                           std::uint64_t{bytes[4]} << 32 | std::uint64_t{bytes[5]} << 40);
}

// decodeReal6 of the six bytes at `at`, which at least two more bytes of the same buffer
// follow: one load of eight bytes where the machine is little-endian.
inline double decodeReal6Before2More(const std::uint8_t* at) {
    if constexpr (std::endian::native == std::endian::little) {
        std::uint64_t word = 0;
        std::memcpy(&word, at, sizeof word);
        return decodeReal6Word(word & ((std::uint64_t{1} << 48) - 1));
    } else {
        return decodeReal6(std::span<const std::uint8_t, 6>(at, 6));
    }
}

// `value` rounded to what storing it as a Real6 keeps.
double roundToReal6(double value);

// `value`, a normal double inside the range, rounded to what storing it as a Real6 keeps: the
// double's significand rounded to 40 bits (to nearest, ties to even; a carry out of the
// significand steps the exponent up, as it should).
inline double roundNormalToReal6(double value) {
    constexpr int kDropped = 13;  // 52 fraction bits of a double, 39 of a Real6
    constexpr std::uint64_t kLow = (std::uint64_t{1} << kDropped) - 1;
    constexpr std::uint64_t kHalf = std::uint64_t{1} << (kDropped - 1);
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const std::uint64_t rest = bits & kLow;
    std::uint64_t kept = bits & ~kLow;
    if (rest > kHalf || (rest == kHalf && (kept & (kLow + 1)) != 0)) kept += kLow + 1;
    return std::bit_cast<double>(kept);
}

// roundToReal6 in line, for the writers that round several numbers a record: where the value
// lies well inside the range, as every price does, by the exponent alone (2^-127 <= |value| <
// 2^125, inside 2 * Real6MinPositive .. Real6Max / 2); the edges go to roundToReal6.
inline double roundToReal6Inline(double value) {
    const auto biased = static_cast<int>(std::bit_cast<std::uint64_t>(value) >> 52 & 0x7FF);
    if (biased < 1023 - 127 || biased > 1023 + 124) return roundToReal6(value);
    return roundNormalToReal6(value);
}

}  // namespace vantrel
