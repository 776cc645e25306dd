// Static text: carriage-return line breaks, the centring mark, wrapping at blanks, long
// words, and what the view shows on the screen.
#include <gtest/gtest.h>

#include "controls_fixture.h"
#include "ui/static_text.h"

namespace vantrel::ui::test {
namespace {

struct LayoutCase {
    const char* text;
    int width;
    int maxLines;
    std::vector<TextLine> lines;
};

class StaticTextLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(StaticTextLayout, LinesBreakWrapAndCentre) {
    const LayoutCase& c = GetParam();
    EXPECT_EQ(layoutStaticText(c.text, c.width, c.maxLines), c.lines) << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StaticTextLayout,
    ::testing::Values(
        LayoutCase{
            "New price(s) successfully added.", 34, 5, {{0, "New price(s) successfully added."}}},
        // The message boxes put a centring mark in front of every line.
        LayoutCase{"\x03"
                   "Done.",
                   10,
                   5,
                   {{2, "Done."}}},
        LayoutCase{"\x03"
                   "ab\r\x03"
                   "cdef\r\x03",
                   10,
                   5,
                   {{4, "ab"}, {3, "cdef"}, {5, ""}}},
        // Only marked lines are centred; an empty line between stays.
        LayoutCase{"left\r\r\x03"
                   "mid",
                   9,
                   5,
                   {{0, "left"}, {0, ""}, {3, "mid"}}},
        // Wrapping at the last blank that fits; a wrapped centred line is centred piece by piece.
        LayoutCase{"one two three", 8, 5, {{0, "one two"}, {0, "three"}}},
        LayoutCase{"\x03"
                   "one two three",
                   8,
                   5,
                   {{0, "one two"}, {1, "three"}}},
        LayoutCase{"abcdefghij", 4, 5, {{0, "abcd"}, {0, "efgh"}, {0, "ij"}}},
        LayoutCase{"a\r\nb", 5, 5, {{0, "a"}, {0, "b"}}},
        LayoutCase{"1\r2\r3\r4", 5, 2, {{0, "1"}, {0, "2"}}}, LayoutCase{"anything", 0, 5, {}}));

class StaticTexts : public ControlsTest {};

TEST_F(StaticTexts, ViewFillsItsRowsAndCutsWhatDoesNotFit) {
    Dialog d(Rect(10, 5, 30, 10), "T");
    auto* text = d.add<StaticText>(Rect(1, 1, 19, 3),
                                   "\x03"
                                   "Hello\rsecond line\rthird");
    app.desktop().insertView(d);
    app.flush();
    EXPECT_EQ(rowOf(*text, 0), "      Hello       ");
    EXPECT_EQ(rowOf(*text, 1), "second line       ");
    EXPECT_FALSE(screen.contains("third"));
    Point p = at(*text, 0, 0);
    EXPECT_EQ(screen.attr(p.x, p.y), applicationPalette(0)[31 + 6 - 1]);
    text->setText("changed");
    app.flush();
    EXPECT_EQ(rowOf(*text, 0), "changed           ");
    EXPECT_EQ(rowOf(*text, 1), std::string(18, ' '));
}

}  // namespace
}  // namespace vantrel::ui::test
