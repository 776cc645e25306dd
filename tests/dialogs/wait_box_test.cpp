// The please-wait box: shown at once, one at a time, closed only by the work, and its place
// on the screen (other screens write progress figures straight into it).
#include "dialogs/wait_box.h"

#include <gtest/gtest.h>

#include "dialogs/input_box.h"
#include "dialogs/message_box.h"
#include "dialogs/pick_list.h"
#include "dialogs_fixture.h"

namespace vantrel::test {
namespace {

class WaitBoxes : public DialogsTest {
  protected:
    void TearDown() override { CloseWaitBox(); }
    int windowsOnDesktop() const {
        return static_cast<int>(const_cast<ui::Application&>(app).desktop().children().size());
    }
};

TEST_F(WaitBoxes, SecondOpenKeepsTheFirstBoxAndOneCloseRemovesIt) {
    const int before = windowsOnDesktop();
    OpenWaitBox("Deleting the selected stock - please wait...", "Deleting...");
    // Shown without any loop running.
    EXPECT_TRUE(term.contains("Deleting the selected stock - please wait...")) << term.dump();
    EXPECT_TRUE(term.contains("Deleting...")) << term.dump();
    EXPECT_TRUE(WaitBoxOpen());

    OpenWaitBox("Another text", "Other");
    EXPECT_EQ(windowsOnDesktop(), before + 1);
    EXPECT_FALSE(term.contains("Another text"));
    EXPECT_TRUE(term.contains("Deleting the selected stock - please wait..."));

    CloseWaitBox();
    EXPECT_FALSE(WaitBoxOpen());
    EXPECT_EQ(windowsOnDesktop(), before);
    EXPECT_FALSE(term.contains("Deleting the selected stock")) << term.dump();

    CloseWaitBox();  // nothing open: nothing happens
    EXPECT_EQ(windowsOnDesktop(), before);

    OpenWaitBox("Again", "Busy");
    EXPECT_TRUE(term.contains("Again"));
}

TEST_F(WaitBoxes, ProgressPlaceBehindTheAnalysisTextIsColumn48Row13) {
    OpenWaitBox("Now analysing stock number             ", "Analysing...");
    ui::View* box = app.desktop().children().back();
    EXPECT_EQ(box->width(), 44);
    EXPECT_EQ(box->height(), 5);
    // Counted from 1: row 13, column 48 is the first blank behind "number ".
    auto p = term.find("Now analysing stock number");
    ASSERT_TRUE(p.has_value()) << term.dump();
    EXPECT_EQ(p->y + 1, 13);
    EXPECT_EQ(p->x + 1 + 27, 48);
    EXPECT_EQ(term.text(47, 12, 10), std::string(10, ' '));
}

TEST_F(WaitBoxes, TheUserCannotCloseIt) {
    OpenWaitBox("Working", "Busy");
    ui::View* box = app.desktop().children().back();
    ui::Event close = ui::Event::command(ui::cm::Close);
    box->handleEvent(close);
    EXPECT_TRUE(WaitBoxOpen());
    EXPECT_EQ(app.desktop().children().back(), box);
    EXPECT_FALSE(box->valid(ui::cm::Close));

    // A message shown meanwhile sits over it and leaves it there.
    term.keys("Enter");
    ShowMessage("Done.", "Information");
    EXPECT_TRUE(WaitBoxOpen());
    app.flush();
    EXPECT_TRUE(term.contains("Working"));
}

TEST(WaitBoxLifetime, EndingTheApplicationForgetsTheBox) {
    {
        ui::HeadlessBackend t;
        ui::Application a(t);
        OpenWaitBox("Working", "Busy");
        EXPECT_TRUE(WaitBoxOpen());
    }
    EXPECT_FALSE(WaitBoxOpen());
    CloseWaitBox();  // must not touch the box that went with its desktop
    EXPECT_FALSE(WaitBoxOpen());
}

TEST(BoxesWithoutApplication, ShowNothingAndAnswerAsCancelled) {
    ASSERT_EQ(ui::Application::instance(), nullptr);
    ShowMessage("Hello", "Information");
    EXPECT_FALSE(AskYesNo("Sure?", "Query"));
    EXPECT_EQ(InputBox("Text", "default", "Title", "Label"), "");
    EXPECT_EQ(
        PickFromList("Text", "Title", "Header",
                     [](std::int16_t i) { return i < 3 ? std::string("line") : std::string(); }),
        0);
    OpenWaitBox("Working", "Busy");
    EXPECT_FALSE(WaitBoxOpen());
}

}  // namespace
}  // namespace vantrel::test
