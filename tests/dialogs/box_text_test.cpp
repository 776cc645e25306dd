// Text measuring and centring marks of the boxes.
#include "dialogs/box_text.h"

#include <gtest/gtest.h>

namespace vantrel::test {
namespace {

struct MeasureCase {
    const char* name;
    std::string text;
    int minWidth;
    // Counts the carriage returns, not the pieces of text: "abc\r" with more text after it gives
    // 1.
    int lines;
    // The longest line closed by a break, or the whole text if there is none, raised to minWidth
    // and then to an even number: 17 letters give 18.
    int width;
};

TEST(BoxText, MeasuresLinesAndWidthRaisedToTheMinimumAndMadeEven) {
    const MeasureCase cases[] = {
        {"no break, whole length", "New price(s) successfully added.", 10, 0, 32},
        {"short text raised to the minimum", "Hello", 10, 0, 10},
        {"odd width rounded up", "Eleven char", 10, 0, 12},
        {"query minimum", "Sure?", 26, 0, 26},
        {"widest line of three", "ab\rabcdefghijklmn\rabc\r", 10, 3, 14},
        {"text after the last break is not measured", "abc\rabcdefghijklmnopqrstuvwxyz", 10, 1, 10},
        {"empty text", "", 10, 0, 10},
        {"empty lines", "\r\r", 10, 2, 10},
        {"odd widest line", "abcdefghijklmnopq\r", 10, 1, 18},
    };
    for (const auto& c : cases) {
        BoxText t = MeasureBoxText(c.text, c.minWidth);
        EXPECT_EQ(t.lines, c.lines) << c.name;
        EXPECT_EQ(t.width, c.width) << c.name;
    }
}

TEST(BoxText, MarksEveryLineForCentring) {
    // The literals are split because a, b and c are hex digits and would be read as part of the
    // \x03 escape.
    EXPECT_EQ(CentredText("abc"),
              "\x03"
              "abc");
    EXPECT_EQ(CentredText("one\rtwo\r"), "\x03one\r\x03two\r\x03");
    EXPECT_EQ(CentredText(""), "\x03");
    EXPECT_EQ(MeasureBoxText("a\rb\r", 10).display,
              "\x03"
              "a\r\x03"
              "b\r\x03");
}

TEST(BoxText, InsertionsNeverPushTheTextPast255Characters) {
    std::string many;
    // With a mark for each line this would need 200 + 201 = 401 characters, so the limit cuts it.
    for (int i = 0; i < 200; ++i) many += "\r";
    std::string shown = CentredText(many);
    EXPECT_EQ(shown.size(), 255u);
    EXPECT_EQ(shown.substr(0, 3), "\x03\r\x03");

    std::string longText(255, 'x');
    shown = CentredText(longText);
    EXPECT_EQ(shown.size(), 255u);
    // The mark still goes in front of a full text, at the cost of the last x.
    EXPECT_EQ(shown, "\x03" + std::string(254, 'x'));
}

}  // namespace
}  // namespace vantrel::test
