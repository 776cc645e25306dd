// Lines and rectangles on a page.
#include "gfx/raster.h"

#include <gtest/gtest.h>

#include "picture_helpers.h"

namespace vantrel::gfx {
namespace {

// Two end points and the expected count, which is one more than the longer span: 3,40 to 9,0 spans
// 6 columns and 40 rows, so 41 pixels, and a single point gives 1.
struct LineCase {
    int x0, y0, x1, y1;
    int pixels;  // how many pixels the line sets
};

TEST(RasterTest, LinesIncludeBothEndPointsAndStayInTheirBox) {
    const LineCase cases[] = {
        {10, 10, 10, 10, 1}, {10, 10, 20, 10, 11},  {20, 10, 10, 10, 11}, {5, 5, 5, 40, 36},
        {0, 0, 30, 10, 31},  {30, 10, 0, 0, 31},    {3, 40, 9, 0, 41},    {50, 300, 638, 300, 589},
        {48, 50, 50, 50, 3}, {54, 300, 54, 303, 4},
    };
    for (const auto& c : cases) {
        // A new page for each case, since the count and the box below take in every pixel set on
        // it.
        Page page(640, 350);
        drawLine(page, c.x0, c.y0, c.x1, c.y1, 7);
        SCOPED_TRACE(testing::Message() << c.x0 << "," << c.y0 << " - " << c.x1 << "," << c.y1);
        EXPECT_EQ(page.get(c.x0, c.y0), 7);
        EXPECT_EQ(page.get(c.x1, c.y1), 7);
        EXPECT_EQ(test::countSet(page), c.pixels);
        test::Box b = test::setPixelBox(page);
        EXPECT_EQ(b.left, std::min(c.x0, c.x1));
        EXPECT_EQ(b.right, std::max(c.x0, c.x1));
        EXPECT_EQ(b.top, std::min(c.y0, c.y1));
        EXPECT_EQ(b.bottom, std::max(c.y0, c.y1));
    }
}

TEST(RasterTest, ADiagonalLineSetsOnePixelPerColumn) {
    Page page(100, 100);
    // The line is wider than high, so x takes each value from 0 to 40 once, while y moves on only
    // about every second column.
    drawLine(page, 0, 0, 40, 20, 3);
    for (int x = 0; x <= 40; ++x) {
        int inColumn = 0;
        for (int y = 0; y < 100; ++y) inColumn += page.get(x, y) != 0;
        EXPECT_EQ(inColumn, 1) << "column " << x;
    }
}

TEST(RasterTest, WritesOutsideThePageAreCutOff) {
    Page page(20, 10);
    drawLine(page, -5, 5, 30, 5, 9);
    // The corners are inclusive: of columns 15 to 40 and rows -4 to 2, columns 15 to 19 and rows 0
    // to 2 remain, so row 3 and column 14 stay blank.
    fillRect(page, 15, -4, 40, 2, 4);
    EXPECT_EQ(page.get(0, 5), 9);
    EXPECT_EQ(page.get(14, 5), 9);
    EXPECT_EQ(page.get(19, 0), 4);
    EXPECT_EQ(page.get(15, 2), 4);
    EXPECT_EQ(page.get(15, 3), 0);
    EXPECT_EQ(page.get(14, 0), 0);
}

}  // namespace
}  // namespace vantrel::gfx
