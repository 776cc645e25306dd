// The "Dates to Display" dialog: its place, controls and captions in both date orders, the
// texts it is given and gives back, and what Cancel and Esc answer.
#include "dialogs/date_range_dialog.h"

#include <gtest/gtest.h>

#include "db/database.h"
#include "db/program_state.h"
#include "db/session.h"
#include "dialogs/dialog_button.h"
#include "dialogs_fixture.h"
#include "platform/clock.h"
#include "ui/static_text.h"

namespace vantrel::test {
namespace {

class DateRangeDialogTest : public DialogsTest {
  protected:
    Session session;

    void TearDown() override { session.State.Settings.DateFormat = 0; }
};

TEST_F(DateRangeDialogTest, LayoutAndCaptionsInBothDateOrders) {
    struct Case {
        DateOrder order;
        std::string formatText, toCaption;
    };
    const Case cases[] = {{DateOrder::DayFirst, "Date Format is DD-MM-YYYY", " Date TO    "},
                          {DateOrder::MonthFirst, "Date Format is MM-DD-YYYY", " Date TO    "}};
    for (const Case& c : cases) {
        LabelledInputLine* from = nullptr;
        LabelledInputLine* to = nullptr;
        auto d = MakeDateRangeDialog({"01-01-1900", "31-12-1999"}, c.order, &from, &to);
        app.desktop().insertView(*d);
        app.flush();
        EXPECT_EQ(d->bounds(), ui::Rect(21, 5, 55, 17));
        EXPECT_EQ(d->title(), "Dates to Display");
        const auto& kids = d->children();
        ASSERT_EQ(kids.size(), 5u);
        auto* text = dynamic_cast<ui::StaticText*>(kids[0]);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->bounds(), ui::Rect(2, 2, 27, 3));
        EXPECT_EQ(text->text(), c.formatText);
        EXPECT_EQ(kids[1], from);
        EXPECT_EQ(kids[2], to);
        EXPECT_EQ(from->bounds(), ui::Rect(2, 4, 14, 6));
        EXPECT_EQ(to->bounds(), ui::Rect(2, 7, 14, 9));
        EXPECT_EQ(from->inputLine().maxLen(), 10);
        EXPECT_EQ(to->inputLine().maxLen(), 10);
        EXPECT_EQ(rowOf(from->captionLabel()), " Date FROM  ");
        EXPECT_EQ(rowOf(to->captionLabel()), c.toCaption);
        EXPECT_EQ(to->captionLabel().text(),
                  c.order == DateOrder::MonthFirst ? "Date TO  " : "Date TO");
        auto* ok = dynamic_cast<DialogButton*>(kids[3]);
        auto* cancel = dynamic_cast<DialogButton*>(kids[4]);
        ASSERT_TRUE(ok && cancel);
        EXPECT_EQ(ok->bounds(), ui::Rect(18, 4, 31, 7));
        EXPECT_EQ(ok->title(), "~O~k");
        EXPECT_EQ(ok->command(), ui::cm::OK);
        EXPECT_TRUE(ok->flags().has(ui::ButtonFlag::Default));
        EXPECT_EQ(cancel->bounds(), ui::Rect(18, 7, 31, 10));
        EXPECT_EQ(cancel->title(), "Cancel");
        EXPECT_EQ(cancel->command(), ui::cm::Cancel);
        EXPECT_FALSE(cancel->flags().has(ui::ButtonFlag::Default));
        // The FROM line has the focus and both lines show the texts given.
        EXPECT_EQ(d->current(), from);
        EXPECT_EQ(from->text(), "01-01-1900");
        EXPECT_EQ(to->text(), "31-12-1999");
        app.desktop().remove(*d);
    }
}

TEST_F(DateRangeDialogTest, OkGivesTheEditedTextsUncheckedAndCancelGivesNothing) {
    const DateRange start{"01-01-1900", "05-03-2024"};
    // Typing replaces the selected FROM text; Tab to TO; Enter presses Ok.
    term.type("1-2-93").keys("Tab").type("garbage").keys("Enter");
    std::optional<DateRange> edited =
        DateRangeDialog(&app, start, DateOrderOf(session.State.Settings.DateFormat));
    ASSERT_TRUE(edited.has_value());
    EXPECT_EQ(edited->FromText, "1-2-93");
    EXPECT_EQ(edited->ToText, "garbage");

    // Ten characters at most.
    term.type("123456789012345").keys("Enter");
    edited = DateRangeDialog(&app, start, DateOrderOf(session.State.Settings.DateFormat));
    ASSERT_TRUE(edited.has_value());
    EXPECT_EQ(edited->FromText, "1234567890");
    EXPECT_EQ(edited->ToText, "05-03-2024");

    term.type("02-02-2002").keys("Esc");
    EXPECT_FALSE(
        DateRangeDialog(&app, start, DateOrderOf(session.State.Settings.DateFormat)).has_value());
    term.type("02-02-2002").keys("Alt+O");
    ASSERT_TRUE(
        DateRangeDialog(&app, start, DateOrderOf(session.State.Settings.DateFormat)).has_value());
    // Cancel has no hot key: C is typed into the line; the button itself is reached by Tab.
    term.keys("Tab Tab Tab Enter");
    EXPECT_FALSE(
        DateRangeDialog(&app, start, DateOrderOf(session.State.Settings.DateFormat)).has_value());
}

TEST_F(DateRangeDialogTest, DefaultRangeRunsFrom1900ToTodayInTheUsersOrder) {
    const platform::CalendarDate today{2024, 3, 5, 2};
    session.State.Settings.DateFormat = 0;
    DateRange r = defaultDateRange(DateOrderOf(session.State.Settings.DateFormat), today);
    EXPECT_EQ(r.FromText, "01-01-1900");
    EXPECT_EQ(r.ToText, "05-03-2024");
    session.State.Settings.DateFormat = 1;
    r = defaultDateRange(DateOrderOf(session.State.Settings.DateFormat), today);
    EXPECT_EQ(r.FromText, "01-01-1900");
    EXPECT_EQ(r.ToText, "03-05-2024");
}

}  // namespace
}  // namespace vantrel::test
