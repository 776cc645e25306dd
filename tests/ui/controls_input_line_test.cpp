// The input line: the text selected when it takes the focus, editing keys, insert and
// overwrite, the length limit, sideways scrolling with its arrows, and the mouse.
#include <gtest/gtest.h>

#include "controls_fixture.h"
#include "ui/button.h"
#include "ui/input_line.h"
#include "ui/keys.h"

namespace vantrel::ui::test {
namespace {

class InputLines : public ControlsTest {
  protected:
    Dialog dialog{Rect(10, 3, 50, 13), "Input"};
    InputLine* first = nullptr;
    InputLine* second = nullptr;

    void SetUp() override {
        first = dialog.add<InputLine>(Rect(2, 2, 22, 3), 30);
        second = dialog.add<InputLine>(Rect(2, 4, 12, 5), 30);  // 8 characters show
        dialog.add<Button>(Rect(25, 6, 35, 8), "~O~k", cm::OK, ButtonFlag::Default);
        app.desktop().insertView(dialog);
        dialog.setCurrent(first);
    }
    std::uint16_t run() { return app.execDialog(dialog); }
};

TEST_F(InputLines, TextIsWhollySelectedOnFocusSoTheFirstKeyReplacesIt) {
    first->setText("IBM");
    second->setText("abc");
    screen.expect([&](HeadlessBackend& s) {
        EXPECT_TRUE(first->hasSelection());
        Point p = at(*first, 1);
        EXPECT_EQ(s.attr(p.x, p.y), first->getColor(3));  // shown selected
        EXPECT_FALSE(second->hasSelection());
    });
    screen.keys("'X' Tab").expect([&](HeadlessBackend&) {
        EXPECT_EQ(first->text(), "X");
        EXPECT_EQ(second->selEnd(), 3);
    });
    // An arrow keeps the text and drops the selection; typing then adds to it.
    screen.keys("Right 'd' Shift+Tab").expect([&](HeadlessBackend&) {
        EXPECT_EQ(second->text(), "abcd");
        EXPECT_EQ(first->selEnd(), 1);  // selected again on coming back
    });
    screen.keys("Enter");
    EXPECT_EQ(run(), cm::OK);
}

struct EditCase {
    const char* keys;
    const char* text;
    int cursor;
};

class InputLineEditing : public InputLines, public ::testing::WithParamInterface<EditCase> {};

TEST_P(InputLineEditing, KeysEditTheText) {
    const EditCase& c = GetParam();
    first->setText("hello");
    screen.keys(c.keys).key(key::Enter);
    ASSERT_EQ(run(), cm::OK);
    EXPECT_EQ(first->text(), c.text) << c.keys;
    EXPECT_EQ(first->cursorPos(), c.cursor) << c.keys;
}

INSTANTIATE_TEST_SUITE_P(
    Keys, InputLineEditing,
    ::testing::Values(EditCase{"Del", "", 0},  // the selection goes as a whole
                      EditCase{"Back", "", 0}, EditCase{"Home Del", "ello", 0},
                      EditCase{"End Back Back", "hel", 3}, EditCase{"Home Right 'X'", "hXello", 2},
                      EditCase{"Left Left 'Z'", "helZlo", 4},
                      EditCase{"Home Back End Del", "hello", 5},  // nothing to delete
                      EditCase{"Ins Home 'J'", "Jello", 1},       // overwrite
                      EditCase{"Ins Home 'J' Ins 'e'", "Jeello", 2},
                      EditCase{"Ins End 'S'", "helloS", 6},  // overwrite at the end adds
                      EditCase{"End Ctrl+Left ' ' Ctrl+Left", " hello", 0}));

TEST_F(InputLines, OverwriteReplacesADraggedSelectionWithoutEatingTheNextCharacter) {
    first->setText("hello");
    Point from = at(*first, 3);
    screen.keys("Ins").drag(from, {from.x + 2, from.y}).keys("'X' Enter");
    ASSERT_EQ(run(), cm::OK);
    EXPECT_EQ(first->text(), "heXo");
}

TEST_F(InputLines, LengthLimitRefusesMoreButOverwriteStillWorks) {
    InputLine* small = dialog.add<InputLine>(Rect(2, 6, 12, 7), 3);
    screen.keys("Tab Tab Tab 'abcd' Home 'q'").expect([&](HeadlessBackend&) {
        EXPECT_EQ(small->text(), "abc");
    });
    // A refused letter is still taken: the O of the Ok button is not pressed.
    screen.keys("'o' Ins Home 'x' Esc");
    EXPECT_EQ(run(), cm::Cancel);
    EXPECT_EQ(small->text(), "xbc");
    std::vector<std::uint8_t> rec(small->dataSize());
    small->getData(rec);
    EXPECT_EQ(rec, (std::vector<std::uint8_t>{3, 'x', 'b', 'c'}));
}

TEST_F(InputLines, InsertModeShowsAnUnderlineAndOverwriteABlockCursor) {
    screen.expect([&](HeadlessBackend& s) {
        EXPECT_EQ(s.cursor().shape, CursorShape::Underline);
        EXPECT_EQ(s.cursor().where, at(*first, 1));
    });
    screen.keys("'ab' Ins").expect([&](HeadlessBackend& s) {
        EXPECT_EQ(s.cursor().shape, CursorShape::Block);
        EXPECT_EQ(s.cursor().where, at(*first, 3));
    });
    // No cursor while a button has the focus.
    screen.keys("Tab Tab").expect(
        [&](HeadlessBackend& s) { EXPECT_EQ(s.cursor().shape, CursorShape::Hidden); });
    screen.keys("Esc");
    run();
}

TEST_F(InputLines, WideTextScrollsSidewaysWithArrowsAtTheCutEdges) {
    second->setText("");
    screen.keys("Tab 'abcdefghijklmnop'").expect([&](HeadlessBackend& s) {
        // 8 of 16 characters show; the text ran off to the left, the cursor after it.
        EXPECT_EQ(rowOf(*second), "\x11ijklmnop ");
        EXPECT_EQ(s.cursor().where, at(*second, 9));
        Point arrow = at(*second, 0);
        EXPECT_EQ(s.attr(arrow.x, arrow.y), second->getColor(4));
    });
    screen.keys("Home").expect([&](HeadlessBackend& s) {
        EXPECT_EQ(rowOf(*second), " abcdefgh\x10");
        EXPECT_EQ(s.cursor().where, at(*second, 1));
    });
    screen.keys("End Left Left Left Left Left Left Left Left").expect([&](HeadlessBackend&) {
        EXPECT_EQ(second->cursorPos(), 8);
        EXPECT_EQ(rowOf(*second), "\x11ijklmnop ");
    });
    screen.keys("Esc");
    run();
}

TEST_F(InputLines, ATextThatFillsTheTextColumnsShowsWholeWithTheCursorAfterIt) {
    struct Case {
        const char* text;
        const char* row;  // the drawn row of the 10-wide line (8 text columns)
        int cursorColumn;
    };
    const Case cases[] = {
        {"43.12500", " 43.12500 ", 9},  // exactly 8: whole, the cursor on the arrow column
        // Longer only by trailing blanks: from its start (the arrow says more follows).
        {"BHM      ", " BHM     \x10", 4},
        {"          ", "         \x10", 1},
        {"abcdefghi",
         "\x11"
         "bcdefghi ",
         9},  // really longer: scrolled, cursor after the text
    };
    for (const Case& c : cases) {
        screen.expect([&](HeadlessBackend&) {
            second->setText(c.text);
            dialog.setCurrent(second);
        });
        screen.pause(10).expect([&](HeadlessBackend& s) {
            EXPECT_EQ(rowOf(*second), c.row) << c.text;
            EXPECT_EQ(s.cursor().where, at(*second, c.cursorColumn)) << c.text;
            EXPECT_EQ(second->selEnd(), static_cast<int>(std::string(c.text).size()));
        });
        screen.keys("Shift+Tab");
    }
    // Typing replaces the whole padded text.
    second->setText("BHM   ");
    screen.keys("Tab 'X' Enter");
    EXPECT_EQ(run(), cm::OK);
    EXPECT_EQ(second->text(), "X");
}

TEST_F(InputLines, MouseClicksPlaceTheCursorScrollByTheArrowsAndDoubleClickSelectsAll) {
    second->setText("abcdefghijklmnop");
    Point cellOfC = at(*second, 3);
    screen.click(cellOfC.x, cellOfC.y).expect([&](HeadlessBackend&) {
        EXPECT_EQ(dialog.current(), second);  // the first click focuses and places
        EXPECT_EQ(second->cursorPos(), 2);
        EXPECT_FALSE(second->hasSelection());
    });
    Point right = at(*second, 9);
    screen.pause(500).click(right.x, right.y).expect([&](HeadlessBackend&) {
        EXPECT_EQ(second->firstPos(), 1);
        EXPECT_EQ(rowOf(*second),
                  "\x11"
                  "bcdefghi\x10");
    });
    // Held on the arrow the text keeps scrolling until its end shows.
    screen.pause(500).mouseDown(right.x, right.y).pause(3000).mouseUp(right.x, right.y);
    screen.expect([&](HeadlessBackend&) {
        EXPECT_EQ(second->firstPos(), 8);
        EXPECT_EQ(rowOf(*second), "\x11ijklmnop ");
    });
    screen.pause(500).doubleClick(cellOfC.x, cellOfC.y).expect([&](HeadlessBackend&) {
        EXPECT_EQ(second->selStart(), 0);
        EXPECT_EQ(second->selEnd(), 16);
    });
    screen.keys("'z' Esc");
    run();
    EXPECT_EQ(second->text(), "z");
}

TEST_F(InputLines, DragSelectsPartOfTheText) {
    first->setText("stock prices");
    Point from = at(*first, 1);
    screen.drag(from, {from.x + 5, from.y}).expect([&](HeadlessBackend&) {
        EXPECT_EQ(first->selStart(), 0);
        EXPECT_EQ(first->selEnd(), 5);
    });
    screen.keys("'S' Esc");
    run();
    EXPECT_EQ(first->text(), "S prices");
}

}  // namespace
}  // namespace vantrel::ui::test
