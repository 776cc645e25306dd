// The chart mode's pages, drawing state and 3-D bars.
#include "gfx/chart_display.h"

#include <gtest/gtest.h>

#include "picture_helpers.h"

namespace vantrel::gfx {
namespace {

TEST(ChartDisplayTest, DrawingOnTheHiddenPageLeavesTheShownPageAlone) {
    ChartDisplay g;
    g.setDrawingPage(1);
    g.setDisplayedPage(0);
    IndexedImage before = g.shownImage();
    std::uint64_t version = g.shownVersion();
    g.setColor(14);
    g.line(0, 0, 639, 349);
    g.putPixel(5, 5, 12);
    g.setTextStyle(FontId::Small, TextDirection::Horizontal, 2);
    g.outTextXY(100, 100, "hidden");
    EXPECT_EQ(g.shownImage(), before);
    EXPECT_EQ(g.shownVersion(), version);

    g.setDisplayedPage(1);
    EXPECT_NE(g.shownVersion(), version);
    IndexedImage shown = g.shownImage();
    EXPECT_EQ(shown.width, 640);
    EXPECT_EQ(shown.height, 350);
    EXPECT_EQ(shown.at(0, 0), 14);
    EXPECT_EQ(shown.at(5, 5), 12);
    EXPECT_EQ(shown.colours[14], (Rgb{255, 255, 85}));
}

TEST(ChartDisplayTest, EnteringTheModeClearsBothPagesAndResetsTheState) {
    ChartDisplay g;
    for (int page = 0; page < 2; ++page) {
        g.setDrawingPage(page);
        g.putPixel(1, 1, 9);
    }
    g.setColor(3);
    g.setBackgroundColor(1);
    g.setTextStyle(FontId::Triplex, TextDirection::Vertical, 4);
    g.moveTo(30, 40);
    g.setDisplayedPage(1);
    g.setGraphicsMode();
    EXPECT_EQ(test::countSet(g.page(0)), 0);
    EXPECT_EQ(test::countSet(g.page(1)), 0);
    EXPECT_EQ(g.color(), 15);
    EXPECT_EQ(g.backgroundColor(), 0);
    EXPECT_EQ(g.drawingPage(), 0);
    EXPECT_EQ(g.displayedPage(), 0);
    EXPECT_EQ(g.currentX(), 0);
    EXPECT_EQ(g.textStyle().font, FontId::Bitmap);
}

TEST(ChartDisplayTest, LineToDrawsFromThePositionAndMovesIt) {
    ChartDisplay g;
    g.setColor(11);
    g.moveTo(54, 100);
    g.lineTo(74, 90);
    g.lineTo(94, 120);
    EXPECT_EQ(g.currentX(), 94);
    EXPECT_EQ(g.currentY(), 120);
    EXPECT_EQ(g.getPixel(54, 100), 11);
    EXPECT_EQ(g.getPixel(74, 90), 11);
    EXPECT_EQ(g.getPixel(94, 120), 11);
    g.line(0, 0, 10, 0);
    EXPECT_EQ(g.currentX(), 94);  // line() leaves the position
}

TEST(ChartDisplayTest, BackgroundColourIsWhatColourZeroShows) {
    ChartDisplay g;
    g.setBackgroundColor(1);
    g.clearDevice();
    IndexedImage shown = g.shownImage();
    EXPECT_EQ(shown.at(10, 10), 0);
    EXPECT_EQ(shown.colours[0], (Rgb{0, 0, 170}));
}

// The line chart's volume bar at x = 54 with height h: corner (x - 4, 300) first, (x + 4, 300 - h)
// second, depth 2, top face.
TEST(ChartDisplayTest, VolumeBarOfTheLineChart) {
    ChartDisplay g;
    g.setFillStyle(FillStyle::Solid, 12);
    g.setColor(4);
    g.bar3d(50, 300, 58, 280, 2, true);
    // Front face x 50..58, y 280..300: outline red, inside light red.
    for (int x = 50; x <= 58; ++x) {
        EXPECT_EQ(g.getPixel(x, 280), 4) << x;
        EXPECT_EQ(g.getPixel(x, 300), 4) << x;
    }
    for (int y = 280; y <= 300; ++y) {
        EXPECT_EQ(g.getPixel(50, y), 4) << y;
        EXPECT_EQ(g.getPixel(58, y), 4) << y;
    }
    for (int y = 281; y <= 299; ++y)
        for (int x = 51; x <= 57; ++x) ASSERT_EQ(g.getPixel(x, y), 12) << x << "," << y;
    // Depth 2 goes 2 right and 2 up: the right face's back edge at x 60 from y 278 to 298 and the
    // top face's back edge at y 278 from x 52 to 60.
    for (int y = 278; y <= 298; ++y) EXPECT_EQ(g.getPixel(60, y), 4) << y;
    for (int x = 52; x <= 60; ++x) EXPECT_EQ(g.getPixel(x, 278), 4) << x;
    EXPECT_EQ(g.getPixel(59, 299), 4);  // the diagonal from the bottom right corner
    EXPECT_EQ(g.getPixel(51, 279), 4);  // the diagonal from the top left corner
    // Nothing below the axis row or left of the face; the side and top faces are not filled.
    for (int x = 45; x <= 65; ++x) EXPECT_EQ(g.getPixel(x, 301), 0) << x;
    EXPECT_EQ(g.getPixel(49, 290), 0);
    EXPECT_EQ(g.getPixel(59, 290), 0);
    EXPECT_EQ(test::setPixelBox(g.page(0)).top, 278);
}

TEST(ChartDisplayTest, BarCornersMayComeInEitherOrder) {
    const int corners[][4] = {
        {50, 300, 58, 280}, {58, 280, 50, 300}, {50, 280, 58, 300}, {58, 300, 50, 280}};
    ChartDisplay reference;
    reference.setFillStyle(FillStyle::Solid, 12);
    reference.setColor(4);
    reference.bar3d(50, 280, 58, 300, 2, true);
    for (const auto& c : corners) {
        ChartDisplay g;
        g.setFillStyle(FillStyle::Solid, 12);
        g.setColor(4);
        g.bar3d(c[0], c[1], c[2], c[3], 2, true);
        EXPECT_EQ(g.page(0).pixels(), reference.page(0).pixels())
            << c[0] << "," << c[1] << " " << c[2] << "," << c[3];
    }
}

TEST(ChartDisplayTest, AVolumeBarOfHeightZeroIsFlatOnTheAxis) {
    ChartDisplay g;
    g.setFillStyle(FillStyle::Solid, 12);
    g.setColor(4);
    g.bar3d(50, 300, 58, 300, 2, true);
    for (int x = 50; x <= 58; ++x) EXPECT_EQ(g.getPixel(x, 300), 4);
    for (int x = 52; x <= 60; ++x) EXPECT_EQ(g.getPixel(x, 298), 4);
    test::Box b = test::setPixelBox(g.page(0));
    EXPECT_EQ(b.top, 298);
    EXPECT_EQ(b.bottom, 300);
    EXPECT_EQ(b.right, 60);
}

TEST(ChartDisplayTest, BarWithoutTopFaceOrDepth) {
    ChartDisplay g;
    g.setFillStyle(FillStyle::Solid, 2);
    g.setColor(15);
    g.bar3d(10, 10, 20, 20, 4, false);
    EXPECT_EQ(g.getPixel(24, 12), 15);  // right face back edge: 4 right, 3 up
    EXPECT_EQ(g.getPixel(24, 7), 15);
    EXPECT_EQ(g.getPixel(15, 7), 0);  // no top face
    ChartDisplay flat;
    flat.setFillStyle(FillStyle::Solid, 2);
    flat.bar3d(10, 10, 20, 20, 0, true);
    test::Box b = test::setPixelBox(flat.page(0));
    EXPECT_EQ(b.right, 20);
    EXPECT_EQ(b.top, 10);
}

}  // namespace
}  // namespace vantrel::gfx
