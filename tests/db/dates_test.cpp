// Day numbers, date texts and the checking of typed dates.
#include "db/dates.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "db/database.h"
#include "db/session.h"
#include "platform/clock.h"

namespace vantrel {
namespace {

class DatesTest : public ::testing::Test {
  protected:
    Session session;

    void SetUp() override { session.State.Settings.DateFormat = 0; }
    void TearDown() override { session.State.Settings.DateFormat = 0; }
};

// The today of the checks that refuse later dates: Saturday 5 March 1994.
constexpr platform::CalendarDate kToday{1994, 3, 5, 6};

// Day 0 is 31 December 1979 and earlier dates count down below it. 4 and 15 October 1582 are one
// apart, as the calendar change skipped the days between. A day past the month's end runs on: 31
// April 1993 gives 4870, the same as 1 May.
TEST_F(DatesTest, MakeDateSerialGivesTheDayNumbers) {
    struct Case {
        std::uint16_t y, m, d;
        double serial;
    } cases[] = {
        {1979, 12, 31, 0},      {1980, 1, 1, 1},     {1993, 6, 1, 4901},   {1993, 6, 30, 4930},
        {2000, 2, 29, 7365},    {2000, 3, 1, 7366},  {1900, 1, 1, -29218}, {1582, 10, 15, -145078},
        {1582, 10, 4, -145079}, {1993, 4, 31, 4870}, {1993, 5, 1, 4870},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MakeDateSerial(c.y, c.m, c.d), c.serial) << c.y << "-" << c.m << "-" << c.d;
    }
}

// Every day of the years tried reads back as the date it was made from, in both calendars and
// in leap years; ISO text likewise. (October 1582, the month of the change, is left out.)
TEST_F(DatesTest, DateOfSerialAndIsoDatesReadEveryDayBack) {
    for (unsigned year : {1u, 2u, 1581u, 1582u, 1583u, 1600u, 1700u, 1899u, 1900u, 1979u, 1980u,
                          2000u, 2024u, 2100u, 9998u, 9999u}) {
        for (unsigned month = 1; month <= 12; ++month) {
            for (unsigned day = 1; day <= 31; ++day) {
                const auto y = static_cast<std::uint16_t>(year);
                const auto m = static_cast<std::uint16_t>(month);
                const auto d = static_cast<std::uint16_t>(day);
                if (!platform::isCalendarDate(y, m, d)) continue;
                if (year == 1582 && month == 10) continue;
                const double serial = MakeDateSerial(y, m, d);
                ASSERT_EQ(DateOfSerial(serial), (CalendarDay{y, m, d}))
                    << year << "-" << month << "-" << day;
                char iso[16];
                std::snprintf(iso, sizeof iso, "%04u-%02u-%02u", year, month, day);
                ASSERT_EQ(IsoDateOfSerial(serial), iso);
            }
        }
    }
    EXPECT_EQ(DateOfSerial(MakeDateSerial(1, 1, 1) - 1), std::nullopt);
    EXPECT_EQ(DateOfSerial(MakeDateSerial(9999, 12, 31) + 1), std::nullopt);
    EXPECT_EQ(DateOfSerial(100.5), std::nullopt);
    EXPECT_EQ(IsoDateOfSerial(100.5), "");
}

TEST_F(DatesTest, TwoDigitsPadTwoAndFormatDate) {
    EXPECT_EQ(TwoDigits(7), "07");
    EXPECT_EQ(TwoDigits(12), "12");
    EXPECT_EQ(TwoDigits(1993), "1993");
    EXPECT_EQ(TwoDigits(0), "00");

    std::string day = "5", month = "11";
    PadTwo(day, month);
    EXPECT_EQ(day, "05");
    EXPECT_EQ(month, "11");
    std::string empty = "", one = "3";
    PadTwo(empty, one);
    EXPECT_EQ(empty, "");
    EXPECT_EQ(one, "03");

    EXPECT_EQ(FormatDate(DateOrder::DayFirst, 1994, 7, 5), "05-07-1994");
    EXPECT_EQ(FormatDate(DateOrder::MonthFirst, 1994, 7, 5), "07-05-1994");
    EXPECT_EQ(DatePattern(DateOrder::DayFirst), "DD-MM-YYYY");
    EXPECT_EQ(DatePattern(DateOrder::MonthFirst), "MM-DD-YYYY");
    // The setting's word: 1 is month first, and any other value day first, as it always read.
    EXPECT_EQ(DateOrderOf(1), DateOrder::MonthFirst);
    EXPECT_EQ(DateOrderOf(0), DateOrder::DayFirst);
    EXPECT_EQ(DateOrderOf(7), DateOrder::DayFirst);
}

struct ParseCase {
    const char* in;
    // What the text must be after the call, compared for refused dates as well.
    const char* normalised;
    bool valid;
};

void expectParses(const ParseCase& c, bool past) {
    std::string text = c.in;
    std::uint16_t y = 0, m = 0, d = 0;
    const DateOrder order = DateOrder::DayFirst;
    bool ok = past ? ParsePastDate(order, kToday, text, y, m, d) : ParseDate(order, text, y, m, d);
    EXPECT_EQ(ok, c.valid) << "\"" << c.in << "\"";
    EXPECT_EQ(text, c.normalised) << "\"" << c.in << "\"";
}

TEST_F(DatesTest, ParseDateNormalisesAndChecksDayFirst) {
    // A year of 50 becomes 2050 and 51 becomes 1951, while 19 and 20 stay as typed and are
    // refused. The day limits are coarse: 29 February passes even in 1993, and so does 31 April. A
    // refusal can still change the text, as the empty one comes back as 20.
    const ParseCase cases[] = {
        {"1-6-93", "01-06-1993", true},      {"01-06-50", "01-06-2050", true},
        {"01-06-51", "01-06-1951", true},    {"01-06-19", "01-06-19", false},
        {"01-06-20", "01-06-20", false},     {"01/06/1993", "01/06/1993", true},
        {"01.06.1993", "01.06.1993", true},  {"30-02-1993", "30-02-1993", false},
        {"29-02-1993", "29-02-1993", true},  {"31-04-1993", "31-04-1993", true},
        {"01-13-1993", "01-13-1993", false}, {"15-06-1899", "15-06-1899", false},
        {"1a-06-1993", "1a-06-1993", false}, {"-1-06-1993", "-1-06-1993", false},
        {"00-06-1993", "00-06-1993", false}, {"32-01-1993", "32-01-1993", false},
        {"01-00-1993", "01-00-1993", false}, {" 1- 6-1993", " 1- 6-1993", true},
        {"1-6-1993", "01-06-1993", true},    {"", "20", false},
        {"12-25-2030", "12-25-2030", false},
    };
    for (const auto& c : cases) expectParses(c, false);
}

TEST_F(DatesTest, ParseDateReadsMonthFirstWithDateFormat1) {
    std::string text = "1-6-93";
    std::uint16_t y = 0, m = 0, d = 0;
    ASSERT_TRUE(ParseDate(DateOrder::MonthFirst, text, y, m, d));
    EXPECT_EQ(text, "01-06-1993");
    EXPECT_EQ((std::array<int, 3>{y, m, d}), (std::array<int, 3>{1993, 1, 6}));

    text = "1-6-93";
    ASSERT_TRUE(ParseDate(DateOrder::DayFirst, text, y, m, d));
    EXPECT_EQ((std::array<int, 3>{y, m, d}), (std::array<int, 3>{1993, 6, 1}));
}

// Today itself still passes. 31-12-1993 passes on its earlier year despite the larger month and
// day, and 01-04-1994 fails on its month despite the smaller day. 01-06-50 is expanded to 2050
// before it is refused.
TEST_F(DatesTest, ParsePastDateRefusesDatesAfterToday) {
    // Today is 5 March 1994.
    const ParseCase cases[] = {
        {"01-06-50", "01-06-2050", false},   {"05-03-1994", "05-03-1994", true},
        {"06-03-1994", "06-03-1994", false}, {"28-02-1994", "28-02-1994", true},
        {"01-04-1994", "01-04-1994", false}, {"31-12-1993", "31-12-1993", true},
        {"01-01-1995", "01-01-1995", false}, {"1-6-93", "01-06-1993", true},
    };
    for (const auto& c : cases) expectParses(c, true);
}

TEST_F(DatesTest, ParsePastDateFollowsTheProgramsOwnToday) {
    std::string text = "01-06-1994";
    std::uint16_t y, m, d;
    session.Clock = platform::Clock::FixedAt(1994, 3, 5);
    EXPECT_FALSE(ParsePastDate(DateOrder::DayFirst, session.Clock.today(), text, y, m, d));
    ASSERT_TRUE(session.Clock.setToday(1994, 6, 1));
    EXPECT_TRUE(ParsePastDate(DateOrder::DayFirst, session.Clock.today(), text, y, m, d));
}

TEST_F(DatesTest, ParsePastDateExactWantsTheFullFormAndChangesNothing) {
    std::uint16_t y = 0, m = 0, d = 0;
    const DateOrder order = DateOrder::DayFirst;
    EXPECT_FALSE(ParsePastDateExact(order, kToday, "1-6-1993", y, m, d));
    std::string loose = "1-6-1993";
    EXPECT_TRUE(ParsePastDate(order, kToday, loose, y, m, d));
    EXPECT_TRUE(ParsePastDateExact(order, kToday, "01-06-1993", y, m, d));
    EXPECT_EQ((std::array<int, 3>{y, m, d}), (std::array<int, 3>{1993, 6, 1}));
    EXPECT_FALSE(ParsePastDateExact(order, kToday, "01-06-93", y, m, d));
    EXPECT_FALSE(ParsePastDateExact(order, kToday, "06-03-1994", y, m, d));
}

}  // namespace
}  // namespace vantrel
