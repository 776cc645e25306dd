// Real6 conversion, exact in both directions.
#include "db/real6.h"

#include <bit>
#include <cmath>

namespace vantrel {
namespace {
constexpr int kBias = 129;
constexpr int kFractionBits = 39;
constexpr std::uint64_t kHidden = std::uint64_t{1} << kFractionBits;
}  // namespace

Real6Bytes encodeReal6(double value) {
    Real6Bytes out{};
    if (std::isnan(value) || value == 0.0) return out;
    bool negative = std::signbit(value);
    double magnitude = std::fabs(value);

    int exponent = 0;
    std::uint64_t mantissa = 0;  // 40 bits with the hidden one
    if (magnitude >= Real6Max) {
        exponent = 255;
        mantissa = (kHidden << 1) - 1;
    } else if (magnitude < Real6MinPositive) {
        // Between 0 and the smallest Real6: the nearer of the two.
        if (magnitude <= Real6MinPositive / 2) return out;
        exponent = 1;
        mantissa = kHidden;
    } else {
        int e2 = 0;
        double m = std::frexp(magnitude, &e2);             // magnitude = m * 2^e2, m in [0.5, 1)
        double scaled = std::ldexp(m, kFractionBits + 1);  // in [2^39, 2^40), exact
        // Round to nearest, ties to even, whatever rounding mode the caller left behind.
        double whole = std::floor(scaled);
        double rest = scaled - whole;
        mantissa = static_cast<std::uint64_t>(whole);
        if (rest > 0.5 || (rest == 0.5 && (mantissa & 1) != 0)) ++mantissa;
        exponent = e2 - 1 + kBias;
        if (mantissa == (kHidden << 1)) {
            mantissa = kHidden;
            ++exponent;
        }
        if (exponent > 255) {  // rounding carried past the largest value
            exponent = 255;
            mantissa = (kHidden << 1) - 1;
        }
    }
    std::uint64_t fraction = mantissa - kHidden;
    out[0] = static_cast<std::uint8_t>(exponent);
    for (int i = 1; i <= 5; ++i) {
        out[i] = static_cast<std::uint8_t>(fraction & 0xFF);
        fraction >>= 8;
    }
    if (negative) out[5] |= 0x80;
    return out;
}

double decodeReal6(std::span<const std::uint8_t, 6> bytes) {
    if (bytes[0] == 0) return 0.0;
    // Bytes 1 to 5, least significant first.
    const std::uint64_t fraction =
        (std::uint64_t{bytes[1]} | std::uint64_t{bytes[2]} << 8 | std::uint64_t{bytes[3]} << 16 |
         std::uint64_t{bytes[4]} << 24 | std::uint64_t{bytes[5]} << 32) &
        (kHidden - 1);  // the sign bit is not part of the fraction
    // Every Real6 is a normal double: its bits are put together directly (exactly the value of
    // the fraction scaled by the power of two), which the readers of whole files pay per number.
    const std::uint64_t sign = (bytes[5] & 0x80) != 0 ? 1 : 0;
    const std::uint64_t exponent = static_cast<std::uint64_t>(bytes[0] - kBias + 1023);
    return std::bit_cast<double>(sign << 63 | exponent << 52 | fraction << (52 - kFractionBits));
}

double roundToReal6(double value) {
    return decodeReal6(encodeReal6(value));
}

}  // namespace vantrel
