// Real6: the byte examples, nearest rounding, and the edges of the range.
#include "db/real6.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace vantrel {
namespace {

// Pins down the six-byte real format from both sides: known values against their bytes, rounding
// at the last fraction bit, the ends of the range, and random bytes through decode and encode. The
// helper here turns a short list of ints into a Real6Bytes; places not listed stay zero, and the
// list may hold at most six values. Byte 0 carries the exponent, and the top bit of byte 5 the
// sign.
Real6Bytes bytes(std::initializer_list<int> b) {
    Real6Bytes out{};
    std::size_t i = 0;
    for (int v : b) out[i++] = static_cast<std::uint8_t>(v);
    return out;
}

// Worked for 20.0: exponent byte 0x85 is 133, and 133 - 129 = 4 gives 16; the last byte 0x20 is
// 32/128 = 0.25 of fraction, so 1.25 * 16 = 20.
TEST(Real6, EncodesTheKnownValuesToTheirBytes) {
    struct Case {
        double value;
        Real6Bytes bytes;
    } cases[] = {
        {1.0, bytes({0x81, 0, 0, 0, 0, 0})},
        {-1.0, bytes({0x81, 0, 0, 0, 0, 0x80})},
        {0.1, bytes({0x7D, 0xCD, 0xCC, 0xCC, 0xCC, 0x4C})},
        {20.0, bytes({0x85, 0, 0, 0, 0, 0x20})},
        {365.25, bytes({0x89, 0, 0, 0, 0xA0, 0x36})},
        {30.6001, bytes({0x85, 0x93, 0x3A, 0x01, 0xCD, 0x74})},
        {0.0, bytes({0, 0, 0, 0, 0, 0})},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(encodeReal6(c.value), c.bytes) << c.value;
        // 0.1 and 30.6001 have no exact six-byte form, so the decoded value is compared with the
        // rounded one, not with the double itself.
        EXPECT_EQ(decodeReal6(c.bytes), roundToReal6(c.value)) << c.value;
    }
    // These two are exact, so they are checked against plain numbers without relying on
    // roundToReal6.
    EXPECT_EQ(decodeReal6(bytes({0x81, 0, 0, 0, 0, 0})), 1.0);
    EXPECT_EQ(decodeReal6(bytes({0x89, 0, 0, 0, 0xA0, 0x36})), 365.25);
}

TEST(Real6, ExponentZeroReadsAsZeroWhateverTheRest) {
    EXPECT_EQ(decodeReal6(bytes({0, 0xFF, 0x12, 0x34, 0x56, 0xFF})), 0.0);
    EXPECT_EQ(decodeReal6(bytes({0, 0, 0, 0, 0, 0x80})), 0.0);
}

TEST(Real6, RoundsToTheNearestValueWithTiesToEven) {
    // 39 is the fraction's width: five bytes are 40 bits, and one of them is the sign.
    const double ulp = std::ldexp(1.0, -39);  // one step of the last fraction bit at 1.0
    EXPECT_EQ(roundToReal6(1.0 + ulp), 1.0 + ulp);
    EXPECT_EQ(roundToReal6(1.0 + ulp * 0.49), 1.0);
    EXPECT_EQ(roundToReal6(1.0 + ulp * 0.51), 1.0 + ulp);
    EXPECT_EQ(roundToReal6(1.0 + ulp * 0.5), 1.0);            // tie: even stays
    EXPECT_EQ(roundToReal6(1.0 + ulp * 1.5), 1.0 + 2 * ulp);  // tie: odd goes up
    EXPECT_EQ(roundToReal6(2.0 - ulp * 0.25), 2.0);           // carry into the exponent
    EXPECT_EQ(encodeReal6(2.0 - ulp * 0.25), encodeReal6(2.0));
    EXPECT_EQ(roundToReal6(-(1.0 + ulp * 0.51)), -(1.0 + ulp));
    EXPECT_EQ(roundToReal6(4930.0), 4930.0);
    EXPECT_EQ(roundToReal6(-145078.0), -145078.0);
}

// Over the whole range of exponents: the value stored is a nearest Real6 (no more than half a
// step of its last bit away), a tie going to the even one.
TEST(Real6, RandomValuesGoToTheirNearestReal6) {
    std::mt19937_64 rng(11);
    std::uniform_int_distribution<int> exponent(-127, 125);
    std::uniform_real_distribution<double> fraction(1.0, 2.0);
    for (int i = 0; i < 200000; ++i) {
        const double v = std::ldexp(fraction(rng), exponent(rng)) * (i % 2 ? -1 : 1);
        const double r = roundToReal6(v);
        int e = 0;
        std::frexp(r, &e);
        const double step = std::ldexp(1.0, e - 40);  // one step of the last of 40 bits
        const double off = std::fabs(v - r);
        ASSERT_LE(off, step / 2) << v;
        if (off == step / 2) {
            const double last = std::fmod(std::fabs(r) / step, 2.0);
            ASSERT_EQ(last, 0.0) << v;
        }
    }
}

TEST(Real6, ValuesBeyondTheRangeSaturateAndNanIsZero) {
    const Real6Bytes max = bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F});
    const Real6Bytes negMax = bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
    const Real6Bytes zero{};
    EXPECT_EQ(decodeReal6(max), Real6Max);
    EXPECT_EQ(encodeReal6(Real6Max), max);
    // The largest value is just under 2^127, about 1.7e38, so 1e39 is already past it and is held
    // at the maximum.
    EXPECT_EQ(encodeReal6(1e39), max);
    EXPECT_EQ(encodeReal6(std::numeric_limits<double>::max()), max);
    EXPECT_EQ(encodeReal6(std::numeric_limits<double>::infinity()), max);
    EXPECT_EQ(encodeReal6(-std::numeric_limits<double>::infinity()), negMax);
    EXPECT_EQ(encodeReal6(-1e300), negMax);
    EXPECT_EQ(encodeReal6(std::numeric_limits<double>::quiet_NaN()), zero);
    // Negative zero loses its sign, so zero is stored as six zero bytes.
    EXPECT_EQ(encodeReal6(-0.0), zero);

    EXPECT_EQ(roundToReal6(Real6MinPositive), Real6MinPositive);
    EXPECT_EQ(encodeReal6(Real6MinPositive), bytes({1, 0, 0, 0, 0, 0}));
    // Below the smallest value the nearer neighbour wins: three quarters of it goes up to it, one
    // quarter goes down to zero.
    EXPECT_EQ(roundToReal6(Real6MinPositive * 0.75), Real6MinPositive);
    EXPECT_EQ(roundToReal6(Real6MinPositive * 0.25), 0.0);
    EXPECT_EQ(encodeReal6(1e-300), zero);
    EXPECT_EQ(roundToReal6(-Real6MinPositive * 0.75), -Real6MinPositive);
}

// Every well-formed six bytes name one value, and storing that value gives the bytes back.
TEST(Real6, AnyBytesDecodeAndReencodeToThemselves) {
    // The fixed seed makes a failing draw come up again on the next run.
    std::mt19937 gen(12345);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int i = 0; i < 20000; ++i) {
        Real6Bytes b{};
        for (auto& x : b) x = static_cast<std::uint8_t>(byte(gen));
        double v = decodeReal6(b);
        ASSERT_TRUE(std::isfinite(v));
        // With exponent 0 the other five bytes are ignored and lost, so such a draw cannot give
        // its bytes back and is checked for zero alone.
        if (b[0] == 0) {
            EXPECT_EQ(v, 0.0);
            continue;
        }
        ASSERT_EQ(encodeReal6(v), b) << v;
    }
}

}  // namespace
}  // namespace vantrel
