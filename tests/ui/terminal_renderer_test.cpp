// The terminal renderer: code page 437 to UTF-8, attribute bytes to SGR colours, and frames
// diffed against what the terminal shows (checked through a model of the terminal's screen).
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "platform/cp437.h"
#include "terminal_screen_model.h"
#include "ui/application.h"
#include "ui/button.h"
#include "ui/dialog.h"
#include "ui/list_box.h"
#include "ui/scroll_bar.h"
#include "ui/string_collection.h"
#include "ui_headless/headless_backend.h"
#include "ui_terminal/renderer.h"
#include "ui_terminal/sgr.h"

namespace vantrel::ui::terminal {
namespace {

using platform::appendCp437AsUtf8;
using platform::cp437ToUnicode;
using platform::unicodeToCp437;

// Returns the appended bytes as a string of their own, so that one code can be compared with a
// literal.
std::string utf8(std::uint8_t ch) {
    std::string s;
    appendCp437AsUtf8(s, ch);
    return s;
}

TEST(TerminalCp437, SampleCodesBecomeTheirUnicodeGlyphs) {
    struct Case {
        std::uint8_t ch;
        const char* text;
    };
    const Case cases[] = {
        {'A', "A"},       {0x00, " "},      {0x01, "\u263A"}, {0x03, "\u2665"}, {0x10, "\u25BA"},
        {0x11, "\u25C4"}, {0x1E, "\u25B2"}, {0x1F, "\u25BC"}, {0x18, "\u2191"}, {0x7F, "\u2302"},
        {0x82, "\u00E9"}, {0x81, "\u00FC"}, {0x9B, "\u00A2"}, {0xB0, "\u2591"}, {0xB1, "\u2592"},
        {0xB2, "\u2593"}, {0xB3, "\u2502"}, {0xBA, "\u2551"}, {0xBB, "\u2557"}, {0xC4, "\u2500"},
        {0xC9, "\u2554"}, {0xCD, "\u2550"}, {0xDA, "\u250C"}, {0xDB, "\u2588"}, {0xDF, "\u2580"},
        {0xE1, "\u00DF"}, {0xE6, "\u00B5"}, {0xF0, "\u2261"}, {0xF8, "\u00B0"}, {0xFA, "\u00B7"},
        {0xFE, "\u25A0"}, {0xFF, "\u00A0"},
    };
    // The int cast makes the message show the code as a number; a std::uint8_t would print as a
    // character.
    for (const Case& c : cases) EXPECT_EQ(utf8(c.ch), c.text) << "code 0x" << std::hex << int(c.ch);
}

TEST(TerminalCp437, EveryCodeHasItsOwnGlyphAndTheUpperHalfReadsBack) {
    std::set<char32_t> seen;
    // Starts at 1 because code 0 is shown as a space, the same glyph as 0x20, and would count as a
    // repeat.
    for (int ch = 1; ch < 256; ++ch) {
        char32_t cp = cp437ToUnicode(static_cast<std::uint8_t>(ch));
        EXPECT_TRUE(seen.insert(cp).second) << "code 0x" << std::hex << ch << " repeats a glyph";
        if (ch < 0x20) {
            // A result below 0x80 here could be a raw control character such as Esc, which the
            // terminal would obey instead of showing.
            EXPECT_GE(cp, 0x80u) << "control code 0x" << std::hex << ch;
        }
        if (ch >= 0x80) {
            // The way back is required only from 0x80 up, the codes that the input side looks up
            // for typed letters.
            EXPECT_EQ(unicodeToCp437(cp), ch) << "code 0x" << std::hex << ch;
        }
    }
    EXPECT_EQ(unicodeToCp437(U'\u20AC'), 0);  // the euro sign has no code page 437 form
    // The lookup returns 0 for "no code", and that includes plain ASCII, which isn't part of its
    // range.
    EXPECT_EQ(unicodeToCp437(U'a'), 0);
    EXPECT_EQ(unicodeToCp437(U'\u263A'), 0);  // the smiley glyph is not a typed letter
}

// PC colours use bit 0 for blue and bit 2 for red, ANSI the other way round, so 1 and 4 trade
// places, as do 3 and 6. Trace 0x4E: the low half is 8 + 6, bright, and 6 becomes 3, giving 93;
// the high half 4 becomes 1, giving 41.
TEST(TerminalSgr, AttributesBecomeAnsiColoursInPcOrder) {
    struct Case {
        Attr attr;
        const char* sgr;
    };
    const Case cases[] = {
        {0x07, "\x1b[37;40m"},   // grey on black
        {0x1F, "\x1b[97;44m"},   // white on blue: PC blue 1 is ANSI blue 4
        {0x4E, "\x1b[93;41m"},   // yellow on red: PC red 4 is ANSI red 1
        {0x30, "\x1b[30;46m"},   // black on cyan
        {0x25, "\x1b[35;42m"},   // magenta on green
        {0x06, "\x1b[33;40m"},   // brown
        {0x70, "\x1b[30;47m"},   // black on grey
        {0x9F, "\x1b[97;104m"},  // bit 7: bright blue background, not blinking
        {0xF0, "\x1b[30;107m"},  // black on white
        {0x8C, "\x1b[91;100m"},  // light red on dark grey
    };
    for (const Case& c : cases) {
        std::string out;
        // A previous attribute of -1 means that the terminal's colours are unknown, so foreground
        // and background must both be sent.
        appendSgr(out, -1, c.attr, ColourMode::Ansi16);
        EXPECT_EQ(out, c.sgr) << "attribute 0x" << std::hex << int(c.attr);
    }
}

TEST(TerminalSgr, OnlyTheChangedHalfIsSent) {
    std::string out;
    // From 0x17 to 0x1E only the low half changes: E is 8 + 6, which gives 93, and the blue
    // background stays as it is.
    appendSgr(out, 0x17, 0x1E, ColourMode::Ansi16);
    EXPECT_EQ(out, "\x1b[93m");
    out.clear();
    // Now only the high half changes: PC green 2 is also ANSI 2, hence 42.
    appendSgr(out, 0x17, 0x27, ColourMode::Ansi16);
    EXPECT_EQ(out, "\x1b[42m");
    out.clear();
    appendSgr(out, 0x17, 0x17, ColourMode::Ansi16);
    EXPECT_EQ(out, "");
}

// The EGA levels are 0, 85, 170 and 255. Yellow, E, is FFFF55 and blue, 1, is 0000AA, which gives
// the decimal triples expected here.
TEST(TerminalSgr, TrueColourSendsTheEgaColours) {
    std::string out;
    appendSgr(out, -1, 0x1E, ColourMode::TrueColour);
    EXPECT_EQ(out, "\x1b[38;2;255;255;85;48;2;0;0;170m");
    out.clear();
    appendSgr(out, -1, 0x06, ColourMode::TrueColour);  // brown is AA5500, not dark yellow
    EXPECT_EQ(out, "\x1b[38;2;170;85;0;48;2;0;0;0m");
}

TEST(TerminalSgr, Xterm256SendsTheNearestOfTheCubeAndGreys) {
    // PC colour 0..15 against the xterm colour it becomes: light grey (#AAAAAA) and white
    // stay apart (248 against 231), brown stays brown.
    const int expected[16] = {16,  19, 34, 37, 124, 127, 130, 248,
                              240, 63, 83, 87, 203, 207, 227, 231};
    // Cube colours are 16 + 36r + 6g + b with the levels 0, 95, 135, 175, 215 and 255. Brown
    // AA5500 is nearest to steps 3, 1, 0: 16 + 108 + 6 = 130. Light grey 170 is closer to the grey
    // ramp's 168 (248) than to the cube's 175. No result is below 16, since terminals let users
    // redefine those colours.
    for (int c = 0; c < 16; ++c) EXPECT_EQ(xterm256Colour(c), expected[c]) << "colour " << c;
    std::string out;
    appendSgr(out, -1, 0x7F, ColourMode::Xterm256);  // white on light grey
    EXPECT_EQ(out, "\x1b[38;5;231;48;5;248m");
    out.clear();
    // Going from 0x7F to 0x70 changes only the foreground, so the background 248 is not sent
    // again.
    appendSgr(out, 0x7F, 0x70, ColourMode::Xterm256);
    EXPECT_EQ(out, "\x1b[38;5;16m");
}

// The cases fix the order of the rules. A COLORTERM of truecolor or 24bit wins, even inside a
// multiplexer; then a TERM ending in 256color gives 256 colours; then a known terminal does,
// unless a multiplexer is in use or TERM is screen or tmux. Everything else falls back to 16
// colours.
TEST(TerminalSgr, TheColourLevelComesFromColortermTermAndTheTerminalsOwnVariable) {
    struct Case {
        const char* colorterm;
        const char* term;
        bool knownTerminal256;  // XTERM_VERSION, VTE_VERSION or KONSOLE_VERSION set
        bool multiplexer;       // TMUX or STY set
        ColourMode mode;
    };
    const Case cases[] = {
        {"truecolor", "xterm", false, false, ColourMode::TrueColour},
        {"24bit", "xterm-256color", false, false, ColourMode::TrueColour},
        {"truecolor", "tmux-256color", true, true, ColourMode::TrueColour},
        {"", "xterm-256color", false, false, ColourMode::Xterm256},
        {"", "tmux-256color", false, true, ColourMode::Xterm256},
        {"", "screen-256color", false, false, ColourMode::Xterm256},
        // A default xterm says TERM=xterm but has 256 colours and sets XTERM_VERSION.
        {"", "xterm", true, false, ColourMode::Xterm256},
        {"yes", "xterm", true, false, ColourMode::Xterm256},
        // Inside tmux or screen the multiplexer's TERM decides, whatever leaked in.
        {"", "screen", true, false, ColourMode::Ansi16},
        {"", "tmux", true, false, ColourMode::Ansi16},
        {"", "xterm", true, true, ColourMode::Ansi16},
        {"yes", "xterm", false, false, ColourMode::Ansi16},
        {"", "xterm", false, false, ColourMode::Ansi16},
        {"", "screen", false, false, ColourMode::Ansi16},
        {"", "", false, false, ColourMode::Ansi16},
    };
    for (const Case& c : cases) {
        // Filled by position, so these values must stay in the order in which ColourEnvironment
        // declares its fields.
        ColourEnvironment env{c.colorterm, c.term, c.knownTerminal256, c.multiplexer};
        EXPECT_EQ(colourModeFor(env), c.mode)
            << c.colorterm << " " << c.term << " known " << c.knownTerminal256 << " multiplexer "
            << c.multiplexer;
    }
}

// The SGR colour numbers the model records for an attribute byte.
int expectedFg(Attr a) {
    // Bit 3 picks the bright range 90 to 97 instead of 30 to 37. For 0x1E that is 90 + ansiHue(6),
    // or 93.
    return ((a & 8) ? 90 : 30) + ansiHue(a & 7);
}
// Bit 7 is read as a bright background, 100 to 107, not as blinking; masking with 7 after the
// shift keeps it out of the hue.
int expectedBg(Attr a) {
    return ((a & 0x80) ? 100 : 40) + ansiHue((a >> 4) & 7);
}

// Compares every cell of the frame with the model, which must be at least as large. A failing
// ASSERT leaves only this helper and not the calling test, so the caller goes on to its next step.
void expectShows(const test::ScreenModel& m, const ScreenBuffer& s, const char* when) {
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x) {
            const Cell& c = s.at(x, y);
            const auto& shown = m.at(x, y);
            ASSERT_EQ(shown.cp, cp437ToUnicode(c.ch)) << when << " at " << x << "," << y;
            ASSERT_EQ(shown.fg, expectedFg(c.attr)) << when << " at " << x << "," << y;
            ASSERT_EQ(shown.bg, expectedBg(c.attr)) << when << " at " << x << "," << y;
        }
    EXPECT_EQ(m.unknown(), "") << when;
}

// Builds a fixed pattern in which neighbours in a row always differ in character, as codes step by
// 7, and colours change every three columns. At (3, 2) the code is 21 + 26 = 47 and the attribute
// 3 * 17 = 0x33. Control codes occur too, so their glyphs are covered.
ScreenBuffer sampleScreen(int w, int h) {
    ScreenBuffer s(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            s.at(x, y) = Cell{static_cast<std::uint8_t>((x * 7 + y * 13) & 0xFF),
                              static_cast<Attr>((x / 3 + y) * 17)};
    return s;
}

// A new renderer can't know what the terminal shows, so its first frame has to clear the screen
// instead of relying on a diff. A default CursorState leaves the cursor hidden.
TEST(TerminalRenderer, FirstFrameClearsAndWritesEveryCell) {
    Renderer r;
    test::ScreenModel model(20, 6);
    ScreenBuffer s = sampleScreen(20, 6);
    std::string bytes = r.render(s, CursorState{});
    EXPECT_NE(bytes.find("\x1b[2J"), std::string::npos);
    model.apply(bytes);
    expectShows(model, s, "first frame");
    EXPECT_FALSE(model.cursorVisible());
}

TEST(TerminalRenderer, UnchangedFrameWritesNothing) {
    Renderer r;
    ScreenBuffer s = sampleScreen(80, 25);
    CursorState cursor{{5, 3}, CursorShape::Underline};
    r.render(s, cursor);
    // An empty string also rules out repeated cursor sequences: the same position and shape must
    // not be sent again.
    EXPECT_EQ(r.render(s, cursor), "");
    EXPECT_EQ(r.render(s, cursor), "");
}

TEST(TerminalRenderer, OneChangedCellWritesAFewBytes) {
    Renderer r;
    ScreenBuffer s = sampleScreen(80, 25);
    r.render(s, CursorState{});
    s.at(10, 5) = Cell{'X', 0x1F};
    std::string bytes = r.render(s, CursorState{});
    // Terminal positions are row first and count from 1, so (10, 5) becomes 6;11. Both colours are
    // sent because 0x1F shares neither half with 0x52, the attribute of the sample's last cell (50
    // * 17, cut to a byte).
    EXPECT_EQ(bytes, "\x1b[6;11H\x1b[97;44mX");
}

TEST(TerminalRenderer, CursorOnlyWhereTheCursorStateSays) {
    Renderer r;
    test::ScreenModel model(80, 25);
    ScreenBuffer s = sampleScreen(80, 25);
    model.apply(r.render(s, CursorState{}));
    EXPECT_FALSE(model.cursorVisible());

    std::string shown = r.render(s, CursorState{{3, 2}, CursorShape::Underline});
    model.apply(shown);
    EXPECT_TRUE(model.cursorVisible());
    EXPECT_EQ(model.cursorX(), 3);
    EXPECT_EQ(model.cursorY(), 2);
    EXPECT_EQ(model.cursorStyle(), 3);  // blinking underline

    // Moving the cursor sends only the move, the shortest one; a new shape sends only the shape.
    EXPECT_EQ(r.render(s, CursorState{{4, 2}, CursorShape::Underline}), "\x1b[C");
    std::string block = r.render(s, CursorState{{4, 2}, CursorShape::Block});
    EXPECT_EQ(block, "\x1b[1 q");

    model.apply(r.render(s, CursorState{{4, 2}, CursorShape::Hidden}));
    EXPECT_FALSE(model.cursorVisible());
    // A cursor outside the screen is hidden, not sent somewhere odd.
    EXPECT_EQ(r.render(s, CursorState{{80, 30}, CursorShape::Block}), "");
}

TEST(TerminalRenderer, CellChangesHideAVisibleCursorAndPutItBack) {
    Renderer r;
    test::ScreenModel model(80, 25);
    ScreenBuffer s = sampleScreen(80, 25);
    CursorState cursor{{10, 10}, CursorShape::Underline};
    model.apply(r.render(s, cursor));
    s.at(0, 0) = Cell{'Q', 0x07};
    std::string bytes = r.render(s, cursor);
    // Searching backwards from position 0 can match only at the start, so this is a "begins with"
    // test.
    EXPECT_EQ(bytes.rfind("\x1b[?25l", 0), 0u) << "hidden before the cells are written";
    model.apply(bytes);
    EXPECT_TRUE(model.cursorVisible());
    // Writing cells moves the terminal's own cursor, so the renderer must send the position again
    // even though the CursorState is the same as before.
    EXPECT_EQ(model.cursorX(), 10);
    EXPECT_EQ(model.cursorY(), 10);
    expectShows(model, s, "after one change");
}

TEST(TerminalRenderer, RandomChangesAlwaysLeaveTheTerminalShowingTheFrame) {
    // The fixed seed gives the same frames on each run, so a failing frame number can be
    // reproduced.
    std::mt19937 rng(1234);
    Renderer r;
    test::ScreenModel model(80, 25);
    ScreenBuffer s = sampleScreen(80, 25);
    model.apply(r.render(s, CursorState{}));
    // Renderer, model and buffer live through all 200 frames and changes pile up. A cell that one
    // diff misses stays wrong in the model, and the check after that frame finds it.
    for (int frame = 0; frame < 200; ++frame) {
        int changes = static_cast<int>(rng() % 40);
        for (int k = 0; k < changes; ++k) {
            int x = static_cast<int>(rng() % 80), y = static_cast<int>(rng() % 25);
            // Runs of changes, with some at the last column and the last row.
            int len = static_cast<int>(rng() % 12);
            // Runs are cut at the right edge, so they don't continue on the next row. Braces
            // evaluate left to right, so the two rng() calls keep their order and the sequence
            // stays repeatable.
            for (int i = 0; i < len && x + i < 80; ++i)
                s.at(x + i, y) = Cell{static_cast<std::uint8_t>(rng()), static_cast<Attr>(rng())};
        }
        // Changes the bottom right cell regularly, because writing there can make a terminal wrap
        // and scroll the whole screen.
        if (frame % 7 == 0) s.at(79, 24) = Cell{static_cast<std::uint8_t>(rng()), 0x4F};
        CursorState cursor;
        if (rng() % 2)
            cursor = {{static_cast<int>(rng() % 80), static_cast<int>(rng() % 25)},
                      rng() % 2 ? CursorShape::Underline : CursorShape::Block};
        model.apply(r.render(s, cursor));
        expectShows(model, s, ("frame " + std::to_string(frame)).c_str());
        ASSERT_EQ(model.cursorVisible(), cursor.shape != CursorShape::Hidden);
        if (model.cursorVisible()) {
            ASSERT_EQ(model.cursorX(), cursor.where.x);
            ASSERT_EQ(model.cursorY(), cursor.where.y);
        }
    }
}

// Bands of rows shifted up or down by one to three rows, with changes over them: the terminal
// scrolls where that is shorter, and shows the frame every time, also where the scroll moved
// rows that had to be written again (the band reaching the first or last row, cells changed
// inside it).
TEST(TerminalRenderer, ShiftedRowsAlwaysLeaveTheTerminalShowingTheFrame) {
    std::mt19937 rng(99);
    Renderer r;
    test::ScreenModel model(80, 25);
    ScreenBuffer s = sampleScreen(80, 25);
    model.apply(r.render(s, CursorState{}));
    for (int frame = 0; frame < 300; ++frame) {
        const int top = static_cast<int>(rng() % 20);
        const int bottom = std::min(24, top + 3 + static_cast<int>(rng() % 22));
        const int shift = static_cast<int>(rng() % 3) + 1;
        const bool up = rng() % 2 == 0;
        const ScreenBuffer before = s;
        for (int y = top; y <= bottom; ++y) {
            const int from = up ? y + shift : y - shift;
            for (int x = 0; x < 80; ++x)
                s.at(x, y) = from >= top && from <= bottom
                                 ? before.at(x, from)
                                 : Cell{static_cast<std::uint8_t>(rng()), static_cast<Attr>(rng())};
        }
        for (int k = static_cast<int>(rng() % 6); k > 0; --k)
            s.at(static_cast<int>(rng() % 80), static_cast<int>(rng() % 25)) =
                Cell{static_cast<std::uint8_t>(rng()), static_cast<Attr>(rng())};
        model.apply(r.render(s, CursorState{}));
        expectShows(model, s, ("frame " + std::to_string(frame)).c_str());
    }
    EXPECT_GT(model.scrolls(), 100);
}

// A list scrolled a line at a time: the terminal moves the rows, and only the new row, the
// highlight and the scroll bar are written; no step sends more than 300 bytes, either way.
TEST(TerminalRenderer, ScrollingAListMovesItsRowsInTheTerminal) {
    HeadlessBackend term(80, 25);
    Application app(term);
    // Lines that differ all along, as the prices of a history do.
    StringCollection items;
    std::mt19937 rng(5);
    for (int i = 0; i < 60; ++i) {
        std::string line = std::to_string(100 + i) + " ";
        for (int k = 0; k < 45; ++k) line.push_back(static_cast<char>('a' + rng() % 26));
        items.insert(line);
    }
    Dialog d(Rect(10, 2, 70, 20), "List");
    auto* bar = d.add<ScrollBar>(Rect(55, 2, 56, 15));
    auto* list = d.add<ListBox>(Rect(3, 2, 55, 15), bar);
    list->newList(&items);
    Renderer r;
    test::ScreenModel model(80, 25);
    struct Step {
        std::size_t bytes;
        int scrolls;
    };
    std::vector<Step> steps;
    ScreenBuffer last;
    auto show = [&](HeadlessBackend& t) {
        const int before = model.scrolls();
        const std::string bytes = r.render(t.screen(), t.cursor());
        model.apply(bytes);
        steps.push_back({bytes.size(), model.scrolls() - before});
        last = t.screen();
        expectShows(model, t.screen(), ("step " + std::to_string(steps.size())).c_str());
    };
    term.expect(show);
    for (int i = 0; i < 20; ++i) term.keys("Down").expect(show);
    for (int i = 0; i < 20; ++i) term.keys("Up").expect(show);
    app.execDialog(d);
    int scrolled = 0;
    for (std::size_t i = 1; i < steps.size(); ++i) {
        EXPECT_LE(steps[i].bytes, 300u) << "step " << i;
        scrolled += steps[i].scrolls;
    }
    EXPECT_GE(scrolled, 14);  // 7 lines down past the last row shown, 7 back up past the first
}

// With left and right margins, only the list's columns move: the buttons beside it stay, and
// a step of a list as wide as the stock history's sends little more than its new line.
TEST(TerminalRenderer, WithLeftAndRightMarginsOnlyTheListsColumnsMove) {
    HeadlessBackend term(80, 25);
    Application app(term);
    StringCollection items;
    std::mt19937 rng(9);
    for (int i = 0; i < 60; ++i) {
        std::string line = std::to_string(100 + i) + " ";
        for (int k = 0; k < 40; ++k) line.push_back(static_cast<char>('a' + rng() % 26));
        items.insert(line);
    }
    Dialog d(Rect(2, 2, 78, 22), "List");
    auto* bar = d.add<ScrollBar>(Rect(50, 2, 51, 17));
    auto* list = d.add<ListBox>(Rect(3, 2, 50, 17), bar);
    list->newList(&items);
    d.add<Button>(Rect(55, 3, 67, 5), "~O~K", cm::OK, ButtonFlag::Default);
    d.add<Button>(Rect(55, 6, 67, 8), "Cancel", cm::Cancel);
    d.add<Button>(Rect(55, 9, 67, 11), "~H~elp", cm::Help);
    Renderer plain, margins;
    margins.setLeftRightMargins(true);
    test::ScreenModel plainModel(80, 25), marginsModel(80, 25);
    std::vector<std::size_t> plainBytes, marginBytes;
    auto show = [&](HeadlessBackend& t) {
        const std::string a = plain.render(t.screen(), t.cursor());
        const std::string b = margins.render(t.screen(), t.cursor());
        plainModel.apply(a);
        marginsModel.apply(b);
        plainBytes.push_back(a.size());
        marginBytes.push_back(b.size());
        expectShows(marginsModel, t.screen(),
                    ("step " + std::to_string(marginBytes.size())).c_str());
        expectShows(plainModel, t.screen(), "plain");
    };
    term.expect(show);
    for (int i = 0; i < 25; ++i) term.keys("Down").expect(show);
    for (int i = 0; i < 25; ++i) term.keys("Up").expect(show);
    app.execDialog(d);
    std::size_t plainScrolls = 0, marginScrolls = 0;
    for (std::size_t i = 1; i < marginBytes.size(); ++i) {
        EXPECT_LE(marginBytes[i], 300u) << "step " << i;
        EXPECT_LE(marginBytes[i], plainBytes[i]) << "step " << i;
        plainScrolls += plainBytes[i];
        marginScrolls += marginBytes[i];
    }
    EXPECT_LT(marginScrolls, plainScrolls);
    EXPECT_GT(marginsModel.scrolls(), 20);
}

// Runs of blanks are erased (ECH) in their colours where the terminal erases in the current
// background colour, and written as spaces where it does not (GNU screen); either way the
// terminal shows the frame, also where the run ends at the last column or takes in cells that
// were blank already.
TEST(TerminalRenderer, RunsOfBlanksAreErasedWhereTheTerminalErasesInItsBackground) {
    for (const bool erase : {true, false}) {
        Renderer r;
        r.setBackgroundErase(erase);
        test::ScreenModel model(80, 25);
        ScreenBuffer s = sampleScreen(80, 25);
        for (int x = 30; x < 36; ++x) s.at(x, 4) = Cell{' ', 0x70};
        model.apply(r.render(s, CursorState{}));
        for (int x = 20; x < 40; ++x) s.at(x, 4) = Cell{' ', 0x70};  // 30..35 blank already
        for (int x = 60; x < 80; ++x) s.at(x, 9) = Cell{' ', 0x1E};
        s.at(3, 12) = Cell{' ', 0x4F};  // one blank: a space is shorter
        const std::string bytes = r.render(s, CursorState{});
        model.apply(bytes);
        expectShows(model, s, erase ? "erasing" : "writing spaces");
        // Only blanks changed: an X can only end an erase.
        if (erase)
            EXPECT_NE(bytes.find("\x1b[20X"), std::string::npos) << bytes;
        else
            EXPECT_EQ(bytes.find('X'), std::string::npos) << bytes;
    }
}

// Runs of like cells (line drawing, shading, blanks, letters), some reaching the last column,
// changed frame after frame: with REP, with the erase, with both and with neither the terminal
// shows every frame, and REP makes the whole shorter.
TEST(TerminalRenderer, RunsOfLikeCellsAreRepeatedWhereTheTerminalRepeats) {
    const std::uint8_t glyphs[] = {0xCD, 0xC4, 0xB0, ' ', 'a', '0'};
    std::size_t total[2][2] = {};
    for (const bool repeat : {false, true}) {
        for (const bool erase : {false, true}) {
            std::mt19937 rng(77);
            Renderer r;
            r.setRepeat(repeat);
            r.setBackgroundErase(erase);
            test::ScreenModel model(80, 25);
            ScreenBuffer s = sampleScreen(80, 25);
            model.apply(r.render(s, CursorState{}));
            for (int frame = 0; frame < 150; ++frame) {
                for (int k = static_cast<int>(rng() % 12); k > 0; --k) {
                    const int y = static_cast<int>(rng() % 25);
                    const int x = rng() % 4 == 0 ? 80 - static_cast<int>(rng() % 10) - 1
                                                 : static_cast<int>(rng() % 80);
                    const Cell c{glyphs[rng() % 6], static_cast<Attr>(rng() % 3 ? 0x70 : 0x1F)};
                    const int len = 1 + static_cast<int>(rng() % 20);
                    for (int i = 0; i < len && x + i < 80; ++i) s.at(x + i, y) = c;
                }
                const std::string bytes = r.render(s, CursorState{});
                total[repeat][erase] += bytes.size();
                model.apply(bytes);
                expectShows(model, s,
                            ("frame " + std::to_string(frame) + " repeat " +
                             std::to_string(repeat) + " erase " + std::to_string(erase))
                                .c_str());
            }
        }
    }
    EXPECT_LT(total[1][0], total[0][0]);
    EXPECT_LT(total[1][1], total[0][1]);
}

TEST(TerminalBackgroundErase, GnuScreenErasesInTheDefaultColours) {
    struct Case {
        const char* term;
        bool tmux, screen, erases;
    } cases[] = {
        {"xterm-256color", false, false, true}, {"linux", false, false, true},
        {"screen-256color", true, false, true},  // tmux's own TERM inside tmux
        {"screen", false, true, false},         {"screen.xterm-256color", false, false, false},
        {"xterm", false, true, false},  // TERM left over, STY says screen
    };
    for (const Case& c : cases)
        EXPECT_EQ(backgroundEraseFor(c.term, c.tmux, c.screen), c.erases)
            << c.term << " tmux " << c.tmux << " screen " << c.screen;
}

TEST(TerminalRenderer, InvalidateAndNewSizeRepaintEverything) {
    Renderer r;
    ScreenBuffer s = sampleScreen(80, 25);
    r.render(s, CursorState{});
    r.invalidate();
    // The model starts out empty, so it can match the frame only if the renderer sends the whole
    // of it again; a diff against the unchanged frame would be empty.
    test::ScreenModel model(80, 25);
    model.apply(r.render(s, CursorState{}));
    expectShows(model, s, "after invalidate");

    ScreenBuffer bigger = sampleScreen(100, 30);
    test::ScreenModel model2(100, 30);
    // No invalidate call comes before this one: the different buffer size alone must cause the
    // clear and the full repaint.
    std::string bytes = r.render(bigger, CursorState{});
    EXPECT_NE(bytes.find("\x1b[2J"), std::string::npos);
    model2.apply(bytes);
    expectShows(model2, bigger, "after resize");
}

TEST(TerminalRenderer, MovingAListSelectionRewritesOnlyTheTwoLines) {
    Renderer r;
    ScreenBuffer s(80, 25);
    s.fill(Cell{0xB1, 0x17});
    // Letters take one byte each in UTF-8, which is what lets the size limit below count one byte
    // per cell. The shaded background takes three.
    for (int y = 3; y < 20; ++y)
        for (int x = 10; x < 50; ++x)
            s.at(x, y) = Cell{static_cast<std::uint8_t>('a' + x % 26), 0x30};
    for (int x = 10; x < 50; ++x) s.at(x, 5).attr = 0x20;
    std::string full = r.render(s, CursorState{});
    for (int x = 10; x < 50; ++x) {
        s.at(x, 5).attr = 0x30;
        s.at(x, 6).attr = 0x20;
    }
    std::string step = r.render(s, CursorState{});
    EXPECT_EQ(step.find("\x1b[2J"), std::string::npos);
    EXPECT_LT(step.size(), 2u * 40u + 40u);  // the 80 cells, two moves and colour changes
    // The full frame holds 2000 cells, 1320 of them three-byte shades, so it is well above ten
    // times the 120 bytes allowed for a step.
    EXPECT_GT(full.size(), 10 * step.size());
}

TEST(TerminalRenderer, ToolkitListBoxStepSendsItsTwoLinesOnly) {
    // The toolkit repaints its whole screen buffer every frame; the renderer must still send
    // only what changed when the selection of a real list box moves.
    HeadlessBackend term(80, 25);
    Application app(term);
    // Handed to the list box by pointer and declared before the dialog, so it outlives the dialog.
    StringCollection items;
    for (int i = 0; i < 60; ++i) items.insert("Line " + std::to_string(i));
    Dialog d(Rect(10, 2, 60, 20), "List");
    auto* bar = d.add<ScrollBar>(Rect(45, 2, 46, 15));
    auto* list = d.add<ListBox>(Rect(3, 2, 45, 15), bar);
    list->newList(&items);
    Renderer r;
    test::ScreenModel model(80, 25);
    std::vector<std::string> frames;
    std::vector<ScreenBuffer> screens;
    // Runs at each expect step below. It renders with the same Renderer, so each frame is a diff
    // against the one before, and copies the screen, because the backend's own buffer changes with
    // the next step.
    auto show = [&](HeadlessBackend& t) {
        frames.push_back(r.render(t.screen(), t.cursor()));
        screens.push_back(t.screen());
        model.apply(frames.back());
    };
    // These steps are set up before the dialog runs and are carried out while execDialog is
    // active: one look at the first paint, then one after each Down key.
    term.expect(show).keys("Down").expect(show).keys("Down").expect(show);
    app.execDialog(d);
    // Three frames prove that every step ran. It must be an ASSERT, since the code below reads
    // screens.back() and frames[0].
    ASSERT_EQ(frames.size(), 3u);
    expectShows(model, screens.back(), "after two steps");
    // Starts at 1 because frame 0 is the first paint, which does clear the screen.
    for (std::size_t i = 1; i < frames.size(); ++i) {
        EXPECT_EQ(frames[i].find("\x1b[2J"), std::string::npos) << "step " << i;
        // The list box spans columns 3 to 45 of the dialog, 42 cells a line; the other 40 bytes
        // leave room for moves and colours.
        EXPECT_LT(frames[i].size(), 2u * 42u + 40u) << "step " << i;  // two lines of the list
    }
    // The first paint writes 80 x 25 = 2000 cells of at least one byte each, plus the sequences
    // around them.
    EXPECT_GT(frames[0].size(), 2000u);
}

}  // namespace
}  // namespace vantrel::ui::terminal
