// The run-length decoder and the plane writer, on hand-made byte streams and files.
#include "splash/pcx_decoder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <random>
#include <vector>

#include "pcx_samples.h"
#include "splash/load_pcx_picture.h"
#include "support/temp_dir.h"

namespace vantrel {
namespace {

using test::PcxFile;
using test::TempDir;

std::vector<std::uint8_t> planeBytes(const gfx::PlanarDisplay& d, int plane, int from, int count) {
    std::vector<std::uint8_t> out;
    for (int i = 0; i < count; ++i)
        out.push_back(d.planeByte(plane, static_cast<std::uint16_t>(from + i)));
    return out;
}

bool samePlanes(const gfx::PlanarDisplay& a, const gfx::PlanarDisplay& b) {
    for (int p = 0; p < 4; ++p) {
        for (std::size_t o = 0; o < gfx::PlanarDisplay::kPlaneBytes; ++o) {
            if (a.planeByte(p, static_cast<std::uint16_t>(o)) !=
                b.planeByte(p, static_cast<std::uint16_t>(o))) {
                return false;
            }
        }
    }
    return true;
}

TEST(PcxDecoder, CodesRunsAndLiterals) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> data;
        std::vector<std::uint8_t> plane0;  // what plane 0 holds from offset 0
    };
    const std::vector<Case> cases = {
        {"literal bytes", {0x01, 0x7F, 0xBF}, {0x01, 0x7F, 0xBF, 0x00}},
        {"a run of three", {0xC3, 0x2A, 0x07}, {0x2A, 0x2A, 0x2A, 0x07, 0x00}},
        {"a run repeats a code-like byte", {0xC2, 0xC5, 0x01}, {0xC5, 0xC5, 0x01, 0x00}},
        {"C0h is dropped: the next byte is a new code", {0xC0, 0x05}, {0x05, 0x00}},
        {"C0h then a count byte", {0xC0, 0xC2, 0x09}, {0x09, 0x09, 0x00}},
        {"the longest run", {0xFF, 0x11}, std::vector<std::uint8_t>(63, 0x11)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        gfx::PlanarDisplay d;
        PcxDecoder decoder(d, 200);
        decoder.decode(c.data.data(), c.data.size());
        EXPECT_EQ(planeBytes(d, 0, 0, static_cast<int>(c.plane0.size())), c.plane0);
        EXPECT_EQ(decoder.pendingCount(), 0);
        for (int p = 1; p < 4; ++p) EXPECT_EQ(d.planeByte(p, 0), 0);
    }
}

TEST(PcxDecoder, ACountByteAtTheEndOfALoadRepeatsTheFirstByteOfTheNext) {
    gfx::PlanarDisplay d;
    PcxDecoder decoder(d, 200);
    const std::uint8_t first[] = {0x01, 0xC4};
    const std::uint8_t second[] = {0x33, 0x02};
    decoder.decode(first, 2);
    EXPECT_EQ(decoder.pendingCount(), 4);
    decoder.decode(second, 2);
    EXPECT_EQ(planeBytes(d, 0, 0, 7),
              (std::vector<std::uint8_t>{0x01, 0x33, 0x33, 0x33, 0x33, 0x02, 0}));
}

TEST(PlaneWriter, EachLineGoesThroughPlanes0To3ThenTheNextLineFollows) {
    gfx::PlanarDisplay d;
    PlaneWriter w(d, 3);
    EXPECT_EQ(d.mapMask(), 1);
    // Line 0: plane 0 gets 1 2 3, plane 1 gets 4 5 6, ...; line 1 starts at offset 3.
    for (std::uint8_t b = 1; b <= 15; ++b) w.write(b);
    EXPECT_EQ(planeBytes(d, 0, 0, 6), (std::vector<std::uint8_t>{1, 2, 3, 13, 14, 15}));
    EXPECT_EQ(planeBytes(d, 1, 0, 4), (std::vector<std::uint8_t>{4, 5, 6, 0}));
    EXPECT_EQ(planeBytes(d, 2, 0, 4), (std::vector<std::uint8_t>{7, 8, 9, 0}));
    EXPECT_EQ(planeBytes(d, 3, 0, 4), (std::vector<std::uint8_t>{10, 11, 12, 0}));
    EXPECT_EQ(w.displayOffset(), 3);  // plane 1 of line 1 starts where its plane 0 did
    EXPECT_EQ(w.planeMask(), 2);
    EXPECT_EQ(d.mapMask(), 2);
    EXPECT_EQ(w.planeLineCount(), 0);
}

TEST(PlaneWriter, OffsetsWrapAtTheEndOfThePlanes) {
    // 820 lines of 80 bytes run past 65536: line 819 starts at 65520 and wraps to offset 0.
    gfx::PlanarDisplay d;
    PlaneWriter w(d, 80);
    for (int line = 0; line < 820; ++line) {
        for (int p = 0; p < 4; ++p) {
            for (int i = 0; i < 80; ++i)
                w.write(line == 819 ? static_cast<std::uint8_t>(0x40 + p) : 0x01);
        }
    }
    for (int p = 0; p < 4; ++p) {
        EXPECT_EQ(d.planeByte(p, 65535), 0x40 + p);
        EXPECT_EQ(d.planeByte(p, 0), 0x40 + p);
        EXPECT_EQ(d.planeByte(p, 63), 0x40 + p);
        EXPECT_EQ(d.planeByte(p, 64), 0x01);
        EXPECT_EQ(d.planeByte(p, 65519), 0x01);
    }
    EXPECT_EQ(w.displayOffset(), 64);
}

TEST(PlaneWriter, ALineLongerThanThePlanesWrapsBackWithinThem) {
    // Bytes per line 255 and the first plane line starting near the end: going back by the
    // line length wraps below offset 0 and still stays inside the planes.
    gfx::PlanarDisplay d;
    PlaneWriter w(d, 255);
    for (int i = 0; i < 255 * 4 * 300; ++i) w.write(static_cast<std::uint8_t>(i));
    EXPECT_EQ(w.displayOffset(), static_cast<std::uint16_t>(255 * 300));
}

TEST(PlaneWriter, ANarrowPictureKeepsItsOwnLineLength) {
    // A 320-pixel picture (40 bytes per plane line): its second line follows the first on the
    // same screen row, so it starts in the middle of the screen, not at the left edge.
    gfx::PlanarDisplay d;
    PcxDecoder decoder(d, 40);
    std::vector<std::uint8_t> data;
    for (std::uint8_t colour : {0x01, 0x0E}) {  // line 0 in colour 1, line 1 in colour 14
        for (int plane = 0; plane < 4; ++plane) {
            const bool set = colour & (1 << plane);
            data.insert(data.end(),
                        {0xE8, static_cast<std::uint8_t>(set ? 0xFF : 0x00)});  // 40 bytes
        }
    }
    decoder.decode(data.data(), data.size());
    const gfx::IndexedImage img = d.image();
    EXPECT_EQ(img.at(0, 0), 1);
    EXPECT_EQ(img.at(319, 0), 1);
    EXPECT_EQ(img.at(320, 0), 14);
    EXPECT_EQ(img.at(639, 0), 14);
    EXPECT_EQ(img.at(0, 1), 0);
}

class LoadPcxPictureTest : public ::testing::Test {
  protected:
    TempDir dir;
};

TEST_F(LoadPcxPictureTest, ARunSplitAtTheBufferBoundaryDecodesAsInOnePiece) {
    // The count byte is the last byte of the first 65 521-byte load.
    std::vector<std::uint8_t> data;
    for (std::size_t i = 0; i < kPcxReadBufferSize - 1; ++i)
        data.push_back(static_cast<std::uint8_t>(i % 0xC0));
    data.push_back(0xC7);
    data.push_back(0x5A);
    for (int i = 0; i < 40000; ++i)
        data.push_back(static_cast<std::uint8_t>(i % 3 == 0 ? 0xC3 : i % 0xC0));
    const std::string path = dir.write("split.pcx", PcxFile(80, {}, data));

    gfx::PlanarDisplay loaded;
    ASSERT_EQ(LoadPcxPicture(path, loaded).status, PcxLoadStatus::Loaded);

    gfx::PlanarDisplay whole;
    PcxDecoder decoder(whole, 80);
    decoder.decode(data.data(), data.size());
    EXPECT_TRUE(samePlanes(loaded, whole));

    // The run itself: seven bytes 5Ah from the byte after the 65 520 literals.
    gfx::PlanarDisplay upToRun;
    PcxDecoder head(upToRun, 80);
    head.decode(data.data(), kPcxReadBufferSize - 1);
    const std::uint16_t at = head.writer().displayOffset();
    int plane = 0;
    while ((1 << plane) != head.writer().planeMask()) ++plane;
    ASSERT_GT(80 - head.writer().planeLineCount(), 7);  // the run stays in one plane line
    EXPECT_EQ(planeBytes(loaded, plane, at, 7), std::vector<std::uint8_t>(7, 0x5A));
}

TEST_F(LoadPcxPictureTest, EveryBufferSizeGivesTheSamePicture) {
    std::vector<std::uint8_t> data;
    std::mt19937 rng(7);
    for (int i = 0; i < 5000; ++i) data.push_back(static_cast<std::uint8_t>(rng()));
    const std::string path = dir.write("runs.pcx", PcxFile(40, {}, data));
    gfx::PlanarDisplay whole;
    ASSERT_EQ(LoadPcxPicture(path, whole).status, PcxLoadStatus::Loaded);
    for (std::size_t size : {128u, 129u, 131u, 1000u, 4999u, 5000u, 5001u}) {
        SCOPED_TRACE(size);
        gfx::PlanarDisplay pieces;
        PcxLoadOptions options;
        options.bufferSize = size;
        ASSERT_EQ(LoadPcxPicture(path, pieces, options).status, PcxLoadStatus::Loaded);
        EXPECT_TRUE(samePlanes(pieces, whole));
    }
}

TEST_F(LoadPcxPictureTest, TakesTheColoursFromTheHeader) {
    std::vector<std::uint8_t> palette(48);
    for (int i = 0; i < 48; ++i) palette[i] = static_cast<std::uint8_t>(i * 5 + 3);
    const std::string path = dir.write("colours.pcx", PcxFile(80, palette, {}));
    gfx::PlanarDisplay d;
    PcxLoadResult r = LoadPcxPicture(path, d);
    ASSERT_EQ(r.status, PcxLoadStatus::Loaded);
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(r.dac[i], (gfx::Dac6{static_cast<std::uint8_t>(palette[3 * i] >> 2),
                                       static_cast<std::uint8_t>(palette[3 * i + 1] >> 2),
                                       static_cast<std::uint8_t>(palette[3 * i + 2] >> 2)}));
        EXPECT_EQ(r.palette.colours[i], i);
    }
    EXPECT_EQ(r.palette.size, 16);
    EXPECT_EQ(d.mapMask(), 0x0F);  // all planes again once loaded
}

// Only the palette and the low byte of the line length are read: a header that claims 8 bits
// in one plane and 336 bytes per line (150h) is decoded as 4 planes of 50h bytes.
TEST_F(LoadPcxPictureTest, OnlyThePaletteAndTheLowByteOfTheLineLengthAreRead) {
    std::vector<std::uint8_t> data;
    std::mt19937 rng(11);
    for (int i = 0; i < 3000; ++i) data.push_back(static_cast<std::uint8_t>(rng()));
    std::string plain = PcxFile(80, {}, data);
    std::string odd = plain;
    odd[0] = 0x33;
    odd[1] = 0x02;
    odd[3] = 8;
    odd[65] = 1;
    odd[67] = 0x01;
    gfx::PlanarDisplay a, b;
    ASSERT_EQ(LoadPcxPicture(dir.write("plain.pcx", plain), a).status, PcxLoadStatus::Loaded);
    ASSERT_EQ(LoadPcxPicture(dir.write("odd.pcx", odd), b).status, PcxLoadStatus::Loaded);
    EXPECT_TRUE(samePlanes(a, b));
}

TEST_F(LoadPcxPictureTest, FailuresSayWhatWentWrong) {
    dir.write("short.pcx", std::string(127, '\x0A'));
    dir.write("header-only.pcx", std::string(128, '\0'));
    std::filesystem::create_directory(dir.path() / "folder.pcx");
    std::filesystem::create_symlink("/dev/zero", dir.path() / "endless.pcx");
    ASSERT_EQ(::mkfifo((dir.prefix() + "pipe.pcx").c_str(), 0600), 0);
    struct Case {
        std::string name;
        PcxLoadOptions options;
        PcxLoadStatus status;
    };
    const std::vector<Case> cases = {
        {"missing.pcx", {}, PcxLoadStatus::NotOpened},
        {"short.pcx", {}, PcxLoadStatus::ReadError},
        {"folder.pcx", {}, PcxLoadStatus::NotOpened},   // a directory is no file to open
        {"endless.pcx", {}, PcxLoadStatus::NotOpened},  // a device would never end
        {"pipe.pcx", {}, PcxLoadStatus::NotOpened},     // nor wait for a writer
        {"header-only.pcx", {}, PcxLoadStatus::Loaded},
        {"header-only.pcx",
         {kPcxReadBufferSize - 1, kPcxReadBufferSize},
         PcxLoadStatus::OutOfMemory},
        {"header-only.pcx", {kPcxReadBufferSize, kPcxReadBufferSize}, PcxLoadStatus::Loaded},
        {"missing.pcx", {0, kPcxReadBufferSize}, PcxLoadStatus::NotOpened},  // opened first
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        gfx::PlanarDisplay d;
        d.setMapMask(0x03);
        EXPECT_EQ(LoadPcxPicture(dir.prefix() + c.name, d, c.options).status, c.status);
        if (c.status == PcxLoadStatus::NotOpened) {
            EXPECT_EQ(d.mapMask(), 0x03);  // untouched
        }
    }
}

TEST_F(LoadPcxPictureTest, DamagedFilesEndCleanly) {
    std::mt19937 rng(2026);
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        std::string bytes(128 + rng() % 200000, '\0');
        for (auto& b : bytes) b = static_cast<char>(rng());
        const std::string path = dir.write("noise.pcx", bytes);
        gfx::PlanarDisplay d;
        EXPECT_EQ(LoadPcxPicture(path, d).status, PcxLoadStatus::Loaded);
        EXPECT_EQ(d.mapMask(), 0x0F);
    }
}

}  // namespace
}  // namespace vantrel
