// The date at the right end of the menu line and the "System Date" command, in the real
// MainApp on a fixed real date.
#include "shell/date_view.h"

#include <gtest/gtest.h>

#include <string>

#include "db/database.h"
#include "db/session.h"
#include "platform/clock.h"
#include "shell/first_idle.h"
#include "shell/main_app.h"
#include "shell/menu_framework.h"
#include "shell/system_date_command.h"
#include "shell_fixture.h"
#include "ui/palette.h"
#include "ui_headless/headless_backend.h"

namespace vantrel {
namespace {

using ui::HeadlessBackend;

class DateViewTest : public ::testing::Test {
  protected:
    void SetUp() override {
        savedSettings_ = session.State.Settings;
        session.State.Settings.DateFormat = 0;
        session.Clock = platform::Clock::FixedAt(1994, 3, 5);
        menus.FirstIdlePending = false;  // no start-up check: only the date view
    }
    void TearDown() override { session.State.Settings = savedSettings_; }

    // The last 11 cells of the top line.
    std::string dateCells() const { return term.text(69, 0, 11); }
    void expectDate(std::string shown) {
        term.expect(
            [this, shown](HeadlessBackend&) { EXPECT_EQ(dateCells(), shown) << term.dump(); });
    }
    bool today(std::uint16_t y, std::uint16_t m, std::uint16_t d) const {
        const platform::CalendarDate t = session.Clock.today();
        return t == platform::CalendarDate{y, m, d, t.dayOfWeek};
    }

    MenuTable menus = NewMenuTable();
    Session session;
    HeadlessBackend term{80, 25};
    MainApp app{term, session, menus};

  private:
    StartupSettings savedSettings_;
};

TEST_F(DateViewTest, ShowsTodayAtTheRightEndOfTheMenuLineInBothOrders) {
    auto* view = dynamic_cast<DateView*>(app.dateView());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->bounds(), ui::Rect(69, 0, 80, 1));
    EXPECT_EQ(view->text(), "");  // blanks until the first idle pass
    expectDate("05-03-1994 ");
    term.expect([this](HeadlessBackend& t) {
        // Plain menu-bar colour over the whole width.
        const ui::Attr menu = ui::applicationPalette(app.paletteNumber())[1];
        for (int x = 69; x < 80; ++x) EXPECT_EQ(t.attr(x, 0), menu) << x;
        session.State.Settings.DateFormat = 1;  // the order alone changes: redrawn on the same day
    });
    term.pause(200);  // the next idle pass
    expectDate("03-05-1994 ");
    app.run();
}

TEST_F(DateViewTest, FollowsTheClockPastMidnight) {
    expectDate("05-03-1994 ");
    term.expect([this](HeadlessBackend&) { session.Clock.fixRealDate(1994, 3, 6); });
    term.pause(200);
    expectDate("06-03-1994 ");
    app.run();
}

TEST_F(DateViewTest, StaysAtTheRightEdgeWhenTheTerminalGrows) {
    term.resize(100, 30);
    term.expect([](HeadlessBackend& t) { EXPECT_EQ(t.text(89, 0, 11), "05-03-1994 "); });
    app.run();
}

TEST_F(DateViewTest, SystemDateSetsTheProgramsTodayAndTheViewFollows) {
    term.expect([](HeadlessBackend& t) {
        EXPECT_TRUE(t.contains("Change System Date")) << t.dump();
        EXPECT_TRUE(t.contains("Please enter new date"));
        EXPECT_TRUE(t.contains("Format: DD-MM-YYYY"));
        EXPECT_TRUE(t.contains("05-03-1994"));
    });
    term.type("1-6-94").keys("Enter");
    term.expect([](HeadlessBackend& t) {
        EXPECT_TRUE(t.contains("Success")) << t.dump();
        EXPECT_TRUE(t.contains("Date has been changed to 01-06-1994")) << t.dump();
    });
    // The view shows the new day at once, while the message is still open.
    expectDate("01-06-1994 ");
    term.keys("Enter");
    SystemDateCommand(session);
    EXPECT_TRUE(today(1994, 6, 1));
    expectDate("01-06-1994 ");
    app.run();
    // The machine's date is untouched: the program keeps an offset from it.
    EXPECT_EQ(session.Clock.offset(), 88);
}

TEST_F(DateViewTest, SystemDateInMonthFirstOrderAcceptsTheFuture) {
    session.State.Settings.DateFormat = 1;
    term.expect([](HeadlessBackend& t) {
        EXPECT_TRUE(t.contains("Format: MM-DD-YYYY")) << t.dump();
        EXPECT_TRUE(t.contains("03-05-1994"));
    });
    term.type("12-25-2031").keys("Enter");
    term.expect([](HeadlessBackend& t) {
        EXPECT_TRUE(t.contains("Date has been changed to 12-25-2031")) << t.dump();
    });
    term.keys("Enter");
    SystemDateCommand(session);
    EXPECT_TRUE(today(2031, 12, 25));
}

TEST_F(DateViewTest, InvalidDatesAreRefusedAndAskedAgain) {
    // 31 April passes the date check but is no day of the calendar; "1-13-94" has month 13.
    for (const char* typed : {"31-04-1994", "29-2-95", "1-13-94", "soon"}) {
        term.type(typed).keys("Enter");
        term.expect([typed](HeadlessBackend& t) {
            EXPECT_TRUE(t.contains("Date entered was invalid")) << typed << "\n" << t.dump();
            EXPECT_TRUE(t.contains("Error")) << typed;
        });
        term.keys("Enter");
        term.expect(
            [](HeadlessBackend& t) { EXPECT_TRUE(t.contains("Change System Date")) << t.dump(); });
    }
    term.type("29-2-96").keys("Enter");
    term.expect([](HeadlessBackend& t) {
        EXPECT_TRUE(t.contains("Date has been changed to 29-02-1996")) << t.dump();
    });
    term.keys("Enter");
    SystemDateCommand(session);
    EXPECT_TRUE(today(1996, 2, 29));
}

TEST_F(DateViewTest, CancelOrAnEmptyAnswerChangesNothing) {
    for (const char* script : {"Esc", "Alt+C", "Backspace Enter"}) {
        int boxes = 0;
        term.keys(script);
        term.onWait([&boxes](HeadlessBackend& t) {
            if (t.contains("Success") || t.contains("Error")) ++boxes;
        });
        SystemDateCommand(session);
        term.onWait({});
        EXPECT_EQ(boxes, 0) << script;
        EXPECT_TRUE(today(1994, 3, 5)) << script;
        EXPECT_EQ(session.Clock.offset(), 0);
    }
}

// With the program's menus: the date stays on the menu line while a pull-down is open, and
// after it closed.
TEST(DateViewWithMenus, StaysInFrontOfTheMenuBarWhileAndAfterAMenuIsOpen) {
    Session session;
    test::BuiltMenus menus;
    menus.table.Idle = FirstIdle;
    menus.table.FirstIdlePending = false;
    StartupSettings saved = session.State.Settings;
    session.State.Settings.DateFormat = 0;
    session.Clock = platform::Clock::FixedAt(1994, 3, 5);
    {
        HeadlessBackend term{80, 25};
        MainApp app{term, session, menus.table};
        term.keys("Alt+S")
            .expect([](HeadlessBackend& t) {
                EXPECT_TRUE(t.contains("Add Stock")) << t.dump();
                EXPECT_EQ(t.text(69, 0, 11), "05-03-1994 ") << t.dump();
            })
            .keys("Esc F10 Down")
            .expect([](HeadlessBackend& t) {
                EXPECT_TRUE(t.contains("About")) << t.dump();
                EXPECT_EQ(t.text(69, 0, 11), "05-03-1994 ") << t.dump();
            })
            .keys("Esc Esc")
            .expect([](HeadlessBackend& t) {
                EXPECT_EQ(t.text(69, 0, 11), "05-03-1994 ") << t.dump();
            });
        app.run();
    }
    session.State.Settings = saved;
}

}  // namespace
}  // namespace vantrel
