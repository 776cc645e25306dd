// Text placement, size and direction in the bitmap and stroked fonts, and the .jhf reader.
#include "gfx/text.h"

#include <gtest/gtest.h>

#include <string>

#include "gfx/bitmap_font.h"
#include "gfx/jhf_parser.h"
#include "picture_helpers.h"

namespace vantrel::gfx {
namespace {

TEST(TextTest, BitmapTextIsEightPixelsPerCharacterTimesTheSize) {
    for (int size : {1, 2, 3}) {
        TextStyle style{FontId::Bitmap, TextDirection::Horizontal, size};
        EXPECT_EQ(textWidth(style, "Dates"), 40 * size);
        EXPECT_EQ(textHeight(style), 8 * size);
    }
    EXPECT_EQ(textWidth({FontId::Bitmap, TextDirection::Horizontal, 0}, "ab"),
              16);  // size 0 counts as 1
}

TEST(TextTest, EveryPrintableBitmapCharacterHasPixelsExceptTheBlank) {
    for (int c = 33; c <= 126; ++c) {
        int bits = 0;
        for (int row = 0; row < 8; ++row)
            bits |= bitmapGlyphRow(static_cast<unsigned char>(c), row);
        EXPECT_NE(bits, 0) << "character " << c;
        EXPECT_EQ(bits & 0x03, 0) << "character " << c << " runs into the spacing columns";
    }
    for (int row = 0; row < 8; ++row) EXPECT_EQ(bitmapGlyphRow(' ', row), 0);
    EXPECT_EQ(bitmapGlyphRow(200, 3), 0);
}

TEST(TextTest, HorizontalTextHasItsTopLeftCornerAtThePoint) {
    for (FontId font : {FontId::Bitmap, FontId::Triplex, FontId::Small, FontId::Bold}) {
        TextStyle style{font, TextDirection::Horizontal, 2};
        // The bitmap font keeps its cell's last row for descenders.
        int inkHeight = font == FontId::Bitmap ? 14 : textHeight(style);
        Page page(640, 350);
        drawText(page, style, 100, 60, "HIH", 15);
        test::Box b = test::setPixelBox(page);
        SCOPED_TRACE(static_cast<int>(font));
        EXPECT_GE(b.left, 100);
        EXPECT_LE(b.left, 103);  // a glyph's side bearing
        EXPECT_EQ(b.top, 60);    // capitals reach the top of the box
        EXPECT_LT(b.right, 100 + textWidth(style, "HIH"));
        EXPECT_EQ(b.bottom, 60 + inkHeight - 1);  // ... and the baseline: no descenders here
    }
}

// Vertical text: rows y .. y + width - 1 with the first character at the bottom, columns x ..
// x + height - 1 with the tops of the letters at the left. The bitmap font turns exactly.
TEST(TextTest, VerticalBitmapTextIsTheHorizontalTextTurnedCounterClockwise) {
    TextStyle across{FontId::Bitmap, TextDirection::Horizontal, 1};
    TextStyle up{FontId::Bitmap, TextDirection::Vertical, 1};
    const char* text = "Stock Prices";
    Page h(200, 300), v(200, 300);
    drawText(h, across, 0, 0, text, 14);
    drawText(v, up, 10, 120, text, 14);
    int w = textWidth(across, text);
    ASSERT_EQ(w, 96);
    for (int u = 0; u < w; ++u)
        for (int r = 0; r < 8; ++r)
            ASSERT_EQ(v.get(10 + r, 120 + w - 1 - u), h.get(u, r)) << u << "," << r;
    EXPECT_EQ(test::countSet(v), test::countSet(h));
}

TEST(TextTest, VerticalStrokedTextStaysInItsTurnedBox) {
    TextStyle up{FontId::Small, TextDirection::Vertical, 2};
    Page page(640, 350);
    drawText(page, up, 50, 305, "21-06-93", 15);
    int w = textWidth(up, "21-06-93");
    test::Box b = test::setPixelBox(page);
    EXPECT_GE(b.top, 305);
    EXPECT_LE(b.bottom, 305 + w - 1);
    EXPECT_EQ(b.left, 50);  // the digits' tops
    EXPECT_LE(b.right, 50 + textHeight(up) - 1);
    // The first character is at the bottom: the "2" fills the lowest rows, the last "3" the top.
    Page first(640, 350);
    drawText(first, up, 50, 305 + w - textWidth(up, "2"), "2", 15);
    for (int y = 305 + w - textWidth(up, "2"); y < 305 + w; ++y)
        for (int x = 50; x < 50 + textHeight(up); ++x)
            EXPECT_EQ(page.get(x, y), first.get(x, y)) << x << "," << y;
}

// A digit is drawn with the same pixels wherever it stands in a label, so that a small "0" or
// "8" does not turn into a "D" or "B" at some places and not at others.
TEST(TextTest, AStrokedCharacterHasTheSameShapeAtEveryPlaceInAText) {
    for (FontId font : {FontId::Small, FontId::Triplex}) {
        TextStyle style{font, TextDirection::Horizontal, 2};
        for (char c : std::string("0123456789")) {
            Page alone(200, 40);
            drawText(alone, style, 50, 10, std::string(1, c), 15);
            const test::Box a = test::setPixelBox(alone);
            for (int lead = 1; lead <= 6; ++lead) {
                SCOPED_TRACE(std::string(lead, '1') + c + " in font " +
                             std::to_string(static_cast<int>(font)));
                Page inText(200, 40);
                drawText(inText, style, 50, 10, std::string(lead, '1') + c, 15);
                // The character starts where the leading ones end.
                Page ones(200, 40);
                drawText(ones, style, 50, 10, std::string(lead, '1'), 15);
                const int shift = textWidth(style, std::string(lead, '1'));
                // The text's last column holds what reaches past the end of its box.
                const int lastColumn = 50 + textWidth(style, std::string(lead, '1') + c) - 1;
                int differing = 0;
                for (int y = 0; y < 40; ++y)
                    for (int x = a.left; x <= a.right && x + shift < lastColumn; ++x)
                        if (ones.get(x + shift, y) == 0 &&
                            inText.get(x + shift, y) != alone.get(x, y))
                            ++differing;
                EXPECT_EQ(differing, 0);
            }
        }
    }
}

// The price and date labels: in the small font at size 2 a blank column stands between any two
// digits, so that they do not run together (only the crossbar of a "4" reaches its neighbour).
TEST(TextTest, SmallDigitsAtSizeTwoStandApart) {
    TextStyle label{FontId::Small, TextDirection::Horizontal, 2};
    for (char a = '0'; a <= '9'; ++a)
        for (char b = '0'; b <= '9'; ++b) {
            if (a == '4' || b == '4') continue;
            const std::string text = std::string(4, a) + std::string(4, b);
            Page page(200, 30);
            drawText(page, label, 10, 10, text, 15);
            int runs = 0;
            bool inked = false;
            for (int x = 0; x < 200; ++x) {
                bool any = false;
                for (int y = 0; y < 30; ++y) any |= page.get(x, y) != 0;
                if (any && !inked) ++runs;
                inked = any;
            }
            EXPECT_EQ(runs, 8) << text;
        }
}

TEST(TextTest, StrokedSizesScaleFromTheNaturalSizeFour) {
    for (FontId font : {FontId::Triplex, FontId::Small, FontId::Bold}) {
        TextStyle two{font, TextDirection::Horizontal, 2}, four{font, TextDirection::Horizontal, 4};
        int w2 = textWidth(two, "Assessing"), w4 = textWidth(four, "Assessing");
        EXPECT_NEAR(w4, 2 * w2, 9) << static_cast<int>(font);
        EXPECT_GT(textHeight(four), textHeight(two));
    }
}

// The layouts of the charts rely on these sizes.
TEST(TextTest, MetricsFitTheChartLayouts) {
    TextStyle label{FontId::Small, TextDirection::Horizontal, 2};
    EXPECT_LE(12 + textWidth(label, "  130.00"), 49);  // price labels end before the price axis
    EXPECT_LE(12 + textWidth(label, " 1234.50"), 49);
    EXPECT_LE(textHeight(label), 7);  // line chart labels 8 rows apart keep a blank row
    TextStyle date{FontId::Small, TextDirection::Vertical, 2};
    EXPECT_LE(305 + textWidth(date, "21-06-93"), 342);  // dates end above the "Dates" caption
    EXPECT_LE(textHeight(date), 19);                    // 20 columns apart
    TextStyle title{FontId::Triplex, TextDirection::Horizontal, 2};
    int nameWidth = textWidth(title, "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWW");
    EXPECT_GE(370 - nameWidth / 2, 0);
    EXPECT_LE(370 + nameWidth / 2, 640);
    EXPECT_LE(10 + textHeight(title), 39);  // above the axis top at 40
    TextStyle waiting{FontId::Triplex, TextDirection::Horizontal, 4};
    EXPECT_LE(70 + textWidth(waiting, "Assessing Prices - Please Wait..."), 640);
    TextStyle mark{FontId::Small, TextDirection::Vertical, 2};
    EXPECT_NEAR(textWidth(mark, "xxxxxxxxxx"), 40, 6);  // one mark per 4 pixels of the scale
}

// Stock names are kept in code page 437: an accented letter is drawn as its letter with the
// accent, not as a question mark, and takes the letter's width (so a title stays centred).
TEST(TextTest, AccentedLettersOfStockNamesAreTheirLettersWithTheirMarks) {
    struct Case {
        const char* text;   // code page 437
        const char* plain;  // the letters it is drawn with
        bool markAbove;     // the mark stands above the letters' ink (a cedilla below it)
    };
    const Case cases[] = {
        {"\x82", "e", true},   {"\x81", "u", true},  {"\x8A", "e", true},  {"\x83", "a", true},
        {"\xA4", "n", true},   {"\x86", "a", true},  {"\x90", "E", true},  {"\x8E", "A", true},
        {"\x9A", "U", true},   {"\x87", "c", false}, {"\x80", "C", false}, {"\xE1", "ss", false},
        {"\x91", "ae", false},
    };
    for (FontId font : {FontId::Triplex, FontId::Small}) {
        const TextStyle style{font, TextDirection::Horizontal, 2};
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.plain) + " in font " +
                         std::to_string(static_cast<int>(font)));
            EXPECT_EQ(textWidth(style, c.text), textWidth(style, c.plain));
            Page accented(100, 40), plain(100, 40), unknown(100, 40);
            drawText(accented, style, 20, 15, c.text, 15);
            drawText(plain, style, 20, 15, c.plain, 15);
            drawText(unknown, style, 20, 15, "?", 15);
            // Every pixel of the letters is there ...
            int missing = 0, extraAbove = 0, extraBelow = 0;
            const test::Box letters = test::setPixelBox(plain);
            for (int y = 0; y < 40; ++y)
                for (int x = 0; x < 100; ++x) {
                    if (plain.get(x, y) && !accented.get(x, y)) ++missing;
                    if (!plain.get(x, y) && accented.get(x, y)) {
                        if (y < letters.top) ++extraAbove;
                        if (y > letters.bottom) ++extraBelow;
                    }
                }
            EXPECT_EQ(missing, 0);
            // ... with the mark, if any, where it belongs.
            const bool ligature = std::string(c.plain).size() == 2;
            if (ligature) {
                EXPECT_EQ(extraAbove + extraBelow, 0);
            } else {
                EXPECT_GT(c.markAbove ? extraAbove : extraBelow, 0);
            }
        }
    }
}

TEST(JhfParserTest, ReadsRecordsPenLiftsAndContinuationLines) {
    // "A"-like record: advance -9..9, strokes (0,-12)-(-8,9) and (0,-12)-(8,9); a second record
    // wrapped onto two lines.
    const char* text =
        "  501  6I[RFJ[ RRFZ[\n"
        "  502  3I[RF\n"
        "R[\n";
    JhfResult r = parseJhf(text);
    ASSERT_TRUE(r.ok) << r.error;
    ASSERT_EQ(r.glyphs.size(), 2u);
    const JhfGlyph& a = r.glyphs[0];
    EXPECT_EQ(a.number, 501);
    EXPECT_EQ(a.left, -9);
    EXPECT_EQ(a.right, 9);
    ASSERT_EQ(a.strokes.size(), 2u);
    EXPECT_EQ(a.strokes[0], (std::vector<JhfPoint>{{0, -12}, {-8, 9}}));
    EXPECT_EQ(a.strokes[1], (std::vector<JhfPoint>{{0, -12}, {8, 9}}));
    const JhfGlyph& b = r.glyphs[1];
    ASSERT_EQ(b.strokes.size(), 1u);
    EXPECT_EQ(b.strokes[0], (std::vector<JhfPoint>{{0, -12}, {0, 9}}));
}

TEST(JhfParserTest, ReportsBrokenRecords) {
    EXPECT_FALSE(parseJhf("  501 xxI[RF\n").ok);
    JhfResult shortRecord = parseJhf("  501  9I[RFJ[\n");
    EXPECT_FALSE(shortRecord.ok);
    EXPECT_NE(shortRecord.error.find("line 1"), std::string::npos);
    EXPECT_TRUE(parseJhf("").ok);
}

}  // namespace
}  // namespace vantrel::gfx
