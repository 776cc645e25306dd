// Pictures written by netpbm's ppmtopcx, loaded into the planar display and compared pixel by
// pixel with netpbm's own reading of the same file.
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>

#include "pcx_samples.h"
#include "splash/load_pcx_picture.h"
#include "splash/pcx_header.h"

namespace vantrel {
namespace {

using test::RgbPicture;

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

PcxHeader headerOf(const std::string& file) {
    const std::vector<std::uint8_t> bytes(file.begin(), file.begin() + kPcxHeaderSize);
    return PcxHeader::decode(bytes.data());
}

// Checks every pixel of `expected` that lands on the visible screen. Picture lines follow one
// another BytesPerLine bytes apart, so a narrow picture's later lines start further right.
void expectDisplayShows(const gfx::PlanarDisplay& display, const PcxHeader& header,
                        const RgbPicture& expected) {
    const gfx::IndexedImage shown = display.image();
    const std::size_t total = static_cast<std::size_t>(expected.height) * header.bytesPerLine;
    int checked = 0, wrong = 0;
    for (int y = 0; y < expected.height; ++y) {
        for (int x = 0; x < expected.width; ++x) {
            const std::size_t unwrapped = static_cast<std::size_t>(y) * header.bytesPerLine + x / 8;
            if (unwrapped + 65536 < total) continue;  // a later line wrapped round and took it
            const std::size_t linear = unwrapped % 65536;
            const int row = static_cast<int>(linear / 80);
            const int column = static_cast<int>(linear % 80) * 8 + x % 8;
            if (row >= 480) continue;
            const int index = shown.at(column, row);
            const gfx::Rgb fromHeader{header.palette[3 * index], header.palette[3 * index + 1],
                                      header.palette[3 * index + 2]};
            ++checked;
            if (!(fromHeader == expected.at(x, y)) && ++wrong <= 5) {
                ADD_FAILURE() << "picture pixel (" << x << "," << y << ") on screen (" << column
                              << "," << row << ") shows colour " << index;
            }
        }
    }
    EXPECT_EQ(wrong, 0) << "of " << checked << " pixels";
    EXPECT_GT(checked, 0);
}

class NetpbmPcx : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!test::HaveNetpbm()) GTEST_SKIP() << "netpbm (ppmtopcx, pcxtoppm) is not installed";
    }
    test::TempDir dir;
};

TEST_F(NetpbmPcx, DecodesLikeNetpbm) {
    struct Case {
        int width, height;
        int expectedBytesPerLine;
    };
    // Full screen; narrow pictures (odd and even line lengths) whose lines wrap across the
    // screen rows; one taller than the screen, one so tall that its lines wrap round the planes.
    const std::vector<Case> cases = {
        {640, 480, 80}, {100, 30, 13}, {320, 200, 40}, {8, 3, 1}, {640, 600, 80}, {200, 3000, 25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        const RgbPicture picture =
            test::SamplePicture(c.width, c.height, static_cast<unsigned>(c.width * c.height));
        const std::string pcx = test::MakePcxWithNetpbm(dir, "picture.pcx", picture);
        ASSERT_FALSE(pcx.empty());
        const auto netpbm = test::DecodeWithNetpbm(pcx);
        ASSERT_TRUE(netpbm.has_value());
        ASSERT_EQ(netpbm->pixels, picture.pixels);  // netpbm reads back what it wrote

        const std::string bytes = readFile(pcx);
        ASSERT_GE(bytes.size(), kPcxHeaderSize);
        const PcxHeader header = headerOf(bytes);
        EXPECT_EQ(header.bytesPerLine, c.expectedBytesPerLine);

        gfx::PlanarDisplay display;
        ASSERT_EQ(LoadPcxPicture(pcx, display).status, PcxLoadStatus::Loaded);
        expectDisplayShows(display, header, *netpbm);
    }
}

TEST_F(NetpbmPcx, ATruncatedFileShowsWhatItHolds) {
    const RgbPicture picture = test::SamplePicture(640, 480, 11);
    const std::string pcx = test::MakePcxWithNetpbm(dir, "whole.pcx", picture);
    ASSERT_FALSE(pcx.empty());
    std::string bytes = readFile(pcx);
    bytes.resize(bytes.size() / 2);
    const std::string cut = dir.write("cut.pcx", bytes);
    gfx::PlanarDisplay display;
    ASSERT_EQ(LoadPcxPicture(cut, display).status, PcxLoadStatus::Loaded);

    // Netpbm refuses the cut file; compare the first rows, which the file still holds whole.
    const PcxHeader header = headerOf(bytes);
    RgbPicture top = picture;
    top.height = 100;
    top.pixels.resize(640 * 100);
    expectDisplayShows(display, header, top);
}

}  // namespace
}  // namespace vantrel
