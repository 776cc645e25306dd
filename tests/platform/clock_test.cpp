// Today's date, the run's own day offset, and the fixed date of tests.
#include "platform/clock.h"

#include <gtest/gtest.h>

namespace vantrel::platform {
namespace {

TEST(ClockTest, TodayFollowsTheFixedDateWithItsDayOfWeek) {
    Clock clock = Clock::FixedAt(1994, 3, 5);
    EXPECT_EQ(clock.today(), (CalendarDate{1994, 3, 5, 6}));  // a Saturday
    clock.fixRealDate(2000, 2, 29);
    EXPECT_EQ(clock.today(), (CalendarDate{2000, 2, 29, 2}));
}

TEST(ClockTest, SetTodayKeepsAnOffsetThatMovesWithTheRealDate) {
    Clock clock = Clock::FixedAt(1994, 3, 5);
    ASSERT_TRUE(clock.setToday(1994, 6, 1));
    EXPECT_EQ(clock.today().month, 6);
    EXPECT_EQ(clock.offset(), 88);
    clock.fixRealDate(1994, 3, 6);  // a day passes
    EXPECT_EQ(clock.today(), (CalendarDate{1994, 6, 2, 4}));
    clock.reset();
    EXPECT_EQ(clock.today().month, 3);
}

TEST(ClockTest, DaysThatDoNotExistAreRefused) {
    Clock clock = Clock::FixedAt(1994, 3, 5);
    EXPECT_FALSE(clock.setToday(1993, 4, 31));
    EXPECT_FALSE(clock.setToday(1993, 2, 29));
    EXPECT_FALSE(clock.setToday(1993, 13, 1));
    EXPECT_EQ(clock.offset(), 0);
    EXPECT_TRUE(clock.setToday(1996, 2, 29));
    EXPECT_EQ(clock.today(), (CalendarDate{1996, 2, 29, 4}));
}

// Each run has a clock of its own: a day set in one is no other's today.
TEST(ClockTest, AnOffsetBelongsToItsClockAlone) {
    Clock first = Clock::FixedAt(1994, 3, 5);
    Clock second = Clock::FixedAt(1994, 3, 5);
    ASSERT_TRUE(first.setToday(1995, 1, 1));
    EXPECT_EQ(second.today(), (CalendarDate{1994, 3, 5, 6}));
    EXPECT_EQ(Clock{}.offset(), 0);
}

TEST(ClockTest, RealTodayIsAPlausibleDate) {
    CalendarDate t = Clock{}.today();
    EXPECT_GE(t.year, 2020);
    EXPECT_TRUE(isCalendarDate(t.year, t.month, t.day));
    EXPECT_LE(t.dayOfWeek, 6);
}

}  // namespace
}  // namespace vantrel::platform
