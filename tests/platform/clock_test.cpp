// Today's date, the program's own day offset, and the fixed date of tests.
#include "platform/clock.h"

#include <gtest/gtest.h>

namespace vantrel::platform {
namespace {

// Checks today's date against a real date that the tests choose, so the expected days do not
// depend on when they run. The fixed date and the day offset both outlast a test, so the fixture
// clears them after each one.
class ClockTest : public ::testing::Test {
  protected:
    void TearDown() override {
        clearFixedToday();
        resetDayOffset();
    }
};

TEST_F(ClockTest, TodayFollowsTheFixedDateWithItsDayOfWeek) {
    fixRealToday(1994, 3, 5);
    EXPECT_EQ(today(), (CalendarDate{1994, 3, 5, 6}));  // a Saturday
    fixRealToday(2000, 2, 29);
    EXPECT_EQ(today(), (CalendarDate{2000, 2, 29, 2}));
}

TEST_F(ClockTest, SetTodayKeepsAnOffsetThatMovesWithTheRealDate) {
    fixRealToday(1994, 3, 5);
    ASSERT_TRUE(setToday(1994, 6, 1));
    EXPECT_EQ(today().month, 6);
    // From 5 March to 1 June: 26 days to the end of March, 30 of April, 31 of May and 1 more make
    // 88.
    EXPECT_EQ(dayOffset(), 88);
    fixRealToday(1994, 3, 6);  // a day passes
    // The offset and not the chosen date is kept, so 6 March plus 88 days is 2 June, a Thursday,
    // with Sunday counted as 0.
    EXPECT_EQ(today(), (CalendarDate{1994, 6, 2, 4}));
    resetDayOffset();
    EXPECT_EQ(today().month, 3);
}

TEST_F(ClockTest, DaysThatDoNotExistAreRefused) {
    fixRealToday(1994, 3, 5);
    EXPECT_FALSE(setToday(1993, 4, 31));
    // 1993 is no leap year, while 1996 below is one.
    EXPECT_FALSE(setToday(1993, 2, 29));
    EXPECT_FALSE(setToday(1993, 13, 1));
    EXPECT_TRUE(setToday(1996, 2, 29));
    EXPECT_EQ(today(), (CalendarDate{1996, 2, 29, 4}));
}

TEST_F(ClockTest, RealTodayIsAPlausibleDate) {
    CalendarDate t = today();
    EXPECT_GE(t.year, 2020);
    EXPECT_TRUE(isCalendarDate(t.year, t.month, t.day));
    EXPECT_LE(t.dayOfWeek, 6);
}

}  // namespace
}  // namespace vantrel::platform
