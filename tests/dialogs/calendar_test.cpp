// The calendar window on a fixed today: its month grids, the highlighted day, and paging by
// key, by click and by a held mouse button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/calendar_window.h"
#include "platform/clock.h"
#include "ui/application.h"
#include "ui_headless/headless_backend.h"

namespace vantrel {
namespace {

using ui::HeadlessBackend;

class CalendarTest : public ::testing::Test {
  protected:
    CalendarWindow* open() {
        OpenCalendar(&app, clock.today());
        return dynamic_cast<CalendarWindow*>(app.desktop().current());
    }
    // The eight rows of the calendar view as shown.
    std::vector<std::string> rows(CalendarWindow& w) const {
        std::vector<std::string> out;
        ui::Point p = w.view().makeGlobal({0, 0});
        for (int y = 0; y < 8; ++y) out.push_back(term.text(p.x, p.y + y, 20));
        return out;
    }
    ui::Point cell(CalendarWindow& w, int x, int y) const { return w.view().makeGlobal({x, y}); }

    platform::Clock clock = platform::Clock::FixedAt(1993, 6, 15);
    HeadlessBackend term{80, 25};
    ui::Application app{term};
};

// The caller pads the month to 10 characters, so the year starts at column 10 and the arrow
// characters land in columns 15 and 18 of a 20-column row.
std::string title(const std::string& month, const std::string& year) {
    return month + year + " \x1E  \x1F ";
}

TEST_F(CalendarTest, ShowsTodaysMonthWithTodayHighlighted) {
    CalendarWindow* w = open();
    ASSERT_NE(w, nullptr);
    // Draws the window now, as this test reads the screen without running the event loop.
    app.flush();
    EXPECT_EQ(w->bounds(), ui::Rect(1, 1, 23, 11));
    EXPECT_EQ(w->title(), "Calendar");
    EXPECT_EQ(w->number(), 0);
    const std::vector<std::string> expected = {
        title("June      ", "1993"), "Su Mo Tu We Th Fr Sa",
        "       1  2  3  4  5",  // the 1st of June 1993 is a Tuesday
        " 6  7  8  9 10 11 12",      "13 14 15 16 17 18 19", "20 21 22 23 24 25 26",
        "27 28 29 30         ",      "                    ",
    };
    EXPECT_EQ(rows(*w), expected) << term.dump();

    // Cyan window colours: normal text is entry 21, today's number entry 22.
    ui::Palette pal = ui::applicationPalette(app.paletteNumber());
    // A day's x is three times its weekday counted from Sunday: Tuesday gives 2 * 3 = 6. Row 4 is
    // the third week, below the title, the weekday names and two weeks. The palette is indexed
    // from zero, so entry 22 is pal[21].
    ui::Point fifteenth = cell(*w, 6, 4);
    EXPECT_EQ(term.attr(fifteenth.x, fifteenth.y), pal[21]);
    EXPECT_EQ(term.attr(fifteenth.x + 1, fifteenth.y), pal[21]);
    ui::Point sixteenth = cell(*w, 9, 4);
    EXPECT_EQ(term.attr(sixteenth.x, sixteenth.y), pal[20]);
    EXPECT_EQ(term.attr(cell(*w, 0, 0).x, cell(*w, 0, 0).y), pal[20]);
}

struct MonthCase {
    int year, month;
    std::vector<std::string> weeks;  // rows 2 to 7
};

TEST_F(CalendarTest, MonthGrids) {
    const MonthCase cases[] = {
        {1996,
         2,
         {"             1  2  3", " 4  5  6  7  8  9 10", "11 12 13 14 15 16 17",
          "18 19 20 21 22 23 24", "25 26 27 28 29      ", "                    "}},
        {1995,
         2,
         {"          1  2  3  4", " 5  6  7  8  9 10 11", "12 13 14 15 16 17 18",
          "19 20 21 22 23 24 25", "26 27 28            ", "                    "}},
        // 2100 is not a leap year: a year divisible by 100 is one only when 400 divides it.
        {2100,
         2,
         {"    1  2  3  4  5  6", " 7  8  9 10 11 12 13", "14 15 16 17 18 19 20",
          "21 22 23 24 25 26 27", "28                  ", "                    "}},
        {2000,
         2,
         {"       1  2  3  4  5", " 6  7  8  9 10 11 12", "13 14 15 16 17 18 19",
          "20 21 22 23 24 25 26", "27 28 29            ", "                    "}},
        // A month over six weeks: the 1st on a Saturday.
        {1995,
         7,
         {"                   1", " 2  3  4  5  6  7  8", " 9 10 11 12 13 14 15",
          "16 17 18 19 20 21 22", "23 24 25 26 27 28 29", "30 31               "}},
    };
    CalendarWindow* w = open();
    ASSERT_NE(w, nullptr);
    for (const MonthCase& c : cases) {
        w->view().ShowMonth(c.year, c.month);
        app.flush();
        std::vector<std::string> shown = rows(*w);
        // Drops the title and the weekday names, leaving the six week rows; a shorter month must
        // leave the last ones blank.
        std::vector<std::string> weeks(shown.begin() + 2, shown.end());
        EXPECT_EQ(weeks, c.weeks) << c.year << "-" << c.month;
        EXPECT_EQ(shown[0].substr(10, 4), std::to_string(c.year));
    }
}

TEST(CalendarDays, DaysInFebruaryAndDayOfWeek) {
    EXPECT_EQ(DaysInMonth(2, 1996), 29);
    EXPECT_EQ(DaysInMonth(2, 1995), 28);
    EXPECT_EQ(DaysInMonth(2, 2100), 28);
    EXPECT_EQ(DaysInMonth(2, 2000), 29);
    // The arguments are day, month, year, and the result counts from Sunday as 0, so Tuesday is 2.
    EXPECT_EQ(DayOfWeek(1, 6, 1993), 2);
    EXPECT_EQ(DayOfWeek(1, 1, 2000), 6);
    // A Monday, the day after Sunday 28 February; counting 2100 as a leap year would give 2.
    EXPECT_EQ(DayOfWeek(1, 3, 2100), 1);
}

TEST_F(CalendarTest, PagingByKey) {
    CalendarWindow* w = open();
    ASSERT_NE(w, nullptr);
    w->view().ShowMonth(1995, 12);
    // Keys and checks are only queued here and play in order inside app.run(), so each check sees
    // the screen as it is at that point of the script.
    term.keys("'+'").expect(
        [&](HeadlessBackend&) { EXPECT_EQ(rows(*w)[0], title("January   ", "1996")); });
    term.keys("Up").expect(
        [&](HeadlessBackend&) { EXPECT_EQ(rows(*w)[0], title("December  ", "1995")); });
    // From December 1995 two steps forward reach February 1996 and '-' goes back to January.
    term.keys("Down Down '-'");
    app.run();
    EXPECT_EQ(w->view().year(), 1996);
    EXPECT_EQ(w->view().month(), 1);
    EXPECT_EQ(rows(*w)[0], title("January   ", "1996"));
}

TEST_F(CalendarTest, PagingByClickOnTheArrows) {
    CalendarWindow* w = open();
    ASSERT_NE(w, nullptr);
    ui::Point next = cell(*w, CalendarView::NextArrowColumn, 0);
    ui::Point prev = cell(*w, CalendarView::PreviousArrowColumn, 0);
    // Two clicks lead from June to August; the later click on the other arrow returns to July,
    // where the click between the arrows must leave it.
    term.click(next.x, next.y).pause(500).click(next.x, next.y).pause(500);
    term.expect([&](HeadlessBackend&) { EXPECT_EQ(rows(*w)[0], title("August    ", "1993")); });
    term.click(prev.x, prev.y).pause(500);
    // Elsewhere on the top row nothing happens.
    ui::Point between = cell(*w, 16, 0);
    term.click(between.x, between.y).pause(500);
    app.run();
    EXPECT_EQ(rows(*w)[0], title("July      ", "1993"));
}

TEST_F(CalendarTest, HoldingTheButtonOnAnArrowKeepsPaging) {
    CalendarWindow* w = open();
    ASSERT_NE(w, nullptr);
    ui::Point next = cell(*w, CalendarView::NextArrowColumn, 0);
    // The press turns one page at once; repeats over the remaining 1600 ms add about 16 more. The
    // bounds below are wide enough not to depend on exact timing.
    term.mouseDown(next.x, next.y).pause(2000).mouseUp(next.x, next.y);
    app.run();
    // The press and then a repeat every 100 ms after the first 400 ms.
    const int advanced = w->view().month() + 12 * (w->view().year() - 1993) - 6;
    EXPECT_GE(advanced, 10);
    EXPECT_LE(advanced, 21);
}

TEST_F(CalendarTest, ArrowsPageOnlyTheSelectedCalendar) {
    CalendarWindow* back = open();
    CalendarWindow* front = open();
    ASSERT_NE(back, front);
    front->moveTo(40, 5);
    // The key goes to the calendar opened last, which is the current window; the other must stay
    // on June.
    term.keys("'+'");
    app.run();
    EXPECT_EQ(front->view().month(), 7);
    EXPECT_EQ(back->view().month(), 6);
}

TEST_F(CalendarTest, KeepsTheDayItWasOpenedOn) {
    CalendarWindow* w = open();
    ASSERT_NE(w, nullptr);
    clock.fixRealDate(1993, 6, 16);  // past midnight
    term.keys("'+' '-'");
    app.run();
    ui::Palette pal = ui::applicationPalette(app.paletteNumber());
    ui::Point fifteenth = cell(*w, 6, 4);
    EXPECT_EQ(term.attr(fifteenth.x, fifteenth.y), pal[21]);
    ui::Point sixteenth = cell(*w, 9, 4);
    EXPECT_EQ(term.attr(sixteenth.x, sixteenth.y), pal[20]);
}

TEST_F(CalendarTest, MovableAndClosableButFixedInSize) {
    CalendarWindow* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->flags().has(ui::WindowFlag::Move));
    EXPECT_TRUE(w->flags().has(ui::WindowFlag::Close));
    EXPECT_FALSE(w->flags().has(ui::WindowFlag::Zoom));
    EXPECT_FALSE(w->flags().has(ui::WindowFlag::Grow));
    // Dragging the bottom-right corner changes nothing.
    ui::Point corner = w->makeGlobal({21, 9});
    term.drag(corner, {corner.x + 5, corner.y + 3});
    app.run();
    EXPECT_EQ(w->bounds().width(), 22);
    EXPECT_EQ(w->bounds().height(), 10);
}

}  // namespace
}  // namespace vantrel
