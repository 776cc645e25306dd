// The frames, price labels and date labels around the charts, pixel by pixel.
#include "charts/chart_frame.h"

#include <gtest/gtest.h>

#include <vector>

#include "charts/price_scale.h"

namespace vantrel {
namespace {

using gfx::ChartDisplay;
using gfx::FontId;
using gfx::TextDirection;

class ChartFrameTest : public testing::Test {
  protected:
    void SetUp() override {
        display.setGraphicsMode();
        display.setDrawingPage(1);
    }
    const gfx::Page& page() { return display.page(1); }

    ChartDisplay display;
    int at(int x, int y) { return page().get(x, y); }

    // Pixels of colour `colour` in the rectangle, edges included.
    int count(int left, int top, int right, int bottom, int colour) {
        int n = 0;
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x) n += at(x, y) == colour;
        return n;
    }
    // The same rectangle drawn on its own: `text` in `style` and `colour` at (x, y).
    bool regionShowsText(int left, int top, int right, int bottom, gfx::TextStyle style, int x,
                         int y, std::string_view text, int colour) {
        gfx::Page alone(ChartDisplay::kWidth, ChartDisplay::kHeight);
        gfx::drawText(alone, style, x, y, text, static_cast<std::uint8_t>(colour));
        for (int yy = top; yy <= bottom; ++yy)
            for (int xx = left; xx <= right; ++xx)
                if (at(xx, yy) != alone.get(xx, yy)) return false;
        return true;
    }
};

const std::string kName = "British Home Stores           ";  // 30 characters

TEST_F(ChartFrameTest, BarChartFrameAxesTicksAndCaptions) {
    DrawChartFrame(display, FrameLabels::Shown, kName);
    // Axes in white: x 50 from y 40 to 300, y 300 from x 50 to 638.
    for (int y = 40; y < 300; ++y) {
        if (y % 10 != 0 || y < 50) {
            ASSERT_EQ(at(50, y), 15) << y;
        }
    }
    for (int x = 51; x <= 638; ++x) {
        if ((x - 54) % 20 != 0) {
            ASSERT_EQ(at(x, 300), 15) << x;
        }
    }
    EXPECT_EQ(at(50, 39), 0);
    EXPECT_EQ(at(639, 300), 0);
    // x ticks in yellow at 54, 74, ..., 634 from row 300 to 303.
    for (int x = 54; x <= 634; x += 20) {
        for (int y = 300; y <= 303; ++y) ASSERT_EQ(at(x, y), 14) << x << "," << y;
        EXPECT_EQ(at(x, 304), 0);
        EXPECT_EQ(at(x + 1, 302), 0);
    }
    // y ticks in yellow at 50, 60, ..., 300 from column 48 to 50.
    for (int y = 50; y <= 300; y += 10) {
        for (int x = 48; x <= 50; ++x) ASSERT_EQ(at(x, y), 14) << x << "," << y;
        EXPECT_EQ(at(47, y), 0);
        EXPECT_EQ(at(48, y + 1), 0);
    }
    EXPECT_EQ(count(48, 0, 49, 349, 14), 2 * 26);
    // "Dates" in the bitmap font at (310, 342); "Stock Prices" reading upwards at (10, 120).
    EXPECT_TRUE(regionShowsText(300, 340, 360, 349, {FontId::Bitmap, TextDirection::Horizontal, 1},
                                310, 342, "Dates", 14));
    EXPECT_GT(count(310, 342, 349, 349, 14), 20);
    EXPECT_TRUE(regionShowsText(0, 110, 30, 230, {FontId::Bitmap, TextDirection::Vertical, 1}, 10,
                                120, "Stock Prices", 14));
    EXPECT_GT(count(10, 120, 17, 215, 14), 60);
    EXPECT_EQ(count(0, 216, 30, 349, 14), 0);
}

TEST_F(ChartFrameTest, TheTitleIsCentredOnColumn370AtRow10) {
    DrawChartFrame(display, FrameLabels::Shown, kName);
    gfx::TextStyle title{FontId::Triplex, TextDirection::Horizontal, 2};
    int width = gfx::textWidth(title, kName);
    EXPECT_TRUE(regionShowsText(0, 0, 639, 39, title, 370 - width / 2, 10, kName, 12));
    EXPECT_GT(count(0, 10, 639, 39, 12), 100);
    EXPECT_EQ(count(0, 0, 639, 9, 12), 0);
    EXPECT_EQ(count(0, 40, 639, 349, 12), 0);
}

TEST_F(ChartFrameTest, PointAndFigureFrameHasOnlyAxesTitleAndYTicks) {
    DrawChartFrame(display, FrameLabels::LeftOut, kName);
    EXPECT_EQ(count(0, 301, 639, 349, 14), 0);  // no x ticks, no "Dates"
    EXPECT_EQ(count(0, 0, 30, 349, 14), 0);     // no "Stock Prices"
    EXPECT_EQ(count(48, 0, 49, 349, 14), 2 * 26);
    EXPECT_EQ(at(50, 40), 15);
    EXPECT_EQ(at(638, 300), 15);
}

TEST_F(ChartFrameTest, LineChartFrameTicksEveryEightRowsFrom48To248) {
    DrawLineChartFrame(display, kName);
    for (int y = 48; y <= 248; y += 8)
        for (int x = 48; x <= 50; ++x) ASSERT_EQ(at(x, y), 14) << x << "," << y;
    EXPECT_EQ(count(48, 0, 49, 349, 14), 2 * 26);
    EXPECT_EQ(at(48, 250), 0);
    EXPECT_EQ(at(50, 250), 15);
    EXPECT_EQ(at(54, 303), 14);  // x ticks as in the bar chart
}

struct LabelAt {
    int y;
    const char* text;
};

// Bar layout with AxisTop 13: top label at 46, zero at 296, label p at 296 - 10p shows
// FormatAxisValue(p * 0.52).
TEST_F(ChartFrameTest, PriceLabelsOfTheBarLayout) {
    DrawPriceLabels(display, 13, PriceLabelLayout::BarChart, 1);
    gfx::TextStyle small{FontId::Small, TextDirection::Horizontal, 2};
    const LabelAt labels[] = {{46, "   13.00"},  {296, "    0.00"}, {286, "    0.52"},
                              {276, "    1.04"}, {246, "    2.60"}, {176, "    6.24"},
                              {56, "   12.48"}};
    for (const auto& l : labels)
        EXPECT_TRUE(regionShowsText(0, l.y, 60, l.y + 7, small, 12, l.y, l.text, 15))
            << l.y << " " << l.text;
    // 26 labels, each its own band of rows; nothing right of the axis.
    int bands = 0;
    for (int y = 0; y < 350; ++y)
        if (count(0, y, 49, y, 15) > 0 && count(0, y - 1, 49, y - 1, 15) == 0) ++bands;
    EXPECT_EQ(bands, 26);
    EXPECT_EQ(count(50, 0, 639, 349, 15), 0);
    EXPECT_EQ(count(0, 0, 11, 349, 15), 0);
}

TEST_F(ChartFrameTest, PriceLabelsOfTheLineLayoutWithWholeNumbers) {
    DrawPriceLabels(display, 13, PriceLabelLayout::LineChart, UnitedKingdomCountry);
    gfx::TextStyle small{FontId::Small, TextDirection::Horizontal, 2};
    const LabelAt labels[] = {{44, "      13"},
                              {244, "       0"},
                              {236, "       0"},
                              {228, "       1"},
                              {52, "      12"}};
    for (const auto& l : labels)
        EXPECT_TRUE(regionShowsText(0, l.y, 60, l.y + 6, small, 12, l.y, l.text, 15))
            << l.y << " " << l.text;
    EXPECT_EQ(count(0, 252, 639, 349, 15), 0);
    EXPECT_EQ(count(0, 0, 639, 43, 15), 0);
}

// Labels 8 rows apart in the line layout stay readable: a blank row between any two.
TEST_F(ChartFrameTest, LineLayoutLabelsStandApart) {
    for (int country : {1, UnitedKingdomCountry}) {
        display.clearDevice();
        DrawPriceLabels(display, 14, PriceLabelLayout::LineChart, country);
        int bands = 0;
        for (int y = 0; y < 350; ++y)
            if (count(0, y, 49, y, 15) > 0 && count(0, y - 1, 49, y - 1, 15) == 0) ++bands;
        EXPECT_EQ(bands, 26) << country;
    }
}

TEST_F(ChartFrameTest, DateLabelsStandUnderTheAxisReadingUpwards) {
    std::vector<PriceRecord> points(30);
    points[0].DateText = "21-06-1993";
    points[1].DateText = "";
    points[2].DateText = "01-12-2001";
    DrawDateLabels(display, points);
    gfx::TextStyle up{FontId::Small, TextDirection::Vertical, 2};
    EXPECT_TRUE(regionShowsText(45, 300, 65, 349, up, 50, 305, "21-06-93", 15));
    EXPECT_TRUE(regionShowsText(85, 300, 105, 349, up, 90, 305, "01-12-01", 15));
    EXPECT_GT(count(50, 305, 59, 349, 15), 30);
    EXPECT_EQ(count(66, 0, 85, 349, 15), 0);    // the empty second label
    EXPECT_EQ(count(0, 0, 639, 304, 15), 0);    // nothing above row 305
    EXPECT_EQ(count(110, 0, 639, 349, 15), 0);  // unused entries are empty
    EXPECT_EQ(DateLabel("21-06-1993"), "21-06-93");
    EXPECT_EQ(DateLabel(""), "");
    EXPECT_EQ(DateLabel("1-6-93"), "1-6-93");
}

TEST_F(ChartFrameTest, ThirtyDateLabelsOneEveryTwentyColumns) {
    std::vector<PriceRecord> points(30);
    for (auto& p : points) p.DateText = "11-11-1911";
    DrawDateLabels(display, points);
    for (int p = 1; p <= 30; ++p) {
        int x = 50 + 20 * (p - 1);
        EXPECT_GT(count(x, 305, x + 9, 349, 15), 10) << x;
    }
}

}  // namespace
}  // namespace vantrel
