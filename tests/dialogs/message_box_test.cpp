// The message, yes/no and input boxes: sizes, button places and texts, the row of the text,
// and the answers for each way of closing them.
#include "dialogs/message_box.h"

#include <gtest/gtest.h>

#include <vector>

#include "dialogs/dialog_button.h"
#include "dialogs/input_box.h"
#include "dialogs_fixture.h"
#include "ui/label.h"
#include "ui/static_text.h"

namespace vantrel::test {
namespace {

// Checks the boxes in two ways. Layout tests build a box without running it and hand it to
// checkBox, which compares its size, place, text area and buttons with a list of these expected
// values. Behaviour tests queue keys, clicks and screen checks on the headless terminal first and
// then call the function that shows the box, since that call returns only when the box has closed.
// The count of steps left afterwards tells whether the box used up the whole script.
struct ButtonSpec {
    ui::Rect bounds;
    std::string title;
    std::uint16_t command;
    bool isDefault;
};

// Keeps the order of the dialog's children, because checkBox compares the buttons with the
// expected ones by position.
std::vector<DialogButton*> buttonsOf(ui::Dialog& d) {
    std::vector<DialogButton*> out;
    for (ui::View* v : d.children())
        if (auto* b = dynamic_cast<DialogButton*>(v)) out.push_back(b);
    return out;
}

class Boxes : public DialogsTest {
  protected:
    // Puts the box on the desktop (centred there) and checks its size, place and buttons.
    void checkBox(ui::Dialog& d, int w, int h, const std::vector<ButtonSpec>& buttons,
                  const std::string& what) {
        app.desktop().insertView(d);
        EXPECT_EQ(d.width(), w) << what;
        EXPECT_EQ(d.height(), h) << what;
        // Halves are rounded down: a box 8 rows high on the 23 rows of the desktop leaves 15, so
        // it starts at row 7.
        EXPECT_EQ(d.origin(), (ui::Point{(kDesktopWidth - w) / 2, (kDesktopHeight - h) / 2}))
            << what;
        // The text has to be the first child of every box checked here. Its area leaves one column
        // free at each side and starts on row 2.
        auto* text = dynamic_cast<ui::StaticText*>(d.children().front());
        ASSERT_NE(text, nullptr) << what;
        EXPECT_EQ(text->bounds(), ui::Rect(1, 2, w - 1, h - 1)) << what;
        std::vector<DialogButton*> got = buttonsOf(d);
        // The counts must agree before the loop, which uses one index for both lists.
        ASSERT_EQ(got.size(), buttons.size()) << what;
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i]->bounds(), buttons[i].bounds) << what << " button " << i;
            EXPECT_EQ(got[i]->title(), buttons[i].title) << what;
            EXPECT_EQ(got[i]->command(), buttons[i].command) << what;
            EXPECT_EQ(got[i]->flags().has(ui::ButtonFlag::Default), buttons[i].isDefault) << what;
        }
        // The desktop was given only a reference and the caller owns the box, so it is taken off
        // before the caller lets it go.
        app.desktop().remove(d);
    }
};

TEST_F(Boxes, MessageBoxSizesItselfFromItsText) {
    struct Case {
        std::string text;
        int w, h;
        ui::Rect ok;
    };
    // The widths are the longest line plus 4, rounded up to an even number and at least 14: 32
    // characters give 36, 11 give 16, and the 5 of "Hello" give 14. The heights are 8 plus one row
    // for each return, so three returns give 11. The button is 10 by 3, centred, with its top at
    // height - 4: for width 36 it starts at (36 - 10) / 2 = 13.
    const Case cases[] = {
        {"New price(s) successfully added.", 36, 8, ui::Rect(13, 4, 23, 7)},
        {"Hello", 14, 8, ui::Rect(2, 4, 12, 7)},
        {"Eleven char", 16, 8, ui::Rect(3, 4, 13, 7)},
        {"one\rthe widest line\rtwo\r", 20, 11, ui::Rect(5, 7, 15, 10)},
    };
    for (const Case& c : cases) {
        auto d = MakeMessageBox(c.text, "Information");
        checkBox(*d, c.w, c.h, {{c.ok, "O~K", ui::cm::OK, true}}, c.text);
    }
}

TEST_F(Boxes, YesNoAndInputBoxesHaveTheirButtonPairs) {
    // Yes sends the OK command, and No is both Cancel and the default, so a hasty Enter does not
    // confirm. The text would need only 14 columns; the 30 come from the buttons: 4 + 10 + 2 + 10
    // + 4.
    auto q = MakeYesNoBox("Delete it?", "Query");
    checkBox(*q, 30, 8,
             {{ui::Rect(4, 4, 14, 7), "~Y~es", ui::cm::OK, false},
              {ui::Rect(16, 4, 26, 7), "~N~o", ui::cm::Cancel, true}},
             "yes/no");

    ui::InputLine* line = nullptr;
    auto in = MakeInputBox("Please enter trading date", "Add New Stock Prices",
                           "Format: DD-MM-YYYY", &line);
    // Three rows higher than the yes/no box: the label is on row 4, the input line on row 5, and
    // the buttons move from row 4 to row 7.
    checkBox(*in, 30, 11,
             {{ui::Rect(4, 7, 14, 10), "~O~k", ui::cm::OK, true},
              {ui::Rect(16, 7, 26, 10), "~C~ancel", ui::cm::Cancel, false}},
             "input");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->bounds(), ui::Rect(2, 5, 28, 6));
    EXPECT_EQ(line->maxLen(), 30);
    ui::Label* label = nullptr;
    for (ui::View* v : in->children())
        if (auto* l = dynamic_cast<ui::Label*>(v)) label = l;
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->bounds(), ui::Rect(2, 4, 28, 5));
    // The label must point at the very line that was handed back through the last argument.
    EXPECT_EQ(label->link(), line);
    EXPECT_EQ(label->text(), "Format: DD-MM-YYYY");
}

TEST_F(Boxes, ShowMessageShowsTheTextCentredOnRowTwoAndOkClosesIt) {
    // 36 by 8 at desktop (22, 7): screen row 8 is the frame, the text is on screen row 10.
    const std::string text = "New price(s) successfully added.";
    bool seen = false;
    term.expect([&](ui::HeadlessBackend& t) {
        seen = true;
        EXPECT_EQ(t.text(24, 10, 32), text) << t.dump();
        EXPECT_NE(t.row(8).find("Information"), std::string::npos) << t.dump();
        EXPECT_EQ(t.text(39, 13, 2), "OK") << t.dump();
    });
    // Pressed on the button, dragged off it and let go there: the box still closes, so
    // the step after the release is never taken inside it.
    term.mouseDown(39, 13).mouseMove(39, 20).mouseUp(39, 20).pause(1);
    ShowMessage(&app, text, "Information");
    EXPECT_TRUE(seen);
    EXPECT_EQ(term.stepsLeft(), 1u);
}

TEST_F(Boxes, ThreeLineMessageCentresEveryLine) {
    // 14 by 11 at desktop (33, 6): lines on screen rows 9, 10, 11 within columns 34..45.
    term.expect([](ui::HeadlessBackend& t) {
        EXPECT_EQ(t.text(34, 9, 12), "    abc     ") << t.dump();
        EXPECT_EQ(t.text(34, 10, 12), "  abcdefgh  ") << t.dump();
        EXPECT_EQ(t.text(34, 11, 12), "     a      ") << t.dump();
    });
    term.keys("Enter");
    ShowMessage(&app, "abc\rabcdefgh\ra\r", "Information");
    EXPECT_EQ(term.stepsLeft(), 0u);
}

TEST_F(Boxes, OnlyYesAnswersTrue) {
    // The box is 30 by 8 at desktop (25, 7): "~Y~es" covers screen rows 12..14, columns
    // 29..38.
    struct Case {
        const char* name;
        std::function<void(ui::HeadlessBackend&)> script;
        bool answer;
    };
    const Case cases[] = {
        {"Enter presses the default No", [](ui::HeadlessBackend& t) { t.keys("Enter"); }, false},
        {"Esc", [](ui::HeadlessBackend& t) { t.keys("Esc"); }, false},
        {"letter N", [](ui::HeadlessBackend& t) { t.keys("'n'"); }, false},
        {"letter Y", [](ui::HeadlessBackend& t) { t.keys("'y'"); }, true},
        {"Alt+Y", [](ui::HeadlessBackend& t) { t.keys("Alt+Y"); }, true},
        {"click on Yes", [](ui::HeadlessBackend& t) { t.click(33, 13); }, true},
        {"Tab to Yes, then Enter", [](ui::HeadlessBackend& t) { t.keys("Tab Enter"); }, true},
        {"right click on Yes, then Esc",
         [](ui::HeadlessBackend& t) { t.click(33, 13, ui::button::Right).keys("Esc"); }, false},
    };
    for (const Case& c : cases) {
        ui::HeadlessBackend t(80, 25);
        ui::Application a(t);
        c.script(t);
        EXPECT_EQ(AskYesNo(&a, "Delete it?", "Query"), c.answer) << c.name;
        EXPECT_EQ(t.stepsLeft(), 0u) << c.name;
    }
}

TEST_F(Boxes, InputBoxAnswersTheLineOnlyWhenNotCancelled) {
    struct Case {
        const char* name;
        const char* keys;
        std::string answer;
    };
    const Case cases[] = {
        {"default kept", "Enter", "22-12-2026"},
        {"first key replaces the default", "'01-01-2027' Enter", "01-01-2027"},
        {"Esc after typing", "'01-01-2027' Esc", ""},
        {"Cancel by its hot key", "'x' Alt+C", ""},
        {"emptied, then Ok", "Backspace Alt+O", ""},
        {"at most 30 characters", "'1234567890123456789012345678901234' Enter",
         "123456789012345678901234567890"},
    };
    for (const Case& c : cases) {
        ui::HeadlessBackend t(80, 25);
        ui::Application a(t);
        t.keys(c.keys);
        EXPECT_EQ(InputBox(&a, "Please enter trading date", "22-12-2026", "Add New Stock Prices",
                           "Format: DD-MM-YYYY"),
                  c.answer)
            << c.name;
        EXPECT_EQ(t.stepsLeft(), 0u) << c.name;
    }
}

TEST_F(Boxes, TextsWiderThanTheScreenStillGiveWorkingBoxes) {
    const std::string wide(300, 'x');
    term.keys("Enter");
    ShowMessage(&app, wide, "Information");
    term.keys("'y'");
    EXPECT_TRUE(AskYesNo(&app, wide + "\r" + wide + "\r", "Query"));
    term.keys("'abc' Enter");
    EXPECT_EQ(InputBox(&app, wide, "", "Title", wide), "abc");
    EXPECT_EQ(term.stepsLeft(), 0u);
}

TEST_F(Boxes, InputBoxShowsLabelAboveTheLine) {
    // 30 by 11 at desktop (25, 6): label on screen row 11, the line on row 12.
    term.expect([](ui::HeadlessBackend& t) {
        EXPECT_EQ(t.text(28, 11, 18), "Format: DD-MM-YYYY") << t.dump();
        EXPECT_NE(t.text(27, 12, 26).find("22-12-2026"), std::string::npos) << t.dump();
        EXPECT_EQ(t.text(27, 9, 25), "Please enter trading date") << t.dump();
    });
    term.keys("Esc");
    EXPECT_EQ(InputBox(&app, "Please enter trading date", "22-12-2026", "Add New Stock Prices",
                       "Format: DD-MM-YYYY"),
              "");
}

}  // namespace
}  // namespace vantrel::test
