// What the terminal backend shows for a frame: fitted to the terminal, or the enlarge notice.
#include <gtest/gtest.h>

#include "ui_terminal/frame_layout.h"

namespace vantrel::ui::terminal {
namespace {

// Puts one char per cell into the string, so an index in the result equals the screen column; the
// centring check relies on that.
std::string rowText(const ScreenBuffer& s, int y) {
    std::string t;
    for (int x = 0; x < s.width(); ++x) t.push_back(static_cast<char>(s.at(x, y).ch));
    return t;
}

// Trims every row, skips blank ones and joins the rest with one space, so a wrapped notice
// compares equal wherever its lines break.
std::string allText(const ScreenBuffer& s) {
    std::string t;
    for (int y = 0; y < s.height(); ++y) {
        std::string r = rowText(s, y);
        auto a = r.find_first_not_of(' ');
        if (a == std::string::npos) continue;
        auto b = r.find_last_not_of(' ');
        if (!t.empty()) t += ' ';
        t += r.substr(a, b - a + 1);
    }
    return t;
}

TEST(TerminalFrameLayout, TooSmallMeansBelowEightyByTwentyFive) {
    EXPECT_FALSE(terminalTooSmall(80, 25));
    EXPECT_FALSE(terminalTooSmall(200, 60));
    EXPECT_TRUE(terminalTooSmall(79, 25));
    EXPECT_TRUE(terminalTooSmall(80, 24));
}

TEST(TerminalFrameLayout, NoticeIsCentredAndSaysTheSize) {
    ScreenBuffer s = makeSizeNotice(60, 20);
    EXPECT_EQ(allText(s), "Please enlarge the terminal to at least 80 x 25 (it is now 60 x 20)");
    // The text has 67 characters and 60 columns are free, so it takes two lines; centred in 20
    // rows they start at (20 - 2) / 2 = 9.
    std::string first = rowText(s, 9);
    // The first line is 47 characters long, so the integer division puts it at column 6.
    EXPECT_EQ(first.find("Please"), (60u - 47u) / 2);
}

TEST(TerminalFrameLayout, NoticeWrapsOnANarrowTerminal) {
    ScreenBuffer s = makeSizeNotice(20, 10);
    EXPECT_EQ(allText(s), "Please enlarge the terminal to at least 80 x 25 (it is now 20 x 10)");
    ScreenBuffer tiny = makeSizeNotice(5, 2);  // too small even for the notice: no overflow
    EXPECT_EQ(tiny.width(), 5);
}

TEST(TerminalFrameLayout, FitCutsAndPads) {
    ScreenBuffer f(80, 25);
    f.fill(Cell{'x', 0x1F});
    ScreenBuffer bigger = fitFrame(f, 100, 30);
    EXPECT_EQ(bigger.at(79, 24), (Cell{'x', 0x1F}));
    // Column 80 and row 25 are the first ones past the source frame; padding there is a grey on
    // black space, not a copy of the frame's edge.
    EXPECT_EQ(bigger.at(80, 24), (Cell{' ', 0x07}));
    EXPECT_EQ(bigger.at(0, 25), (Cell{' ', 0x07}));
    ScreenBuffer smaller = fitFrame(f, 40, 10);
    EXPECT_EQ(smaller.width(), 40);
    EXPECT_EQ(smaller.at(39, 9), (Cell{'x', 0x1F}));
}

}  // namespace
}  // namespace vantrel::ui::terminal
