// The labelled input line (caption above, line below, one control) and the file-name line
// that checks its text on Enter or a double click.
#include "dialogs/labelled_input_line.h"

#include <gtest/gtest.h>

#include "dialogs/dialog_button.h"
#include "dialogs/dialog_commands.h"
#include "dialogs_fixture.h"
#include "support/temp_dir.h"

namespace vantrel::test {
namespace {

// Drives the captioned input lines inside a dialog on a headless terminal. One fixture holds two
// plain lines and a default Ok button; the other holds a single file-name line in a dialog that
// records the broadcasts it gets. Layout tests flush the application and read the screen. Typing
// tests queue keys and clicks first and then call execDialog, which plays them until Esc closes
// the dialog, so the checks on the texts come after it.
class LabelledLines : public DialogsTest {
  protected:
    RecordingDialog dialog{ui::Rect(5, 2, 60, 16), "Add New Stock"};
    LabelledInputLine* name = nullptr;
    LabelledInputLine* ticker = nullptr;

    // The order of the add calls matters: Tab and the data record both follow it, name first and
    // ticker second.
    void SetUp() override {
        name = dialog.add<LabelledInputLine>(ui::Rect(3, 2, 33, 4), 30, "~N~ame of Stock");
        ticker = dialog.add<LabelledInputLine>(ui::Rect(3, 5, 13, 7), 6, "~T~icker");
        dialog.add<DialogButton>(ui::Rect(40, 2, 50, 5), "~O~k", ui::cm::OK,
                                 ui::ButtonFlag::Default);
        app.desktop().insertView(dialog);
    }
};

TEST_F(LabelledLines, CaptionOnTheFirstRowAndTheLineBelowIt) {
    // These bounds are relative to the control itself, not to the dialog: row 0 is the caption and
    // row 1 the line.
    EXPECT_EQ(name->inputLine().bounds(), ui::Rect(0, 1, 30, 2));
    EXPECT_EQ(name->captionLabel().bounds(), ui::Rect(0, 0, 30, 1));
    EXPECT_EQ(name->captionLabel().link(), &name->inputLine());
    EXPECT_EQ(name->inputLine().maxLen(), 30);
    // Dialog row 2 holds the caption from its second column; row 3 the line, columns 3..32.
    app.flush();
    ui::Point caption = dialog.makeGlobal({3, 2});
    EXPECT_EQ(term.text(caption.x, caption.y, 16), " Name of Stock  ");
    EXPECT_EQ(at(name->inputLine()), dialog.makeGlobal({3, 3}));
    EXPECT_EQ(name->inputLine().width(), 30);
}

TEST_F(LabelledLines, NarrowFieldCutsItsCaption) {
    app.flush();
    EXPECT_EQ(rowOf(ticker->captionLabel()), " Ticker   ");
    auto* narrow = dialog.add<LabelledInputLine>(ui::Rect(3, 8, 9, 10), 6, "Closing price");
    app.flush();
    // The field is 6 cells wide. The leading blank takes one, which leaves five for the caption:
    // "Closi".
    EXPECT_EQ(rowOf(narrow->captionLabel()), " Closi");
}

TEST_F(LabelledLines, DataIsTheLinesLengthByteAndCharactersInInsertionOrder) {
    EXPECT_EQ(name->dataSize(), 31u);
    // Each line takes its maximum length plus one length byte: 30 + 1 for the name and 6 + 1 for
    // the ticker.
    EXPECT_EQ(dialog.dataSize(), 31u + 7u);
    name->setText("Microsoft");
    ticker->setText("MSFT");
    std::vector<std::uint8_t> rec = dialog.dataRecord();
    EXPECT_EQ(rec[0], 9);
    EXPECT_EQ(std::string(rec.begin() + 1, rec.begin() + 10), "Microsoft");
    // The ticker's length byte sits at offset 31 although "Microsoft" fills only nine characters,
    // because each field keeps its full size in the record.
    EXPECT_EQ(rec[31], 4);
    EXPECT_EQ(std::string(rec.begin() + 32, rec.begin() + 36), "MSFT");
}

TEST_F(LabelledLines, TypingAndTheCaptionHotKey) {
    // The 31st character is refused; a plain letter typed in the ticker stays there; Alt+N
    // brings the focus back to the name from anywhere.
    term.type("1234567890123456789012345678901").keys("Tab 'n' Alt+N 'x'");
    term.keys("Esc");
    app.execDialog(dialog);
    // Coming back by Alt+N selects the whole text, so the x replaces the thirty digits instead of
    // being added to them.
    EXPECT_EQ(name->text(), "x");
    EXPECT_EQ(ticker->text(), "n");

    // A click on the caption focuses the line as well.
    term.keys("Tab");
    ui::Point caption = at(name->captionLabel(), 3);
    // The Tab queued before has moved the focus off the name, so the Q reaches it only if the
    // click brings the focus back.
    term.click(caption.x, caption.y).keys("'Q' Esc");
    app.execDialog(dialog);
    EXPECT_EQ(name->text(), "Q");
}

TEST_F(LabelledLines, ClickThatSelectsTheControlAlsoPlacesTheCursor) {
    name->setText("Microsoft");
    ui::Point p = at(name->inputLine(), 4);
    term.keys("Tab").click(p.x, p.y).expect([&](ui::HeadlessBackend&) {
        EXPECT_TRUE(name->inputLine().state(ui::State::Focused));
        // The line's first cell is a margin, so cell 4 stands for position 3, between "Mic" and
        // "rosoft". The X typed next goes in there and replaces nothing.
        EXPECT_EQ(name->inputLine().cursorPos(), 3);
    });
    term.keys("'X' Esc");
    app.execDialog(dialog);
    EXPECT_EQ(name->text(), "MicXrosoft");
}

TEST_F(LabelledLines, ThirtyCharactersFitTheLine) {
    term.type("1234567890123456789012345678901").keys("Esc");
    app.execDialog(dialog);
    EXPECT_EQ(name->text(), "123456789012345678901234567890");
}

// Fixture for the file-name line, run in a temporary current directory so that bare names are
// checked against a folder that exists.
class FileNameLine : public DialogsTest {
  protected:
    TempDir dir;
    ScopedCwd cwd{dir.path()};
    RecordingDialog dialog{ui::Rect(5, 2, 60, 16), "Open File"};
    FileNameInputLine* file = nullptr;

    void SetUp() override {
        file = dialog.add<FileNameInputLine>(ui::Rect(3, 2, 40, 4), 79, "~N~ame");
        dialog.add<DialogButton>(ui::Rect(43, 2, 53, 5), "~O~k", ui::cm::OK,
                                 ui::ButtonFlag::Default);
        // RecordingDialog casts the info of the commands listed here to std::string*, so list only
        // those that carry one. A pattern broadcast is recorded with an empty text.
        dialog.textCarriers = {cmFileChosen};
        app.desktop().insertView(dialog);
        dialog.setCurrent(file);
    }
    // Types text into the line and presses Enter (or double-clicks the line).
    void enter(const std::string& text, bool byDoubleClick = false) {
        // Both the record and the line are emptied, so each call sees only its own result. The
        // terminal's beeps are not cleared and add up over the calls of a test.
        dialog.heard.clear();
        file->setText("");
        term.type(text);
        if (byDoubleClick) {
            ui::Point p = at(file->inputLine(), 5);
            term.pause(500).doubleClick(p.x, p.y).pause(500);
        } else {
            term.keys("Enter");
        }
        // Enter in this line runs the check and leaves the dialog open, so Esc is needed to end
        // execDialog.
        term.keys("Esc");
        app.execDialog(dialog);
    }
};

TEST_F(FileNameLine, EnterTellsTheDialogWhatWasTyped) {
    enter("Q.PRN");
    ASSERT_EQ(dialog.heard.size(), 1u);
    EXPECT_TRUE(dialog.heard[0].broadcast);
    EXPECT_EQ(dialog.heard[0].command, cmFileChosen);
    EXPECT_EQ(dialog.heard[0].text, "Q.PRN");

    enter("*.*");
    ASSERT_EQ(dialog.heard.size(), 1u);
    EXPECT_EQ(dialog.heard[0].command, cmPatternEntered);

    // The prefix ends in "/", which makes it a pattern rather than a chosen file.
    enter(dir.prefix());
    ASSERT_EQ(dialog.heard.size(), 1u);
    EXPECT_EQ(dialog.heard[0].command, cmPatternEntered);
    EXPECT_TRUE(term.beeps().empty());
}

TEST_F(FileNameLine, BadNameOnlyBeepsAndEnterNeverPressesTheDefaultButton) {
    enter("A+B.TXT");
    EXPECT_TRUE(dialog.heard.empty());
    ASSERT_EQ(term.beeps().size(), 1u);
    EXPECT_EQ(term.beeps()[0], (std::pair<int, int>{1000, 100}));
    EXPECT_EQ(file->text(), "A+B.TXT");

    // Refused for its missing directory; the name itself has no forbidden character.
    enter("missing/dir/X.TXT");
    EXPECT_TRUE(dialog.heard.empty());
    // Two in total, one from each refused name.
    EXPECT_EQ(term.beeps().size(), 2u);
}

TEST_F(FileNameLine, DoubleClickChecksLikeEnter) {
    enter("prices.txt", true);
    ASSERT_EQ(dialog.heard.size(), 1u);
    EXPECT_EQ(dialog.heard[0].command, cmFileChosen);
    EXPECT_EQ(dialog.heard[0].text, "prices.txt");
}

}  // namespace
}  // namespace vantrel::test
