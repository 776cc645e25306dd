// The price scale: its top value, the row of a price and the label texts.
#include "charts/price_scale.h"

#include <gtest/gtest.h>

namespace vantrel {
namespace {

TEST(PriceScaleTest, AxisTopIsTheIntegerPartPlusOne) {
    EXPECT_EQ(AxisTopFor(12.99), 13);
    EXPECT_EQ(AxisTopFor(13), 14);
    EXPECT_EQ(AxisTopFor(0), 1);
    EXPECT_EQ(AxisTopFor(0.4), 1);
}

TEST(PriceScaleTest, RowsRoundHalvesAwayFromZero) {
    EXPECT_EQ(PriceRow(12.99, 13, 250, 200), 50);
    EXPECT_EQ(PriceRow(0, 13, 250, 200), 250);
    EXPECT_EQ(PriceRow(13, 13, 300, 250), 50);
    EXPECT_EQ(PriceRow(1, 4, 300, 250), 238);  // 237.5
    EXPECT_EQ(PriceRow(3, 4, 250, 202), 99);   // 98.5
    EXPECT_EQ(PriceRow(60, 51, 300, 250), 6);  // above the scale: not limited here
    // A price far off the scale (a damaged price file) still gives a row a line can be drawn
    // to: held to the 16-bit range instead of overflowing.
    EXPECT_EQ(PriceRow(1e30, 1, 300, 250), -32768);
    EXPECT_EQ(PriceRow(-1e30, 1, 300, 250), 32767);
    EXPECT_EQ(PriceRow(1.7e38, 1.5, 250, 200), -32768);
}

struct LabelCase {
    double value;
    int country;
    const char* text;
};

TEST(PriceScaleTest, FormatAxisValue) {
    const LabelCase cases[] = {
        {12.5, 1, "   12.50"},  // one trailing zero dropped
        {13, 1, "   13.00"},
        {13, 27, "      13"},  // the United Kingdom entry: whole numbers in 8
        {12.5, 27, "      12"},
        {0.104, 1, "    0.104"},  // three decimals kept
        {0.52, 1, "    0.52"},
        {0.52, 27, "       0"},
        {1234.5, 1, " 1234.50"},
        {99999.99, 28, "99999.99"},
        {123456.75, 1, "123456.75"},     // wider than 9: the text grows, no zero to drop
        {1234567.125, 1, "1234567.12"},  // cut to 10 characters
        {1234567.125, 27, " 1234567"},
        {1234567891.5, 27, "1234567891"},  // cut before its point: every digit stays
        {0, 1, "    0.00"},
        {7.0625, 1, "    7.063"},  // halfway: away from zero
        {0.5625, 1, "    0.563"},
        {-0.0001, 1, "    0.00"},  // no minus sign on zero
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatAxisValue(c.value, c.country), c.text) << c.value << " " << c.country;
}

}  // namespace
}  // namespace vantrel
