// The picture encoders: PNG, sixel (checked by an independent decoder), kitty and symbols.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdlib>
#include <regex>

#include "gfx/base64.h"
#include "gfx/chart_display.h"
#include "gfx/kitty_encoder.h"
#include "gfx/png_writer.h"
#include "gfx/sixel_encoder.h"
#include "gfx/symbol_encoder.h"
#include "picture_helpers.h"
#include "support/temp_dir.h"

namespace vantrel::gfx {
namespace {

// Takes the output of the picture encoders apart again and compares it with the source picture.
// PNG and kitty data are inflated with zlib and checked byte by byte, while sixel frames go
// through outside tools and a nearest-colour match, because sixel levels are rounded. Symbol
// output is compared with the exact escape sequences expected. The chart picture feeds both the
// sixel and the kitty tests, so its colours and black areas decide what those tests look for.
std::string inflate(const std::string& packed, std::size_t expected) {
    // `expected` is the room given to zlib: a longer stream makes uncompress fail and gives an
    // empty string, a shorter one is cut to its real size. Callers therefore check the size before
    // they index the bytes.
    std::string out(expected, '\0');
    uLongf size = static_cast<uLongf>(expected);
    if (uncompress(reinterpret_cast<Bytef*>(out.data()), &size,
                   reinterpret_cast<const Bytef*>(packed.data()),
                   static_cast<uLong>(packed.size())) != Z_OK)
        return {};
    out.resize(size);
    return out;
}

// The bytes pass through unsigned char because plain char may be signed, and a byte from 0x80 up
// would then set all the higher bits as well. Four bytes must be present from `at` on.
std::uint32_t be32(const std::string& s, std::size_t at) {
    return static_cast<std::uint32_t>(
        static_cast<unsigned char>(s[at]) << 24 | static_cast<unsigned char>(s[at + 1]) << 16 |
        static_cast<unsigned char>(s[at + 2]) << 8 | static_cast<unsigned char>(s[at + 3]));
}

// A chart-like picture: the chart mode with a frame, text and a filled bar.
IndexedImage chartPicture() {
    ChartDisplay g;
    g.setColor(15);
    g.moveTo(50, 40);
    g.lineTo(50, 300);
    g.lineTo(638, 300);
    g.setColor(12);
    g.setTextStyle(FontId::Triplex, TextDirection::Horizontal, 2);
    g.outTextXY(200, 10, "British Home Stores");
    g.setFillStyle(FillStyle::Solid, 12);
    g.setColor(4);
    g.bar3d(50, 300, 58, 260, 2, true);
    g.setColor(11);
    g.moveTo(54, 120);
    // The 29 segments end at x = 74 to 634 and y stays within 150..239, so the line zigzags inside
    // the frame: p = 2 gives (74, 224).
    for (int p = 2; p <= 30; ++p) g.lineTo(54 + 20 * (p - 1), 150 + (p * 37) % 90);
    return g.shownImage();
}

TEST(PngWriterTest, WritesTheRgbOfEveryPixel) {
    IndexedImage image = test::patternPicture(37, 11);
    std::string png = encodePng(image);
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    // The first chunk follows the 8-byte signature: four bytes of length, the type at 12, then the
    // width at 16 and the height at 20.
    EXPECT_EQ(png.substr(12, 4), "IHDR");
    EXPECT_EQ(be32(png, 16), 37u);
    EXPECT_EQ(be32(png, 20), 11u);
    std::size_t idat = png.find("IDAT");
    ASSERT_NE(idat, std::string::npos);
    // A chunk's length stands in the four bytes before its type and its data right after the type.
    // Just the first IDAT is read, so the whole stream has to be in it. A row is one filter byte
    // and 37 * 3 colour bytes, 112 in all.
    std::string raw = inflate(png.substr(idat + 4, be32(png, idat - 4)), 11 * (1 + 37 * 3));
    ASSERT_EQ(raw.size(), 11u * (1 + 37 * 3));
    for (int y = 0; y < 11; ++y) {
        // Filter 0 stores the row's bytes as they are; under another filter they could not be
        // compared with the colours directly.
        ASSERT_EQ(raw[y * (1 + 37 * 3)], 0);
        for (int x = 0; x < 37; ++x) {
            const Rgb& c = image.colours[image.at(x, y)];
            std::size_t at = y * (1 + 37 * 3) + 1 + x * 3;
            ASSERT_EQ(static_cast<unsigned char>(raw[at]), c.r);
            ASSERT_EQ(static_cast<unsigned char>(raw[at + 1]), c.g);
            ASSERT_EQ(static_cast<unsigned char>(raw[at + 2]), c.b);
        }
    }
    EXPECT_TRUE(encodePng(IndexedImage{}).empty());
}

bool haveTool(const char* name) {
    std::string command = std::string("command -v ") + name + " >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

// The sixel colour levels are percentages, so a level may come back one or two steps off; the
// colour number each pixel shows must be the right one.
int nearestColour(const Palette16& palette, Rgb c) {
    int best = 0, bestD = 1 << 30;
    for (int i = 0; i < 16; ++i) {
        int d = std::abs(c.r - palette[i].r) + std::abs(c.g - palette[i].g) +
                std::abs(c.b - palette[i].b);
        if (d < bestD) {
            bestD = d;
            best = i;
        }
    }
    // The limit is the sum over three channels: a level of 85 is sent as 33 percent and comes back
    // as about 84, one step off. It is an EXPECT because a fatal assertion returns without a value
    // and cannot stand in a function returning int.
    EXPECT_LE(bestD, 6);
    return best;
}

// The function is void because GTEST_SKIP and the ASSERT macros leave by a plain return. They end
// this function and not the calling test, which is why the tests do nothing after the call.
void expectSixelDecodesTo(const IndexedImage& image) {
    if (!haveTool("sixel2png") || !haveTool("pngtopnm"))
        GTEST_SKIP() << "sixel2png (libsixel-bin) or pngtopnm (netpbm) missing";
    vantrel::test::TempDir dir;
    std::string in = dir.write("frame.six", encodeSixel(image));
    std::string command = "sixel2png -i " + in + " -o " + dir.prefix() + "frame.png && pngtopnm " +
                          dir.prefix() + "frame.png > " + dir.prefix() + "frame.ppm";
    ASSERT_EQ(std::system(command.c_str()), 0);
    test::RgbPicture decoded = test::readPpm(dir.read("frame.ppm"));
    ASSERT_TRUE(decoded.ok);
    ASSERT_EQ(decoded.width, image.width);
    ASSERT_EQ(decoded.height, image.height);
    int wrong = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (nearestColour(image.colours, decoded.pixels[y * image.width + x]) != image.at(x, y))
                ++wrong;
    EXPECT_EQ(wrong, 0);
}

TEST(SixelEncoderTest, AChartFrameDecodesToTheSamePixels) {
    expectSixelDecodesTo(chartPicture());
}

// The top row alone holds all sixteen colours, as x / 3 runs from 0 to 15 between x = 0 and x =
// 47. The 61 rows make ten bands of six and one row over.
TEST(SixelEncoderTest, EverySixteenColoursAndABandCutShort) {
    // 350 rows are 58 bands and two rows; 61 rows leave one.
    expectSixelDecodesTo(test::patternPicture(101, 61));
}

TEST(SixelEncoderTest, UsesOneRegisterPerColourAndRunLengths) {
    IndexedImage image = chartPicture();
    std::string six = encodeSixel(image);
    EXPECT_EQ(six.substr(0, 2), "\x1bP");
    EXPECT_EQ(six.substr(six.size() - 2), "\x1b\\");
    EXPECT_NE(six.find("\"1;1;640;350"), std::string::npos);
    EXPECT_NE(six.find("#15;2;100;100;100"), std::string::npos);
    // Levels are percentages, so light red (255, 85, 85) becomes 100;33;33. The leading '#' pins
    // the register number: the search for "#1;2;" below cannot match inside "#11;2;".
    EXPECT_NE(six.find("#12;2;100;33;33"), std::string::npos);
    EXPECT_EQ(six.find("#1;2;"), std::string::npos);  // colours not in the picture are not defined
    // A sixel character is 63 plus the bits of its six dots, so '~' (126) has all six set. Rows
    // 306 to 311, below the axis, are such a band.
    EXPECT_NE(six.find("!640~"), std::string::npos);  // a black band is one run
}

struct KittyChunk {
    std::string control;
    std::string payload;
};

std::vector<KittyChunk> kittyChunks(const std::string& bytes) {
    std::vector<KittyChunk> chunks;
    std::size_t at = 0;
    // Searching from one introducer to the next passes over cursor moves and other bytes between
    // the sequences. The offsets 3 and 2 are the lengths of the introducer and of the terminator.
    while ((at = bytes.find("\x1b_G", at)) != std::string::npos) {
        std::size_t end = bytes.find("\x1b\\", at);
        std::string body = bytes.substr(at + 3, end - at - 3);
        std::size_t semi = body.find(';');
        chunks.push_back(
            {body.substr(0, semi), semi == std::string::npos ? "" : body.substr(semi + 1)});
        at = end + 2;
    }
    return chunks;
}

TEST(KittyEncoderTest, TheFrameInflatesToTheSamePixels) {
    IndexedImage image = chartPicture();
    std::vector<KittyChunk> chunks = kittyChunks(encodeKittyImage(image, 7, 64, 24));
    ASSERT_GE(chunks.size(), 2u);  // a chart frame takes more than one chunk
    const std::string& first = chunks[0].control;
    // Both the control list and the key are wrapped in commas so that whole entries match, at the
    // ends of the list too: "i=7" is not found in "i=70".
    for (const char* key : {"a=T", "f=24", "o=z", "i=7", "s=640", "v=350", "c=64", "r=24", "q=2"})
        EXPECT_NE(("," + first + ",").find(std::string(",") + key + ","), std::string::npos) << key;
    std::string data;
    for (std::size_t i = 0; i < chunks.size(); ++i) {
        bool last = i + 1 == chunks.size();
        EXPECT_NE(chunks[i].control.find(last ? "m=0" : "m=1"), std::string::npos) << i;
        EXPECT_LE(chunks[i].payload.size(), kKittyChunk);
        // Each chunk but the last holds whole base64 groups of four characters. Padding can then
        // come only at the very end, and the joined payloads decode as one text.
        if (!last) {
            EXPECT_EQ(chunks[i].payload.size() % 4, 0u);
        }
        data += chunks[i].payload;
    }
    std::string packed;
    ASSERT_TRUE(base64Decode(data, packed));
    std::string rgb = inflate(packed, image.pixels.size() * 3);
    ASSERT_EQ(rgb.size(), image.pixels.size() * 3);
    for (std::size_t i = 0; i < image.pixels.size(); ++i) {
        const Rgb& c = image.colours[image.pixels[i]];
        ASSERT_EQ(static_cast<unsigned char>(rgb[3 * i]), c.r) << i;
        ASSERT_EQ(static_cast<unsigned char>(rgb[3 * i + 1]), c.g) << i;
        ASSERT_EQ(static_cast<unsigned char>(rgb[3 * i + 2]), c.b) << i;
    }
    EXPECT_EQ(encodeKittyDelete(7), "\x1b_Ga=d,d=I,q=2,i=7\x1b\\");
}

TEST(Base64Test, RoundTripsEveryLengthAndRejectsBadText) {
    std::string bytes;
    // The text is checked before it grows, so lengths 0 to 9 are covered, with each remainder of
    // three and so each kind of padding. The first bytes, 200 and 237, have the high bit set.
    for (int n = 0; n < 10; ++n) {
        std::string back;
        ASSERT_TRUE(base64Decode(base64Encode(bytes), back));
        EXPECT_EQ(back, bytes);
        bytes += static_cast<char>(n * 37 + 200);
    }
    EXPECT_EQ(base64Encode("Man"), "TWFu");
    EXPECT_EQ(base64Encode("Ma"), "TWE=");
    std::string out;
    // The first text is refused for its missing padding, the second for a character outside the
    // alphabet.
    EXPECT_FALSE(base64Decode("TWE", out));
    EXPECT_FALSE(base64Decode("T*Fu", out));
}

// A 4 by 8 picture is 2 by 2 braille cells.
IndexedImage cellsPicture() {
    IndexedImage image;
    image.width = 4;
    image.height = 8;
    image.colours = VideoDac().colours();
    image.pixels.assign(32, 0);
    image.pixels[0] = 14;  // cell (0,0): one yellow dot top left on black
    for (int y = 0; y < 4; ++y)
        for (int x = 2; x < 4; ++x) image.pixels[y * 4 + x] = 1;  // cell (1,0): all blue
    for (int y = 4; y < 8; ++y) image.pixels[y * 4 + 0] = 12;  // cell (0,1): left column light red
    return image;
}

TEST(SymbolEncoderTest, BrailleCellsInTheAnsiNumbersOfTheEgaColours) {
    // The rectangle counts cells from zero and the escape sequences from one, so x = 3, y = 1
    // becomes row 2, column 4. The blank that ends the second row has no colour sequence of its
    // own, since the black ground is already set.
    std::string out = encodeSymbols(cellsPicture(), Rect{3, 1, 2, 2}, SymbolColours::Ansi16);
    // Row 1 of the picture at screen row 2, column 4: black ground, yellow (ANSI 11 = 93) dot 1;
    // then a blue (ANSI 4) blank cell.
    EXPECT_EQ(out.substr(0, out.find("\x1b[3;4H")), "\x1b[2;4H\x1b[40;93m\xe2\xa0\x81\x1b[44m ");
    // Row 2: light red (ANSI 9 = 91) dots 1, 2, 3, 7 on black, then a black blank.
    EXPECT_NE(out.find("\x1b[3;4H\x1b[40;91m\xe2\xa1\x87 \x1b[0m"), std::string::npos) << out;
    EXPECT_EQ(out.substr(out.size() - 4), "\x1b[0m");
}

TEST(SymbolEncoderTest, LettersStayDotsOnTheGroundEvenWhereTheyFillMostOfACell) {
    // One cell, white but for its two bottom dots: black stays the ground and the six white
    // dots are drawn (dots 1, 2, 3, 4, 5, 6); a cell of one colour is a blank in that colour.
    IndexedImage image;
    image.width = 4;
    image.height = 4;
    image.colours = VideoDac().colours();
    image.pixels = {15, 15, 4, 4, 15, 15, 4, 4, 15, 15, 4, 4, 0, 0, 4, 4};
    // Dots 1 to 6 are the bits 0x3F, so the character is U+283F, e2 a0 bf in UTF-8. The right cell
    // is all colour 4, which is ANSI 1 and so ground 41.
    std::string out = encodeSymbols(image, Rect{0, 0, 2, 1}, SymbolColours::Ansi16);
    EXPECT_EQ(out, "\x1b[1;1H\x1b[40;97m\xe2\xa0\xbf\x1b[41m \x1b[0m");
}

TEST(SymbolEncoderTest, TrueColourSendsThePicturesOwnColours) {
    IndexedImage image = cellsPicture();
    // The changed entry is far from yellow, so the expected 1;2;3 can only come from the picture's
    // own table.
    image.colours[14] = {1, 2, 3};
    std::string out = encodeSymbols(image, Rect{0, 0, 2, 2}, SymbolColours::TrueColour);
    EXPECT_NE(out.find("\x1b[48;2;0;0;0;38;2;1;2;3m\xe2\xa0\x81"), std::string::npos);
    EXPECT_NE(out.find("\x1b[48;2;0;0;170m "), std::string::npos);
}

TEST(SymbolEncoderTest, EgaColoursMapToTheirAnsiNumbers) {
    Palette16 ega = VideoDac().colours();
    // EGA numbers have blue in bit 0 and red in bit 2, ANSI numbers the other way round: 1 becomes
    // 4, 3 becomes 6, and 8 to 15 keep their bright bit.
    const int expected[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(ansiForEga(i), expected[i]);
        EXPECT_EQ(nearestAnsi(ega[i]), expected[i]) << i;
    }
}

}  // namespace
}  // namespace vantrel::gfx
