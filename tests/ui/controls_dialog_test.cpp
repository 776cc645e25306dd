// A dialog of every kind of control, driven by the scripted user: focus order, hot keys,
// the default button, Esc and Enter, and the data record laid out control by control.
#include <gtest/gtest.h>

#include "controls_fixture.h"
#include "ui/button.h"
#include "ui/check_boxes.h"
#include "ui/input_line.h"
#include "ui/label.h"
#include "ui/radio_buttons.h"
#include "ui/static_text.h"

namespace vantrel::ui::test {
namespace {

class DialogControls : public ControlsTest {
  protected:
    Dialog dialog{Rect(5, 2, 65, 20), "Add new stock"};
    InputLine* name = nullptr;
    InputLine* ticker = nullptr;
    Label* nameLabel = nullptr;
    RadioButtons* market = nullptr;
    CheckBoxes* options = nullptr;
    Button* ok = nullptr;
    Button* cancel = nullptr;

    void SetUp() override {
        dialog.add<StaticText>(Rect(2, 1, 40, 2), "Enter the new stock");
        name = dialog.add<InputLine>(Rect(3, 3, 25, 4), 10);
        nameLabel = dialog.add<Label>(Rect(2, 2, 20, 3), "~N~ame", name);
        ticker = dialog.add<InputLine>(Rect(3, 6, 13, 7), 6);
        dialog.add<Label>(Rect(2, 5, 20, 6), "~T~icker", ticker);
        market = dialog.add<RadioButtons>(Rect(3, 8, 30, 11),
                                          strings({"~L~ondon", "~P~aris", "~Z~urich"}));
        options = dialog.add<CheckBoxes>(Rect(32, 8, 56, 10), strings({"~I~ndex", "~W~atch list"}));
        ok = dialog.add<Button>(Rect(10, 13, 20, 15), "~O~k", cm::OK, ButtonFlag::Default);
        cancel = dialog.add<Button>(Rect(24, 13, 36, 15), "Cancel", cm::Cancel);
        // On the desktop from the start, so cells can be worked out before it runs.
        app.desktop().insertView(dialog);
        dialog.setCurrent(dialog.firstSelectable());
    }
    std::uint16_t run() { return app.execDialog(dialog); }
};

TEST_F(DialogControls, DataRecordIsLaidOutControlByControlInInsertionOrder) {
    // 11 + 7 bytes of input lines, then two words; static text, labels and buttons add none.
    ASSERT_EQ(dialog.dataSize(), 11u + 7u + 2u + 2u);
    std::vector<std::uint8_t> in(dialog.dataSize(), 0);
    in[0] = 3;
    in[1] = 'I', in[2] = 'B', in[3] = 'M';
    in[11] = 2;
    in[12] = 'X', in[13] = 'Y';
    in[18] = 2;     // Zurich
    in[20] = 0x02;  // Watch list
    dialog.setDataRecord(in);
    EXPECT_EQ(name->text(), "IBM");
    EXPECT_EQ(market->value(), 2);
    EXPECT_EQ(dialog.dataRecord(), in);

    screen.keys("'Microsoft' Tab Alt+P Alt+I Enter");
    ASSERT_EQ(run(), cm::OK);
    std::vector<std::uint8_t> out = dialog.dataRecord();
    EXPECT_EQ(textAt(out, 0), "Microsoft");  // typed over the selected "IBM"
    EXPECT_EQ(std::vector<std::uint8_t>(out.begin() + 10, out.begin() + 11),
              std::vector<std::uint8_t>{0});  // unused characters stay zero
    EXPECT_EQ(textAt(out, 11), "XY");
    EXPECT_EQ(out[18] | out[19] << 8, 1);     // Paris
    EXPECT_EQ(out[20] | out[21] << 8, 0x03);  // Index added to Watch list
}

TEST_F(DialogControls, TabAndShiftTabFollowInsertionOrderPastLabelsAndTexts) {
    std::vector<View*> seen;
    auto note = [&](HeadlessBackend&) { seen.push_back(dialog.current()); };
    for (int i = 0; i < 6; ++i) screen.key(key::Tab).expect(note);
    screen.key(key::ShiftTab).expect(note).key(key::Esc);
    EXPECT_EQ(run(), cm::Cancel);
    EXPECT_EQ(seen, (std::vector<View*>{ticker, market, options, ok, cancel, name, cancel}));
}

TEST_F(DialogControls, PlainHotLettersGoToTheInputLineButAltReachesTheControls) {
    screen.keys("'pz' Alt+Z");
    screen.expect([&](HeadlessBackend&) {
        EXPECT_EQ(name->text(), "pz");
        EXPECT_EQ(market->value(), 2);
        EXPECT_EQ(dialog.current(), market);  // the hot key focused the radio buttons
    });
    // Away from the input line, the letter alone works: P picks Paris, W ticks the box, and
    // O presses the Ok button.
    screen.keys("'p' 'w' 'o'");
    ASSERT_EQ(run(), cm::OK);
    EXPECT_EQ(market->value(), 1);
    EXPECT_EQ(options->value(), 0x02);
}

TEST_F(DialogControls, LabelHotKeyAndClickFocusTheLinkedControlWhichLightsTheLabel) {
    Attr lit = 0, unlit = 0;
    screen.keys("Alt+T").expect([&](HeadlessBackend& s) {
        EXPECT_EQ(dialog.current(), ticker);
        Point p = at(*nameLabel, 2);
        unlit = s.attr(p.x, p.y);
        EXPECT_EQ(unlit, nameLabel->getColor(1));
    });
    Point labelCell = at(*nameLabel, 3);
    screen.click(labelCell.x, labelCell.y).expect([&](HeadlessBackend& s) {
        EXPECT_EQ(dialog.current(), name);
        EXPECT_TRUE(nameLabel->highlighted());
        Point p = at(*nameLabel, 2);
        lit = s.attr(p.x, p.y);
        EXPECT_EQ(lit, nameLabel->getColor(2));
    });
    screen.key(key::Esc);
    run();
    EXPECT_NE(lit, unlit);
}

TEST_F(DialogControls, DefaultRoleMovesToTheFocusedButtonAndBack) {
    EXPECT_TRUE(ok->isDefault());
    screen.keys("Tab Tab Tab Tab Tab").expect([&](HeadlessBackend&) {
        EXPECT_EQ(dialog.current(), cancel);
        EXPECT_TRUE(cancel->isDefault());
        EXPECT_FALSE(ok->isDefault());
    });
    screen.keys("Tab").expect([&](HeadlessBackend&) {
        EXPECT_EQ(dialog.current(), name);
        EXPECT_TRUE(ok->isDefault());
        EXPECT_FALSE(cancel->isDefault());
    });
    // Enter in the input line presses the default button: Ok.
    screen.keys("Enter");
    EXPECT_EQ(run(), cm::OK);
}

TEST_F(DialogControls, EnterOnAFocusedButtonPressesThatButton) {
    screen.keys("Shift+Tab Enter");
    EXPECT_EQ(run(), cm::Cancel);
}

TEST_F(DialogControls, SpacePressesTheFocusedButton) {
    screen.keys("Shift+Tab Shift+Tab Space");
    EXPECT_EQ(run(), cm::OK);
}

TEST_F(DialogControls, EscEndsWithCancelWhateverHasTheFocus) {
    for (const char* script : {"Esc", "Tab Tab Esc", "'abc' Esc", "Shift+Tab Shift+Tab Esc"}) {
        screen.keys(script);
        EXPECT_EQ(run(), cm::Cancel) << script;
    }
}

TEST_F(DialogControls, ButtonClickNeedsPressAndReleaseInside) {
    Point inOk = at(*ok, 2);
    Point outside = at(*ok, 2, 4);
    // Pressed on Ok, moved off and released outside: nothing; then a real click on Cancel.
    screen.mouseDown(inOk.x, inOk.y).expect([&](HeadlessBackend& s) {
        // The pressed look: the face moved right over the shadow.
        EXPECT_EQ(s.charAt(at(*ok).x, at(*ok).y), ' ');
        EXPECT_NE(s.charAt(at(*ok, 9).x, at(*ok, 9).y), 0xDC);
    });
    screen.mouseMove(outside.x, outside.y).mouseUp(outside.x, outside.y);
    Point inCancel = at(*cancel, 3);
    screen.click(inCancel.x, inCancel.y);
    EXPECT_EQ(run(), cm::Cancel);
    EXPECT_EQ(screen.stepsLeft(), 0u);
}

TEST_F(DialogControls, ButtonDrawsCentredTitleAndShadow) {
    app.flush();
    // Button 10 wide, 2 high: face of 9 columns with "Ok" centred, shadow right and below.
    EXPECT_EQ(rowOf(*ok, 0), std::string("   Ok    ") + "\xDC");
    EXPECT_EQ(rowOf(*ok, 1), std::string(" ") + std::string(9, '\xDF'));
    Point hot = at(*ok, 3);
    EXPECT_EQ(screen.attr(hot.x, hot.y), ok->getColor(Button::DefaultShortcut));
}

TEST_F(DialogControls, UseSymbolsBracketsButtonsAndMarksTheFocusedItem) {
    app.setUseSymbols(true);
    screen.keys("Tab Tab").expect([&](HeadlessBackend&) {
        EXPECT_EQ(rowOf(*ok, 0).substr(0, 9), "[  Ok   ]");
        EXPECT_EQ(rowOf(*market, 0).substr(0, 5), "\x10(\x07) ");
    });
    screen.keys("Esc");
    run();
    app.setUseSymbols(false);
}

TEST_F(DialogControls, DisabledControlsTakeNeitherFocusNorKeysNorClicks) {
    cancel->setState(State::Disabled, true);
    market->setState(State::Disabled, true);
    app.flush();
    Point title = at(*cancel, 5);
    EXPECT_EQ(screen.attr(title.x, title.y), cancel->getColor(Button::DisabledText));
    Point item = at(*market, 6);
    EXPECT_EQ(screen.attr(item.x, item.y), market->getColor(5));
    std::vector<View*> seen;
    auto note = [&](HeadlessBackend&) { seen.push_back(dialog.current()); };
    screen.keys("Tab").expect(note).keys("Tab").expect(note).keys("Tab").expect(note);
    Point onCancel = at(*cancel, 3);
    Point onParis = at(*market, 6, 1);
    screen.keys("Alt+P").click(onCancel.x, onCancel.y).pause(500).click(onParis.x, onParis.y);
    screen.keys("Alt+O");
    EXPECT_EQ(run(), cm::OK);
    EXPECT_EQ(seen, (std::vector<View*>{ticker, options, ok}));
    EXPECT_EQ(market->value(), 0);
}

}  // namespace
}  // namespace vantrel::ui::test
