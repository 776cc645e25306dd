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
        // The double's 53-bit significand rounded to Real6's 40 bits, to nearest, ties to even,
        // on its bits (whatever rounding mode the caller left behind); a normal double here.
        const auto bits = std::bit_cast<std::uint64_t>(magnitude);
        const std::uint64_t significand = (bits & ((std::uint64_t{1} << 52) - 1)) | std::uint64_t{1}
                                                                                        << 52;
        constexpr int kDropped = 52 - kFractionBits;
        constexpr std::uint64_t kHalf = std::uint64_t{1} << (kDropped - 1);
        mantissa = significand >> kDropped;
        const std::uint64_t rest = significand & ((std::uint64_t{1} << kDropped) - 1);
        if (rest > kHalf || (rest == kHalf && (mantissa & 1) != 0)) ++mantissa;
        exponent = static_cast<int>(bits >> 52) - 1023 + kBias;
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

double roundToReal6(double value) {
    // Inside the range, the double itself is rounded to 40 bits of significand (to nearest, ties
    // to even), which is what storing it and reading it back give; the edges take that way.
    const double magnitude = std::fabs(value);
    if (!(magnitude >= 2 * Real6MinPositive && magnitude < Real6Max / 2)) {
        return decodeReal6(encodeReal6(value));
    }
    return roundNormalToReal6(value);
}

}  // namespace vantrel
