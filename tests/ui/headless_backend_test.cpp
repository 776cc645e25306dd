// The headless backend: key names, the scripted user and its fake clock, reading the screen,
// size changes, and a whole session written in a few lines.
#include <gtest/gtest.h>

#include "toolkit_probes.h"
#include "ui/button.h"
#include "ui/check_boxes.h"
#include "ui/double_click.h"
#include "ui/input_line.h"
#include "ui/label.h"
#include "ui/radio_buttons.h"

namespace vantrel::ui {
namespace {

struct NameCase {
    const char* name;
    KeyCode code;
};

class KeyNames : public ::testing::TestWithParam<NameCase> {};

// keyFromName returns an optional, and an empty one compares unequal to any code, so an unknown
// name fails the check without being dereferenced.
TEST_P(KeyNames, NameGivesTheToolkitKeyCode) {
    EXPECT_EQ(keyFromName(GetParam().name), GetParam().code) << GetParam().name;
    // The readable name leads back to the same key.
    EXPECT_EQ(keyFromName(keyName(GetParam().code)), GetParam().code) << keyName(GetParam().code);
}

// "alt+x" shows that case does not matter. Tab and Shift+Tab share their high byte and differ only
// in the low one, so the whole code has to be compared.
INSTANTIATE_TEST_SUITE_P(Table, KeyNames,
                         ::testing::Values(NameCase{"Alt+A", 0x1E00}, NameCase{"alt+x", 0x2D00},
                                           NameCase{"Alt+O", 0x1800}, NameCase{"Alt+1", 0x7800},
                                           NameCase{"Alt+4", 0x7B00}, NameCase{"F1", 0x3B00},
                                           NameCase{"F5", 0x3F00}, NameCase{"F10", 0x4400},
                                           NameCase{"F12", 0x8600}, NameCase{"Shift+F6", 0x5900},
                                           NameCase{"Ctrl+F5", 0x6200}, NameCase{"Alt+F3", 0x6A00},
                                           NameCase{"Enter", 0x1C0D}, NameCase{"Esc", 0x011B},
                                           NameCase{"Tab", 0x0F09}, NameCase{"Shift+Tab", 0x0F00},
                                           NameCase{"Backspace", 0x0E08}, NameCase{"PgDn", 0x5100},
                                           NameCase{"Del", 0x5300}, NameCase{"Ctrl+C", 0x2E03},
                                           NameCase{"Ctrl+Right", 0x7400}));

TEST(KeyNamesRefused, UnknownNamesGiveNothing) {
    // "Enterr" shows that a name must match to its end, and "Alt+" that a modifier needs a key
    // after it.
    for (const char* n : {"", "F13", "F0", "Alt+", "Hyper+X", "Ctrl+1", "Shift+A", "Enterr"})
        EXPECT_FALSE(keyFromName(n).has_value()) << n;
    // A single character is its own name. That includes "+", which is not taken for a separator
    // when it stands alone.
    EXPECT_EQ(keyFromName("a"), keyForChar('a'));
    EXPECT_EQ(charOf(*keyFromName("+")), '+');
}

TEST(HeadlessScript, QuotedTextIsTypedCharacterByCharacterBlanksIncluded) {
    HeadlessBackend term(80, 25);
    // Blanks separate key names outside the quotes but are typed as Space inside them, so this
    // script gives five keys.
    term.keys("Tab 'a b' Alt+S");
    std::vector<KeyCode> got;
    while (auto e = term.nextEvent(10)) got.push_back(e->key.code);
    EXPECT_EQ(got, (std::vector<KeyCode>{key::Tab, keyForChar('a'), key::Space, keyForChar('b'),
                                         key::AltS}));
    EXPECT_TRUE(term.inputEnded());
}

TEST(HeadlessScript, PollingFindsNothingSoTheLoopPaintsBeforeEveryStep) {
    HeadlessBackend term(80, 25);
    Application app(term);
    Dialog d(Point{30, 8}, "Steps");
    int presentsAtWaits = 0, waitsSeen = 0;
    // The hook runs at each wait and overwrites presentsAtWaits, so the last comparison sets the
    // frames shown by the final wait against the number of waits.
    term.onWait([&](HeadlessBackend& t) {
        ++waitsSeen;
        presentsAtWaits = t.presents();
    });
    term.keys("Tab Tab").expect([&](HeadlessBackend& t) { EXPECT_TRUE(t.contains(" Steps ")); });
    term.keys("Esc");
    EXPECT_EQ(app.execDialog(d), cm::Cancel);
    EXPECT_EQ(waitsSeen, term.waits());
    EXPECT_GE(waitsSeen, 3);
    EXPECT_GE(presentsAtWaits, waitsSeen);  // a frame was shown before each wait
}

TEST(HeadlessScript, FakeClockMakesDoubleClicksAndATripleClickIsNotTwo) {
    HeadlessBackend term(80, 25);
    // Each click after the second fails to pair for one reason: the third follows a finished pair,
    // the fourth comes after the pause, the fifth is one column over, and the sixth uses another
    // button.
    term.click(5, 5).click(5, 5).click(5, 5).pause(500).click(5, 5).click(6, 5).click(
        6, 5, button::Right);
    std::vector<bool> doubles;
    // The recogniser carries state from one press to the next, so a single object must see all
    // presses in order.
    DoubleClickRecogniser clicks;  // as the application does it
    long long before = term.nowMs();
    // An empty result does not end this loop, because the waits that make up the pause return
    // nothing while clicks are still to come. Only inputEnded tells the two apart.
    while (!term.inputEnded()) {
        if (auto e = term.nextEvent(10); e && e->what == EventKind::MouseDown) {
            clicks.mark(*e);
            doubles.push_back(e->mouse.doubleClick);
        }
    }
    EXPECT_EQ(doubles, (std::vector<bool>{false, true, false, false, false, false}));
    // Twelve events of 20 ms, the pause (50 waits of 10 ms), and the final wait.
    EXPECT_EQ(term.nowMs() - before, 12 * 20 + 500 + 10);
}

TEST(HeadlessScript, AButtonStillHeldWhenTheScriptEndsIsReleased) {
    HeadlessBackend term(80, 25);
    // The script holds no release. The third event below is supplied by the backend, at the last
    // mouse position (4,4) and not where the button went down.
    term.mouseDown(3, 4).mouseMove(4, 4);
    auto down = term.nextEvent(10);
    auto move = term.nextEvent(10);
    auto up = term.nextEvent(10);
    ASSERT_TRUE(down && move && up);
    EXPECT_EQ(move->mouse.buttons, button::Left);
    EXPECT_EQ(up->what, EventKind::MouseUp);
    EXPECT_EQ(up->mouse.where, (Point{4, 4}));
    // Handing out the last event does not count as the end; it takes one more call that finds
    // nothing.
    EXPECT_FALSE(term.inputEnded());
    EXPECT_FALSE(term.nextEvent(10).has_value());
    EXPECT_TRUE(term.inputEnded());
    // A caller that waits for ever gets Esc rather than hanging.
    auto forever = term.nextEvent(-1);
    ASSERT_TRUE(forever.has_value());
    EXPECT_EQ(forever->key.code, key::Esc);
}

TEST(HeadlessScreen, ReadsTextAttributesAndDumpsAsUtf8) {
    HeadlessBackend term(40, 12);
    Application app(term);
    // Desktop row 0 is screen row 1, so the frame's top left corner is at (2,3). The title with
    // its blanks is 5 wide in a frame of 18, which puts it at column 2 + 13 / 2 = 8.
    Dialog d(Rect(2, 2, 20, 7), "Box");
    term.expect([&](HeadlessBackend& t) {
        EXPECT_EQ(t.find(" Box "), (Point{8, 3}));
        EXPECT_EQ(t.charAt(2, 3), 201);
        // text() gives one byte per cell, 0xC9 being the 201 read above, while dump() turns the
        // same cells into UTF-8 behind a row number.
        EXPECT_EQ(t.text(2, 3, 3), "\xC9\xCD[");
        EXPECT_EQ(t.attr(2, 3), d.getColor(2));
        EXPECT_EQ(t.row(12), "");  // outside the screen
        std::string dump = t.dump();
        EXPECT_NE(dump.find(" 3|\u2591\u2591\u2554\u2550[\u25A0]"), std::string::npos) << dump;
    });
    app.execDialog(d);
}

TEST(HeadlessScreen, ResizeLaysTheApplicationOutAgain) {
    HeadlessBackend term(80, 25);
    Application app(term);
    app.setStatusItems({{"~Alt-X~ Exit", key::AltX, cm::Quit}});
    auto w = std::make_unique<Window>(Rect(60, 15, 80, 23), "Corner");
    // The window's ownership moves into the application and w is empty afterwards, so the checks
    // go through the returned pointer.
    Window* win = app.insertWindow(std::move(w));
    term.resize(100, 30).expect([&](HeadlessBackend& t) {
        EXPECT_EQ(t.screen().width(), 100);
        // The desktop leaves out the top and bottom rows: with 30 rows it spans 1 to 29, and the
        // status line is on row 29.
        EXPECT_EQ(app.desktop().bounds(), Rect(0, 1, 100, 29));
        EXPECT_EQ(t.text(0, 29, 12), " Alt-X Exit ");
    });
    // Smaller again: the window comes back inside the desktop.
    term.resize(80, 25).expect([&](HeadlessBackend& t) {
        EXPECT_EQ(app.desktop().bounds(), Rect(0, 1, 80, 24));
        EXPECT_EQ(win->bounds(), Rect(60, 15, 80, 23));
        EXPECT_TRUE(t.contains(" Corner "));
    });
    // The window keeps its size of 20 by 8 and is moved instead. The desktop is now 70 by 18, so
    // the corner goes to (70 - 20, 18 - 8) = (50,10).
    term.resize(70, 20).expect(
        [&](HeadlessBackend&) { EXPECT_EQ(win->bounds(), Rect(50, 10, 70, 18)); });
    EXPECT_EQ(app.run(), cm::Quit);
}

// A twenty-step session in a few lines: the way command tests drive the program.
TEST(HeadlessSession, TwentyStepsThroughADialogOfEveryControl) {
    HeadlessBackend term(80, 25);
    Application app(term);
    Dialog d(Point{50, 16}, "Add Stock");
    auto* name = d.add<InputLine>(Rect(3, 3, 33, 4), 30);
    d.add<Label>(Rect(2, 2, 20, 3), "~N~ame", name);
    auto* ticker = d.add<InputLine>(Rect(3, 6, 11, 7), 6);
    d.add<Label>(Rect(2, 5, 20, 6), "~T~icker", ticker);
    // Three items in two rows run down the columns, so the third starts a second column, and Right
    // goes from item 0 straight to item 2.
    auto* market = d.add<RadioButtons>(Rect(3, 8, 45, 10),
                                       std::vector<std::string>{"~L~ondon", "~P~aris", "~Z~urich"});
    auto* watch = d.add<CheckBoxes>(Rect(3, 11, 25, 12), std::vector<std::string>{"~W~atch"});
    d.add<Button>(Rect(26, 12, 36, 14), "~O~k", cm::OK, ButtonFlag::Default);
    d.add<Button>(Rect(37, 12, 47, 14), "~C~ancel", cm::Cancel);

    // Home and Del remove the capital M before the small one is typed in its place. Tab then
    // passes the label and lands in the ticker, where Back turns "msft" into "msf" before the T.
    term.keys("'Microsoft Corp' Home Del 'm' Tab 'msft' Back 'T'")  // 24 steps so far
        .expect([&](HeadlessBackend& t) {
            EXPECT_TRUE(t.contains("microsoft Corp")) << t.dump();
            EXPECT_EQ(ticker->text(), "msfT");
        })
        .keys("Tab Right Alt+W Alt+N End Enter");
    EXPECT_EQ(app.execDialog(d), cm::OK);
    EXPECT_EQ(name->text(), "microsoft Corp");
    EXPECT_EQ(market->value(), 2);
    EXPECT_EQ(watch->value(), 1);
}

}  // namespace
}  // namespace vantrel::ui
