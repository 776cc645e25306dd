// Prices with fixed decimals: halfway values go away from zero, everything else is the nearest
// text of the value the double holds, and no text reads "-0".
#include "db/price_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

namespace vantrel {
namespace {

TEST(FixedPriceText, RoundsHalfwayValuesAwayFromZero) {
    struct Case {
        double value;
        int decimals, width;
        const char* text;
    };
    const Case cases[] = {
        {10.125, 2, 0, "10.13"},  // eighths and sixteenths lie halfway
        {10.375, 2, 0, "10.38"},     {10.625, 2, 0, "10.63"},
        {-10.125, 2, 0, "-10.13"},   {7.0625, 3, 0, "7.063"},
        {7.0625, 2, 0, "7.06"},  // not halfway at two decimals
        {0.125, 2, 8, "    0.13"},   {2.5, 0, 0, "3"},
        {99.5, 0, 0, "100"},  // the carry reaches a new digit
        {-0.5, 0, 0, "-1"},          {0.00048828125, 10, 0, "0.0004882813"},
        {2.675, 2, 0, "2.67"},  // the double lies below 2.675: not halfway, rounded down
        {10.25, 2, 0, "10.25"},      {-0.001, 2, 0, "0.00"},  // no minus sign on zero
        {-0.0004, 3, 8, "   0.000"}, {-0.0, 2, 0, "0.00"},
        {-0.4, 0, 0, "0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FixedPriceText(c.value, c.decimals, c.width), c.text)
            << c.value << " with " << c.decimals;
    }
    EXPECT_EQ(FixedPriceText(std::numeric_limits<double>::infinity(), 2), "inf");
    EXPECT_EQ(FixedPriceText(-std::numeric_limits<double>::infinity(), 2), "-inf");
    EXPECT_EQ(FixedPriceText(std::nan(""), 2, 5), "  nan");
}

// The text of the exact decimal digits (printf's, with decimals to spare), rounded by hand.
std::string reference(double value, int decimals) {
    char exact[512];
    std::snprintf(exact, sizeof exact, "%.80f", std::fabs(value));
    std::string text(exact);
    const std::size_t point = text.find('.');
    const std::string rest = text.substr(point + 1 + static_cast<std::size_t>(decimals));
    text.resize(point + 1 + static_cast<std::size_t>(decimals));
    if (decimals == 0) text.pop_back();
    if (rest[0] >= '5') {  // half or more: up in magnitude
        std::size_t i = text.size();
        while (i-- > 0) {
            if (text[i] == '.') continue;
            if (text[i] != '9') {
                ++text[i];
                break;
            }
            text[i] = '0';
        }
        if (i == static_cast<std::size_t>(-1)) text.insert(text.begin(), '1');
    }
    const bool zero = text.find_first_not_of("0.") == std::string::npos;
    return (value < 0 && !zero ? "-" : "") + text;
}

TEST(FixedPriceText, TheFastTextIsTheExactDigitsRoundedHalfAwayFromZero) {
    std::mt19937_64 random(2027);
    std::uniform_real_distribution<double> prices(-20000.0, 20000.0);
    for (int i = 0; i < 20000; ++i) {
        const int decimals = i % 4;
        // Every other value lies exactly halfway (k / 2^(decimals + 1), k odd).
        double value = prices(random);
        if (i % 2 == 1)
            value = std::ldexp(std::floor(std::ldexp(value, decimals)) * 2 + 1, -(decimals + 1));
        char text[kFixedPriceTextMost];
        const std::size_t length = WriteFixedPriceText(text, value, decimals);
        ASSERT_EQ(std::string(text, length), reference(value, decimals))
            << value << " " << decimals;
    }
}

}  // namespace
}  // namespace vantrel
