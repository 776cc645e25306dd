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
    void TearDown() override { CloseWaitBox(&app); }
    int windowsOnDesktop() const {
        return static_cast<int>(const_cast<ui::Application&>(app).desktop().children().size());
    }
};

TEST_F(WaitBoxes, SecondOpenKeepsTheFirstBoxAndOneCloseRemovesIt) {
    const int before = windowsOnDesktop();
    OpenWaitBox(&app, "Deleting the selected stock - please wait...", "Deleting...");
    // Shown without any loop running.
    EXPECT_TRUE(term.contains("Deleting the selected stock - please wait...")) << term.dump();
    EXPECT_TRUE(term.contains("Deleting...")) << term.dump();
    EXPECT_TRUE(WaitBoxOpen(&app));

    OpenWaitBox(&app, "Another text", "Other");
    EXPECT_EQ(windowsOnDesktop(), before + 1);
    EXPECT_FALSE(term.contains("Another text"));
    EXPECT_TRUE(term.contains("Deleting the selected stock - please wait..."));

    CloseWaitBox(&app);
    EXPECT_FALSE(WaitBoxOpen(&app));
    EXPECT_EQ(windowsOnDesktop(), before);
    EXPECT_FALSE(term.contains("Deleting the selected stock")) << term.dump();

    CloseWaitBox(&app);  // nothing open: nothing happens
    EXPECT_EQ(windowsOnDesktop(), before);

    OpenWaitBox(&app, "Again", "Busy");
    EXPECT_TRUE(term.contains("Again"));
}

TEST_F(WaitBoxes, ProgressPlaceBehindTheAnalysisTextIsColumn48Row13) {
    OpenWaitBox(&app, "Now analysing stock number             ", "Analysing...");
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
    OpenWaitBox(&app, "Working", "Busy");
    ui::View* box = app.desktop().children().back();
    ui::Event close = ui::Event::command(ui::cm::Close);
    box->handleEvent(close);
    EXPECT_TRUE(WaitBoxOpen(&app));
    EXPECT_EQ(app.desktop().children().back(), box);
    EXPECT_FALSE(box->valid(ui::cm::Close));

    // A message shown meanwhile sits over it and leaves it there.
    term.keys("Enter");
    ShowMessage(&app, "Done.", "Information");
    EXPECT_TRUE(WaitBoxOpen(&app));
    app.flush();
    EXPECT_TRUE(term.contains("Working"));
}

TEST(WaitBoxLifetime, EndingTheApplicationForgetsTheBox) {
    ui::HeadlessBackend t;
    {
        ui::Application a(t);
        OpenWaitBox(&a, "Working", "Busy");
        EXPECT_TRUE(WaitBoxOpen(&a));
    }
    ui::Application next(t);
    EXPECT_FALSE(WaitBoxOpen(&next));
    CloseWaitBox(&next);  // must not touch the box that went with its desktop
    EXPECT_FALSE(WaitBoxOpen(&next));
}

TEST(WaitBoxLifetime, EachApplicationHasItsOwnBox) {
    ui::HeadlessBackend firstScreen;
    ui::HeadlessBackend secondScreen;
    ui::Application first(firstScreen);
    ui::Application second(secondScreen);
    OpenWaitBox(&first, "Working", "Busy");
    EXPECT_TRUE(WaitBoxOpen(&first));
    EXPECT_FALSE(WaitBoxOpen(&second));
    EXPECT_TRUE(firstScreen.contains("Working"));
    EXPECT_FALSE(secondScreen.contains("Working"));
    OpenWaitBox(&second, "Sorting", "Busy");
    CloseWaitBox(&first);
    EXPECT_FALSE(WaitBoxOpen(&first));
    EXPECT_TRUE(WaitBoxOpen(&second));
    EXPECT_TRUE(secondScreen.contains("Sorting"));
}

TEST(BoxesWithoutApplication, ShowNothingAndAnswerAsCancelled) {
    ShowMessage(nullptr, "Hello", "Information");
    EXPECT_FALSE(AskYesNo(nullptr, "Sure?", "Query"));
    EXPECT_EQ(InputBox(nullptr, "Text", "default", "Title", "Label"), "");
    EXPECT_EQ(
        PickFromList(nullptr, "Text", "Title", "Header",
                     [](std::int16_t i) { return i < 3 ? std::string("line") : std::string(); }),
        0);
    OpenWaitBox(nullptr, "Working", "Busy");
    EXPECT_FALSE(WaitBoxOpen(nullptr));
}

}  // namespace
}  // namespace vantrel::test
