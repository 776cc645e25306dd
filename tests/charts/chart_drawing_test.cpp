// The line, bar and point and figure charts drawn into the framebuffer.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "chart_test_records.h"
#include "charts/bar_chart.h"
#include "charts/chart_frame.h"
#include "charts/line_chart.h"
#include "charts/point_figure_chart.h"
#include "gfx/text.h"

namespace vantrel {
namespace {

using test::Closes;
using test::DayRecord;

const ChartTitle kTitle{"Big Hill Mining Co.           ", 61};

// Draws on page 1 and reads the pixels back from it. SetUp() is also called in the middle of tests
// to start another drawing; it does not empty pauses.
class ChartDrawingTest : public testing::Test {
  protected:
    void SetUp() override {
        g.setGraphicsMode();
        g.setDrawingPage(1);
    }
    const gfx::Page& page() const { return g.page(1); }
    int at(int x, int y) const { return page().get(x, y); }
    // Both ends are included: (0, 0, 639, 349) is the whole screen of 640 by 350.
    int count(int left, int top, int right, int bottom, int colour) const {
        int n = 0;
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x) n += at(x, y) == colour;
        return n;
    }
    // Records the pauses, and checks that what has been drawn so far is in view at each.
    ChartPause recorder() {
        return [this](int ms) {
            pauses.push_back(ms);
            EXPECT_EQ(g.displayedPage(), 1);
        };
    }

    gfx::ChartDisplay g;
    std::vector<int> pauses;
};

TEST_F(ChartDrawingTest, LineChartGrowsSegmentBySegmentThenVolumeBars) {
    std::vector<PriceRecord> points;
    // Closes repeat 5, 6, 7 with a single peak at p = 7, and volumes climb evenly from 1000 to
    // 30000.
    for (int p = 0; p < 30; ++p)
        points.push_back(DayRecord(1000 + p, p == 7 ? 12.99 : 5 + (p % 3), 0, 0, 1000 * (p + 1)));
    std::vector<std::vector<std::uint8_t>> stages;
    double top = DrawLineChart(g, points, kTitle, true, [&](int ms) {
        pauses.push_back(ms);
        stages.push_back(page().pixels());
    });
    // The top of the scale is the next whole number above the largest close, here 12.99; other
    // tests expect the same rule, with 5 giving 6 and 9 giving 10.
    EXPECT_EQ(top, 13);
    // 30 points have 29 segments between them, with a pause of 100 each, then come 30 bars with 50
    // each.
    EXPECT_EQ(pauses, [] {
        std::vector<int> v(29, 100);
        v.insert(v.end(), 30, 50);
        return v;
    }());
    // Largest close 12.99: that point on row Round(250 - 12.99 / 13 * 200) = 50.
    EXPECT_EQ(at(54 + 20 * 7, 50), 11);
    // After the first pause only the first segment stands.
    const int row6 = static_cast<int>(std::round(250 - 6.0 / 13 * 200));
    // Point 1 closes at 5 + 1 = 6 and stands at x = 54 + 20 = 74, row Round(157.7) = 158, where
    // the first segment ends.
    EXPECT_EQ(stages[0][static_cast<std::size_t>(row6) * 640 + 74], 11);
    for (int x = 75; x < 640; ++x)
        for (int y = 50; y < 250; ++y) ASSERT_NE(stages[0][y * 640 + x], 11) << x << "," << y;
    // The tallest volume bar is 50 high at the last point; the first 1/30 of it.
    EXPECT_EQ(at(634, 300 - 50 + 1), 12);
    EXPECT_EQ(at(634, 300 - 52), 4);  // its top edge, outlined in red
    // Round(1000 / 30000 * 50) = 2: the face from row 298 to 300, its top face 2 rows higher.
    EXPECT_EQ(at(54, 299), 12);
    EXPECT_EQ(at(54, 298), 4);
    EXPECT_EQ(at(54, 295), 0);
}

TEST_F(ChartDrawingTest, TheMarketIndexHasNoVolumeBars) {
    std::vector<PriceRecord> points = Closes({100, 120, 110});
    for (PriceRecord& r : points) r.Volume = 5000;
    DrawLineChart(g, points, kTitle, false, recorder());
    // Taking off rows 0 to 40 removes the title, which shares colour 12 with the faces of the
    // bars.
    EXPECT_EQ(count(0, 0, 639, 349, 12) - count(0, 0, 639, 40, 12), 0);  // title only
    EXPECT_EQ(count(0, 0, 639, 349, 4), 0);
    EXPECT_EQ(pauses, (std::vector<int>{100, 100}));
}

TEST_F(ChartDrawingTest, VolumesOfZeroOrBelowGiveFlatBarsOnTheAxis) {
    for (std::int32_t v : {0, -5}) {
        SetUp();
        std::vector<PriceRecord> points = Closes({1, 2, 3});
        points[0].Volume = v;
        points[1].Volume = v;
        points[2].Volume = v == 0 ? 0 : 700;  // one real volume: the negative ones stay flat
        DrawLineChart(g, points, kTitle, true);
        EXPECT_EQ(count(40, 301, 639, 349, 4) + count(40, 301, 639, 349, 12), 0) << v;
        EXPECT_EQ(count(50, 250, 58, 296, 12) + count(50, 250, 58, 296, 4), 0) << v;
        EXPECT_EQ(at(54, 300), 4) << v;
    }
}

TEST_F(ChartDrawingTest, FewerThanThirtyPointsStopTheLineAtTheLastPoint) {
    DrawLineChart(g, Closes({3, 4, 5, 4}), kTitle, false);
    EXPECT_GT(count(54, 50, 114, 250, 11), 40);
    EXPECT_EQ(count(115, 50, 639, 250, 11), 0);
    // The scale counts the unused entries as 0: the largest close 5 gives a top of 6.
    const int row = static_cast<int>(std::round(250 - 5.0 / 6 * 200));
    EXPECT_EQ(at(94, row), 11);
}

// Values of a damaged price file (not a number, beyond any price, the extreme volumes) are drawn
// as far as the screen goes: the scale stays a number, a line to a wild point runs to the
// screen's edge and is cut there (it does not wrap round to the other side), the ordinary points
// keep their places and the volume bars their 50-row limit.
TEST_F(ChartDrawingTest, WildValuesStayOnTheScreen) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    std::vector<PriceRecord> points = Closes({5, nan, 1e38, -1e30, 7});
    points[1].High = nan;
    points[3].Low = 1e38;
    points[4].Volume = std::numeric_limits<std::int32_t>::max();
    points[2].Volume = std::numeric_limits<std::int32_t>::min();
    const auto columnHas = [&](int x, int top, int bottom, int colour) {
        return count(x, top, x, bottom, colour) > 0;
    };

    const double lineTop = DrawLineChart(g, points, kTitle, true);
    EXPECT_TRUE(std::isfinite(lineTop));
    // The close of 5 lies on the base row of a scale that reaches 1e38.
    EXPECT_TRUE(columnHas(54, 244, 250, 11));
    // The segment to the point with no number goes up and is cut at the top edge.
    EXPECT_EQ(at(74, 0), 11);
    EXPECT_FALSE(columnHas(74, 251, 297, 11));
    // The largest volume is a bar of 50 rows under its red top edge; the most negative a flat
    // bar on the axis.
    EXPECT_EQ(at(134, 251), 12);
    EXPECT_EQ(at(134, 248), 4);
    EXPECT_FALSE(columnHas(134, 200, 247, 12));
    EXPECT_EQ(at(94, 300), 4);
    EXPECT_FALSE(columnHas(94, 251, 299, 12));

    SetUp();
    const double barTop = DrawBarChart(g, points, kTitle);
    EXPECT_TRUE(std::isfinite(barTop));
    EXPECT_EQ(at(54, 300), 11);
    EXPECT_EQ(at(134, 300), 11);
    EXPECT_EQ(at(74, 0), 11);   // the high with no number runs off the top edge
    EXPECT_EQ(at(94, 50), 11);  // the close of 1e38 at the top of the scale

    SetUp();
    const double pfTop = DrawPointFigureChart(g, BuildPFColumns(points), kTitle);
    EXPECT_TRUE(std::isfinite(pfTop));
    EXPECT_GT(count(51, 40, 639, 299, 11), 0);  // the columns are drawn
    EXPECT_EQ(count(0, 301, 639, 349, 11), 0);  // and none of them below the axis
}

TEST_F(ChartDrawingTest, BarChartTicksAndBars) {
    std::vector<PriceRecord> points = {
        DayRecord(1, 5, 6, 4),  // an ordinary day
        DayRecord(2, 9, 8, 7),  // a close above the high: the scale takes it
        DayRecord(3, 5, 4, 6),  // a high below the low
        DayRecord(4, 3, 3, 3),  // high = low = close
    };
    double top = DrawBarChart(g, points, kTitle, recorder());
    EXPECT_EQ(top, 10);
    EXPECT_EQ(pauses, (std::vector<int>{100, 100, 100, 100}));
    // The bar chart has its axis at row 300 and 250 rows for the scale, so with a top of 10 price
    // 6 is row 150 and price 4 row 200.
    auto row = [](double p) { return static_cast<int>(std::round(300 - p / 10 * 250)); };
    for (int y = row(6); y <= row(4); ++y) ASSERT_EQ(at(54, y), 11) << y;
    for (int x = 54; x <= 58; ++x) EXPECT_EQ(at(x, row(5)), 11);
    EXPECT_EQ(at(59, row(5)), 0);
    // The tick of a close above the high stands above the bar.
    EXPECT_EQ(at(78, row(9)), 11);
    EXPECT_EQ(at(74, row(9) + 2), 0);
    for (int y = row(8); y <= row(7); ++y) ASSERT_EQ(at(74, y), 11);
    for (int y = row(6); y <= row(4); ++y) ASSERT_EQ(at(94, y), 11);
    // A single point with a 4-pixel tick.
    EXPECT_EQ(count(110, 50, 130, 299, 11), 5);
    EXPECT_EQ(count(135, 50, 639, 299, 11), 0);
}

TEST(PointFigureColumns, FollowTheMovesOfMoreThanFivePerCent) {
    struct Case {
        std::vector<double> closes;
        std::vector<PFColumn> expected;
    } cases[] = {
        {{10, 10.3, 10.2, 10.6, 9.9, 9.4, 9.0, 9.8, 10.4, 9.8},
         {{10, 10.6}, {9.9, 9.4}, {10.4, 10.4}, {9.8, 9.8}}},
        {{10, 10.4, 10.6, 11.2, 12, 11.3, 10.5, 11.1, 11.8},
         {{10, 12}, {11.3, 10.5}, {11.1, 11.8}}},
        {{100, 95}, {}},                 // exactly 5 %: ignored
        {{100, 94.99}, {{100, 94.99}}},  // more than 5 %
        {{7}, {}},
        {{100, 90, 80, 70, 60, 50}, {{100, 50}}},
    };
    // Moves are measured from the last close accepted. In the first case 9.4 is 5.05 % below 9.9
    // and extends the fall, 9.0 is 4.3 % below 9.4 and is skipped, and 10.4 is 10.6 % above 9.4,
    // so it opens a new column.
    for (const Case& c : cases) EXPECT_EQ(BuildPFColumns(Closes(c.closes)), c.expected);
}

TEST(PointFigureColumns, KeepTheMostRecentHundredAndTwenty) {
    std::vector<double> closes;
    for (int i = 0; i < 300; ++i) closes.push_back(i % 2 ? 10 : 12);
    // Each close reverses the one before, giving 299 columns: the first holds 12 and 10, each
    // later one a single close. The last 120 belong to closes 180 to 299, so the kept ones begin
    // with 12 and end with 10.
    std::vector<PFColumn> columns = BuildPFColumns(Closes(closes));
    ASSERT_EQ(columns.size(), 120u);
    EXPECT_EQ(columns.back(), (PFColumn{10, 10}));
    EXPECT_EQ(columns.front(), (PFColumn{12, 12}));
}

class PointFigureDrawingTest : public ChartDrawingTest {
  protected:
    // The page a column's marks alone give, drawn as the chart writes them.
    bool marksAt(int x, int y, const std::string& marks) {
        // The marks are drawn on an empty page, and each pixel set there must have colour 11 on
        // the chart; extra chart pixels do not fail.
        gfx::Page alone(640, 350);
        gfx::drawText(alone, {gfx::FontId::Small, gfx::TextDirection::Vertical, 2}, x, y, marks,
                      11);
        const int w = gfx::textWidth({gfx::FontId::Small, gfx::TextDirection::Vertical, 2}, marks);
        // For vertical text the width runs down the rows. Only columns x + 1 to x + 4 are
        // compared, as the next chart column begins 5 pixels on.
        for (int yy = y; yy < y + w; ++yy)
            for (int xx = x + 1; xx < x + 5; ++xx)
                if (alone.get(xx, yy) != 0 && at(xx, yy) != 11) return false;
        return true;
    }
};

TEST_F(PointFigureDrawingTest, TheFourColumnsStandAtTheirPlaces) {
    std::vector<PFColumn> columns =
        BuildPFColumns(Closes({10, 10.3, 10.2, 10.6, 9.9, 9.4, 9.0, 9.8, 10.4, 9.8}));
    EXPECT_EQ(DrawPointFigureChart(g, columns, kTitle, recorder()), 11);
    EXPECT_EQ(pauses, (std::vector<int>{100, 100, 100, 100}));
    // Columns stand 5 pixels apart from x = 50. The row is that of the higher price: Round(300 -
    // 10.6 / 11 * 250) = 59.
    EXPECT_TRUE(marksAt(50, 59, "xxx"));
    EXPECT_TRUE(marksAt(55, 75, "ooo"));
    EXPECT_TRUE(marksAt(60, 64, "x"));
    EXPECT_TRUE(marksAt(65, 77, "o"));
    const int h = gfx::textHeight({gfx::FontId::Small, gfx::TextDirection::Vertical, 2});
    EXPECT_EQ(count(66 + h, 40, 639, 299, 11), 0);
    EXPECT_EQ(count(51, 0, 54, 58, 11), 0);
}

TEST_F(PointFigureDrawingTest, ASteadyFallStartsAtRowFortyAndEndsAboveTheAxis) {
    std::vector<PFColumn> columns = BuildPFColumns(Closes({100, 90, 80, 70, 60, 50}));
    // 51 follows from the last price of the column, 50. On that scale 100 would be row -190, so
    // the marks are expected to start at row 40.
    EXPECT_EQ(DrawPointFigureChart(g, columns, kTitle), 51);
    const gfx::TextStyle style{gfx::FontId::Small, gfx::TextDirection::Vertical, 2};
    std::string marks(61, 'o');
    while (gfx::textWidth(style, marks) + 40 > 299) marks.pop_back();
    // An empty string would give marksAt() nothing to compare, and the next check would pass
    // without proving anything.
    ASSERT_FALSE(marks.empty());
    EXPECT_TRUE(marksAt(50, 40, marks));
    EXPECT_EQ(count(51, 0, 60, 39, 11), 0);
    EXPECT_EQ(count(51, 300, 60, 349, 11), 0);
    EXPECT_GT(count(51, 280, 60, 299, 11), 0);
}

TEST_F(PointFigureDrawingTest, OfMoreThanAHundredAndTwentyColumnsTheLastTwoAreOffScreen) {
    std::vector<double> closes;
    for (int i = 0; i < 400; ++i) closes.push_back(i % 2 ? 10 : 12);
    DrawPointFigureChart(g, BuildPFColumns(Closes(closes)), kTitle, recorder());
    EXPECT_EQ(pauses.size(), 120u);
    // Column 119 would start at x = 640, just past the last pixel column 639, yet all 120 pauses
    // are made.
    EXPECT_GT(count(50 + 5 * 117, 40, 639, 299, 11), 0);  // the 118th column, at x = 635
}

TEST_F(PointFigureDrawingTest, NoColumnShowsTheFrameAndTheLabelsZeroToOne) {
    // 5.1 is only 2 % above 5, so no column forms and the scale runs from 0 to 1.
    EXPECT_EQ(DrawPointFigureChart(g, BuildPFColumns(Closes({5, 5.1})), kTitle, recorder()), 1);
    EXPECT_TRUE(pauses.empty());
    EXPECT_EQ(count(51, 40, 639, 299, 11), 0);
    // With no pause the recorder never checks the displayed page, so it is checked here.
    EXPECT_EQ(g.displayedPage(), 1);
}

}  // namespace
}  // namespace vantrel
