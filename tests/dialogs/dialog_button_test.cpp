// The three-row dialog button: its frame for each state and its mouse press, which issues
// the command once, on release.
#include "dialogs/dialog_button.h"

#include <gtest/gtest.h>

#include "dialogs_fixture.h"

namespace vantrel::test {
namespace {

constexpr std::uint16_t kPressed = 500;
constexpr std::uint16_t kOther = 501;

class DialogButtons : public DialogsTest {
  protected:
    RecordingDialog dialog{ui::Rect(10, 3, 60, 15), "Buttons"};
    DialogButton* first = nullptr;
    DialogButton* second = nullptr;

    void SetUp() override {
        first = dialog.add<DialogButton>(ui::Rect(5, 2, 15, 5), "~O~k", kPressed,
                                         ui::ButtonFlag::Default);
        second = dialog.add<DialogButton>(ui::Rect(20, 2, 30, 5), "~C~ancel", kOther);
        app.desktop().insertView(dialog);
        // The focus on neither button: the default one keeps its role.
        dialog.setCurrent(nullptr);
    }
    int heardCommand(std::uint16_t c) const {
        int n = 0;
        for (const auto& h : dialog.heard)
            if (!h.broadcast && h.command == c) ++n;
        return n;
    }
};

std::string cp437(std::initializer_list<int> codes) {
    std::string s;
    for (int c : codes) s.push_back(static_cast<char>(c));
    return s;
}

TEST_F(DialogButtons, FrameShowsDefaultAndNormalButtons) {
    app.flush();
    // Default: double lines all round.
    EXPECT_EQ(rowOf(*first, 0), cp437({201, 205, 205, 205, 205, 205, 205, 205, 205, 187}));
    EXPECT_EQ(rowOf(*first, 1), cp437({186}) + "   Ok   " + cp437({186}));
    EXPECT_EQ(rowOf(*first, 2), cp437({200, 205, 205, 205, 205, 205, 205, 205, 205, 188}));
    // Normal: single lines on the right and below.
    EXPECT_EQ(rowOf(*second, 0), cp437({201, 205, 205, 205, 205, 205, 205, 205, 205, 184}));
    EXPECT_EQ(rowOf(*second, 1), cp437({186}) + " Cancel " + cp437({179}));
    EXPECT_EQ(rowOf(*second, 2), cp437({211, 196, 196, 196, 196, 196, 196, 196, 196, 217}));
    // Every frame character is in the shadow colour, the title in the face colours.
    ui::Point corner = at(*second, 9, 2);
    EXPECT_EQ(term.attr(corner.x, corner.y), second->getColor(ui::Button::Shadow));
    ui::Point side = at(*first, 0, 1);
    EXPECT_EQ(term.attr(side.x, side.y), first->getColor(ui::Button::Shadow));
    ui::Point hot = at(*first, 4, 1);
    EXPECT_EQ(term.attr(hot.x, hot.y), first->getColor(ui::Button::DefaultShortcut));
}

TEST_F(DialogButtons, FocusedButtonTakesTheDoubleFrameFromTheDefaultOne) {
    second->focus();
    app.flush();
    EXPECT_EQ(rowOf(*second, 2), cp437({200, 205, 205, 205, 205, 205, 205, 205, 205, 188}));
    EXPECT_EQ(rowOf(*first, 2), cp437({211, 196, 196, 196, 196, 196, 196, 196, 196, 217}));
}

TEST_F(DialogButtons, PressLooksDownUntilReleaseAndIssuesTheCommandOnce) {
    ui::Point in = at(*first, 3, 1);
    auto pressedLook = [&](ui::HeadlessBackend&) {
        EXPECT_TRUE(first->down());
        EXPECT_EQ(rowOf(*first, 0), " " + std::string(8, '\xDC') + " ");
        EXPECT_EQ(rowOf(*first, 1), " \xDD   Ok \xDE ");
        EXPECT_EQ(rowOf(*first, 2), " " + std::string(8, '\xDF') + " ");
        EXPECT_EQ(heardCommand(kPressed), 0);
    };
    term.mouseDown(in.x, in.y).expect(pressedLook);
    // Off the button the look stays: the press is already taken.
    term.mouseMove(in.x, in.y + 6).expect(pressedLook).pause(600).expect(pressedLook);
    term.mouseUp(in.x, in.y + 6).expect([&](ui::HeadlessBackend&) {
        EXPECT_FALSE(first->down());
        EXPECT_EQ(rowOf(*first, 0)[0], '\xC9');
        EXPECT_EQ(heardCommand(kPressed), 1);
    });
    term.keys("Esc");
    EXPECT_EQ(app.execDialog(dialog), ui::cm::Cancel);
    EXPECT_EQ(heardCommand(kPressed), 1);
    EXPECT_EQ(heardCommand(kOther), 0);
}

TEST_F(DialogButtons, RightAndMiddlePressesDoNothing) {
    ui::Point in = at(*second, 3, 1);
    term.click(in.x, in.y, ui::button::Right).pause(500).click(in.x, in.y, ui::button::Middle);
    term.expect([&](ui::HeadlessBackend&) { EXPECT_FALSE(second->state(ui::State::Focused)); });
    term.keys("Esc");
    app.execDialog(dialog);
    EXPECT_EQ(heardCommand(kOther), 0);
}

TEST_F(DialogButtons, KeysPressAsOnThePlainButton) {
    term.keys("Alt+C 'o' Enter Tab Space Esc");
    app.execDialog(dialog);
    // Alt+C presses Cancel; the letter o, Enter (Ok is the default) and, after Tab has
    // brought the focus to Ok, Space press Ok.
    EXPECT_EQ(heardCommand(kOther), 1);
    EXPECT_EQ(heardCommand(kPressed), 3);
}

}  // namespace
}  // namespace vantrel::test
