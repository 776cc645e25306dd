// Prices with fixed decimals: halfway values go away from zero, everything else is the nearest
// text of the value the double holds, and no text reads "-0".
#include "db/price_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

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

}  // namespace
}  // namespace vantrel
