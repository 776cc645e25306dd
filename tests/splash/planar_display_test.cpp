// The planar display: map mask, 16-bit offsets, the picture it shows, blanking.
#include "gfx/planar_display.h"

#include <gtest/gtest.h>

#include <vector>

namespace vantrel::gfx {
namespace {

struct RecordingScreen : Presenter {
    std::vector<IndexedImage> shown;
    int clears = 0;
    void show(const IndexedImage& picture) override { shown.push_back(picture); }
    void clear() override { ++clears; }
};

TEST(PlanarDisplay, WritesReachOnlyThePlanesTheMapMaskSelects) {
    PlanarDisplay d;
    d.setMapMask(0x05);  // planes 0 and 2
    d.write(100, 0xA5);
    EXPECT_EQ(d.planeByte(0, 100), 0xA5);
    EXPECT_EQ(d.planeByte(1, 100), 0);
    EXPECT_EQ(d.planeByte(2, 100), 0xA5);
    EXPECT_EQ(d.planeByte(3, 100), 0);
    d.setMapMask(0xF2);  // only the low four bits count
    EXPECT_EQ(d.mapMask(), 0x02);
    d.write(100, 0x3C);
    EXPECT_EQ(d.planeByte(0, 100), 0xA5);
    EXPECT_EQ(d.planeByte(1, 100), 0x3C);
    d.setMapMask(0);
    d.write(100, 0xFF);
    for (int p = 0; p < 4; ++p) EXPECT_NE(d.planeByte(p, 100), 0xFF);
}

TEST(PlanarDisplay, TheLastOffsetOfEachPlaneIsItsOwn) {
    PlanarDisplay d;
    d.setMapMask(0x0F);
    d.write(0xFFFF, 0x11);
    for (int p = 0; p < 4; ++p) EXPECT_EQ(d.planeByte(p, 0xFFFF), 0x11);
    d.setMapMask(0x01);
    d.write(0xFFFF, 0x22);
    EXPECT_EQ(d.planeByte(0, 0xFFFF), 0x22);
    EXPECT_EQ(d.planeByte(1, 0), 0);  // plane 1 starts untouched after plane 0 ends
    EXPECT_EQ(d.planeByte(1, 0xFFFF), 0x11);
}

TEST(PlanarDisplay, PixelBitsComeFromThePlanesLeftmostPixelInTheTopBit) {
    PlanarDisplay d;
    d.setMapMask(0x01);
    d.write(0, 0x80);  // pixel 0 gets bit 0
    d.setMapMask(0x08);
    d.write(0, 0x81);  // pixels 0 and 7 get bit 3
    d.setMapMask(0x06);
    d.write(80 * 2 + 79, 0x01);  // row 2, last pixel: bits 1 and 2
    d.setMapMask(0x0F);
    d.write(80 * 479, 0x40);  // bottom row, pixel 1: colour 15
    d.write(80 * 480, 0xFF);  // beyond the visible rows
    IndexedImage img = d.image();
    ASSERT_EQ(img.width, 640);
    ASSERT_EQ(img.height, 480);
    EXPECT_EQ(img.at(0, 0), 9);
    EXPECT_EQ(img.at(7, 0), 8);
    EXPECT_EQ(img.at(1, 0), 0);
    EXPECT_EQ(img.at(639, 2), 6);
    EXPECT_EQ(img.at(638, 2), 0);
    EXPECT_EQ(img.at(1, 479), 15);
    EXPECT_EQ(img.at(0, 479), 0);
}

TEST(PlanarDisplay, ThePictureCarriesTheColoursTheDacShows) {
    PlanarDisplay d;
    EXPECT_EQ(d.image().colours[6], (Rgb{170, 85, 0}));  // EGA brown until changed
    d.dac().setDacRegister(6, {63, 0, 21});
    d.dac().setPaletteRegister(6, 6);
    EXPECT_EQ(d.image().colours[6], (Rgb{255, 0, 85}));
}

TEST(PlanarDisplay, NothingIsSentWhileBlankedAndUnblankingShowsOnce) {
    RecordingScreen screen;
    PlanarDisplay d(&screen);
    d.setBlanked(true);
    d.write(0, 0xFF);
    d.refresh();
    d.setBlanked(true);
    EXPECT_TRUE(screen.shown.empty());
    d.setBlanked(false);
    ASSERT_EQ(screen.shown.size(), 1u);
    EXPECT_EQ(screen.shown[0].at(0, 0), 15);
    d.setBlanked(false);  // already showing: nothing more
    EXPECT_EQ(screen.shown.size(), 1u);
    d.refresh();
    EXPECT_EQ(screen.shown.size(), 2u);
    EXPECT_EQ(screen.clears, 0);
}

}  // namespace
}  // namespace vantrel::gfx
