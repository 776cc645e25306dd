// Reading single quote lines: the CompuServe columns and year rule, the user-described fixed and
// comma layouts, dates by place and by separators, and the lines that give no record.
#include "import/quote_line.h"

#include <gtest/gtest.h>

#include <optional>

#include "db/dates.h"
#include "db/real6.h"
#include "import_support.h"

namespace vantrel::test {
namespace {

// Hands single lines of text to ReadCompuServeLine, ReadLayoutLine and ReadFieldDate and compares
// the quote, date or skip reason that comes back. Most tests walk a table in which a row holds the
// input and its expected outcome, and SCOPED_TRACE names the row that failed. Layouts are built as
// text by the layout helper and turned by RulesOf into the rules the readers take. The current
// date is passed in rather than read from the clock, so results do not change with the day. The
// last test covers the layout's stored byte form and the rules derived from it.
platform::CalendarDate day(std::uint16_t y, std::uint16_t m, std::uint16_t d) {
    return {y, m, d, 0};
}

TEST(CompuServeLine, FieldsComeFromTheirColumnsAndTheYearFromToday) {
    struct Case {
        const char* ticker;
        const char* date;
        platform::CalendarDate today;
        std::uint16_t dateFormat;
        const char* dateText;
        double serial;
    };
    const Case cases[] = {
        {"IBM", "12/30", day(1995, 1, 10), 0, "30-12-1994", MakeDateSerial(1994, 12, 30)},
        {"IBM", "1/3", day(1995, 1, 10), 0, "03-01-1995", MakeDateSerial(1995, 1, 3)},
        // A month after today's belongs to the year before: not a date still to come.
        {"IBM", "11/15", day(1995, 1, 10), 0, "15-11-1994", MakeDateSerial(1994, 11, 15)},
        {"IBM", "12/30", day(1995, 3, 1), 0, "30-12-1994", MakeDateSerial(1994, 12, 30)},
        {"IBM", "3/1", day(1995, 3, 1), 0, "01-03-1995", MakeDateSerial(1995, 3, 1)},
        {"IBM", "6/5", day(1995, 7, 1), 1, "06-05-1995", MakeDateSerial(1995, 6, 5)},
        {"IBM", "06/05", day(1995, 7, 1), 0, "05-06-1995", MakeDateSerial(1995, 6, 5)},
        {"IBM", "6/05", day(1995, 7, 1), 0, "05-06-1995", MakeDateSerial(1995, 6, 5)},
        {"IBM", "06/5", day(1995, 7, 1), 0, "05-06-1995", MakeDateSerial(1995, 6, 5)},
        {"  ibm", "6/5", day(1995, 7, 1), 0, "05-06-1995", MakeDateSerial(1995, 6, 5)},
        {"IBM", "6/ 5", day(1995, 7, 1), 0, "05-06-1995", MakeDateSerial(1995, 6, 5)},  // blanks go
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.ticker) + " " + c.date);
        LineReading r =
            ReadCompuServeLine(CompuServeLine(c.ticker, "12000", "13.5", "12.25", "12.75", c.date),
                               c.today, DateOrderOf(c.dateFormat));
        ASSERT_TRUE(r.quote.has_value()) << SkipReasonText(r.reason);
        EXPECT_EQ(r.quote->ticker, "IBM");
        EXPECT_EQ(r.quote->record.DateText, c.dateText);
        EXPECT_EQ(r.quote->record.DateSerial, c.serial);
        EXPECT_EQ(r.quote->record.High, 13.5);
        EXPECT_EQ(r.quote->record.Low, 12.25);
        EXPECT_EQ(r.quote->record.Close, 12.75);
        EXPECT_EQ(r.quote->record.Volume, 12000);
    }
}

TEST(CompuServeLine, LinesWithoutASoundRecordSayWhy) {
    struct Case {
        std::string line;
        SkipReason reason;
    };
    const Case cases[] = {
        {CompuServeLine("", "100", "2", "1", "1.5", "6/5"), SkipReason::NoTicker},
        {CompuServeLine("../x", "100", "2", "1", "1.5", "6/5"), SkipReason::UnsafeTicker},
        {CompuServeLine(".IBM", "100", "2", "1", "1.5", "6/5"), SkipReason::UnsafeTicker},
        {CompuServeLine("A\\B", "100", "2", "1", "1.5", "6/5"), SkipReason::UnsafeTicker},
        {CompuServeLine(std::string("A\0B", 3), "100", "2", "1", "1.5", "6/5"),
         SkipReason::UnsafeTicker},
        {CompuServeLine("IBM", "100", "2", "1", "1.5", "2/30"), SkipReason::BadDate},
        {CompuServeLine("IBM", "100", "2", "1", "1.5", "00/00"), SkipReason::BadDate},
        {CompuServeLine("IBM", "100", "2", "1", "1.5", "13/01"), SkipReason::BadDate},
        {CompuServeLine("IBM", "100", "2", "1", "1.5", ""), SkipReason::BadDate},
        {CompuServeLine("IBM", "100", "2", "1", "", "6/5"), SkipReason::BadNumber},
        {CompuServeLine("IBM", "100", "2", "1", "n/a", "6/5"), SkipReason::BadNumber},
        {CompuServeLine("IBM", "1,000", "2", "1", "1.5", "6/5"), SkipReason::BadNumber},
        {CompuServeLine("IBM", "100", "2", "1", "1e999", "6/5"), SkipReason::BadNumber},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        LineReading r = ReadCompuServeLine(c.line, day(1995, 7, 1), DateOrder::DayFirst);
        EXPECT_FALSE(r.quote.has_value());
        EXPECT_EQ(r.reason, c.reason);
    }
    // An empty high or low is the close and an empty volume 0; an exponent is a number.
    LineReading r = ReadCompuServeLine(CompuServeLine("IBM", "", "", "", "1.5e1", "6/5"),
                                       day(1995, 7, 1), DateOrder::DayFirst);
    ASSERT_TRUE(r.quote.has_value());
    EXPECT_EQ(r.quote->record.Close, 15.0);
    EXPECT_EQ(r.quote->record.High, 15.0);
    EXPECT_EQ(r.quote->record.Low, 15.0);
    EXPECT_EQ(r.quote->record.Volume, 0);
}

// Takes the positions as text, the way a layout stores them, so that tests can also pass empty,
// zero, oversized or non-numeric ones.
UserLayout layout(const char* code, const char* date, const char* ticker, const char* high,
                  const char* low, const char* close, const char* volume, bool comma) {
    UserLayout l;
    l.DateLayout = code;
    l.DatePos = date;
    l.TickerPos = ticker;
    l.HighPos = high;
    l.LowPos = low;
    l.ClosePos = close;
    l.VolumePos = volume;
    l.LayoutFlags = comma ? UserLayout::CommaDelimited : 0;
    return l;
}

// One line, the layout to read it with and the record expected. An empty dateText marks a row that
// must be refused because its ticker is too long.
struct LayoutCase {
    const char* line;
    UserLayout layout;
    const char* ticker;
    const char* dateText;  // DateFormat 0
    double high, low, close;
    std::int32_t volume;
};

TEST(LayoutLine, FixedAndCommaLayoutsGiveTheirRecords) {
    const UserLayout fixedYY = layout("DD/MM/YY", "1", "10", "", "", "17", "", false);
    const UserLayout fixedYYYY = layout("DD/MM/YYYY", "1", "12", "", "", "19", "", false);
    const UserLayout comma = layout("MM/DD/YY", "1", "2", "3", "4", "5", "6", true);
    const UserLayout commaDate3 = layout("MM/DD/YY", "3", "2", "4", "5", "6", "1", true);
    const UserLayout commaTicker0 = layout("MM/DD/YY", "2", "0", "3", "4", "5", "6", true);
    const UserLayout yahoo = layout("YYYY-MM-DD", "2", "1", "4", "5", "6", "8", true);
    const UserLayout stooq = layout("YYYYMMDD", "3", "1", "6", "7", "8", "9", true);
    const LayoutCase cases[] = {
        {"05/06/95 ABC    12.5", fixedYY, "ABC", "05-06-1995", 12.5, 12.5, 12.5, 0},
        {"05/06/1995 ABC    12.5", fixedYYYY, "ABC", "05-06-1995", 12.5, 12.5, 12.5, 0},
        {"05/06/50 ABC    12.5", fixedYY, "ABC", "05-06-2050", 12.5, 12.5, 12.5, 0},
        {"05/06/51 ABC    12.5", fixedYY, "ABC", "05-06-1951", 12.5, 12.5, 12.5, 0},
        {"06/05/95,abc,13,12,12.5,1000", comma, "ABC", "05-06-1995", 13, 12, 12.5, 1000},
        {"1000,abc,06/05/95,13,12,12.5", commaDate3, "ABC", "05-06-1995", 13, 12, 12.5, 1000},
        {"abc,06/05/95,13,12,12.5,1000", commaTicker0, "ABC", "05-06-1995", 13, 12, 12.5, 1000},
        {"06/05/95 , a b c ,13, 12 ,12.5,1 000", comma, "ABC", "05-06-1995", 13, 12, 12.5, 1000},
        {"06/05/95\tabc\t13\t12\t12.5\t1000", comma, "ABC", "05-06-1995", 13, 12, 12.5, 1000},
        {"IBM,2003-02-27,77.5,78.1,76.9,77.2,51.3,6800000", yahoo, "IBM", "27-02-2003", 78.1, 76.9,
         77.2, 6800000},
        {"AAPL.US,D,20030227,000000,77.5,78.1,76.9,77.2,6800000,0", stooq, "AAPL.US", "", 0, 0, 0,
         0},
        {"IBM,D,20030227,000000,77.5,78.1,76.9,77.2,6.8e6,0", stooq, "IBM", "27-02-2003", 78.1,
         76.9, 77.2, 6800000},
        // Spreadsheet exports: fields in quotes, numbers with thousands grouped by commas.
        {"\"IBM\",\"2003-02-27\",\"77.5\",\"78.1\",\"76.9\",\"77.2\",\"51.3\",\"6,800,000\"", yahoo,
         "IBM", "27-02-2003", 78.1, 76.9, 77.2, 6800000},
        {"06/05/95, \"abc\" ,\"1,013.5\",\"1,012\",\"1,012.25\",\"1,234,567\"", comma, "ABC",
         "05-06-1995", 1013.5, 1012, 1012.25, 1234567},
        {"\"1,000\",\"abc\",\"06/05/95\",13,12,12.5", commaDate3, "ABC", "05-06-1995", 13, 12, 12.5,
         1000},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.line);
        LineReading r = ReadLayoutLine(c.line, RulesOf(c.layout), DateOrder::DayFirst);
        if (std::string(c.dateText).empty()) {
            EXPECT_FALSE(r.quote.has_value());
            EXPECT_EQ(r.reason, SkipReason::TickerTooLong);
            continue;
        }
        ASSERT_TRUE(r.quote.has_value()) << SkipReasonText(r.reason);
        EXPECT_EQ(r.quote->ticker, c.ticker);
        EXPECT_EQ(r.quote->record.DateText, c.dateText);
        EXPECT_EQ(r.quote->record.High, roundToReal6(c.high));
        EXPECT_EQ(r.quote->record.Low, roundToReal6(c.low));
        EXPECT_EQ(r.quote->record.Close, roundToReal6(c.close));
        EXPECT_EQ(r.quote->record.Volume, c.volume);
    }
    // Month first: the date text follows the DateFormat, the day number the date.
    LineReading r =
        ReadLayoutLine("06/05/95,abc,13,12,12.5,1000", RulesOf(comma), DateOrder::MonthFirst);
    ASSERT_TRUE(r.quote.has_value());
    EXPECT_EQ(r.quote->record.DateText, "06-05-1995");
    EXPECT_EQ(r.quote->record.DateSerial, MakeDateSerial(1995, 6, 5));
}

TEST(LayoutLine, AnEmptyHighOrLowIsTheCloseAndAnEmptyCloseSkipsTheLine) {
    const UserLayout oneStock = layout("YYYY-MM-DD", "1", "", "3", "4", "5", "6", true);
    const struct {
        const char* line;
        std::optional<double> high, low;  // nothing: skipped as a bad number
    } cases[] = {
        {"2026-01-27,,,,150.2,,", 150.2, 150.2},
        {"2026-01-27,,151,,150.2,,", 151, 150.2},
        {"2026-01-27,,,149,150.2,,", 150.2, 149},
        {"2026-01-27,, , ,150.2,,", 150.2, 150.2},
        {"2026-01-27,,abc,,150.2,,", std::nullopt, std::nullopt},
        {"2026-01-27,,151,149,,,", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const LineReading r = ReadLayoutLine(c.line, RulesOf(oneStock), DateOrder::DayFirst, "BHM");
        if (!c.high) {
            EXPECT_FALSE(r.quote.has_value());
            EXPECT_EQ(r.reason, SkipReason::BadNumber);
            continue;
        }
        ASSERT_TRUE(r.quote.has_value()) << SkipReasonText(r.reason);
        EXPECT_EQ(r.quote->record.High, roundToReal6(*c.high));
        EXPECT_EQ(r.quote->record.Low, roundToReal6(*c.low));
        EXPECT_EQ(r.quote->record.Close, roundToReal6(150.2));
        EXPECT_EQ(r.quote->record.Volume, 0);
    }
}

TEST(LayoutLine, HeadersFootersAndBadFieldsAreSkippedWithTheirReason) {
    const UserLayout yahoo = layout("YYYY-MM-DD", "2", "1", "3", "4", "5", "7", true);
    const UserLayout fixed = layout("DD/MM/YY", "1", "10", "", "", "17", "", false);
    const struct {
        const char* line;
        UserLayout layout;
        SkipReason reason;
    } cases[] = {
        {"Ticker,Date,Open,High,Low,Close,Volume", yahoo, SkipReason::BadDate},
        {",2003-02-27,1,1,1,1,1", yahoo, SkipReason::NoTicker},
        {"", yahoo, SkipReason::NoTicker},
        {"..,2003-02-27,1,1,1,1,1", yahoo, SkipReason::UnsafeTicker},
        {"A/B,2003-02-27,1,1,1,1,1", yahoo, SkipReason::UnsafeTicker},
        {"IBM,2003-02-27,1,1,null,1,1", yahoo, SkipReason::BadNumber},
        {"IBM,2003-02-27,1,1,", yahoo, SkipReason::BadNumber},
        // Commas that group no thousands are no number.
        {"IBM,2003-02-27,1,1,\"12,5\",1,1", yahoo, SkipReason::BadNumber},
        {"IBM,2003-02-27,1,1,\"1,2345\",1,1", yahoo, SkipReason::BadNumber},
        {"IBM,2003-02-27,1,1,\",123\",1,1", yahoo, SkipReason::BadNumber},
        {"IBM,2003-02-27,1,1,\"1234,567\",1,1", yahoo, SkipReason::BadNumber},
        {"31/02/95 ABC    12.5", fixed, SkipReason::BadDate},
        {"00/00/95 ABC    12.5", fixed, SkipReason::BadDate},
        {"ab/cd/ef ABC    12.5", fixed, SkipReason::BadDate},
        {"05/06/95 ABC     12.5", fixed, SkipReason::BadNumber},  // not at its column
        {"Page 2   ABC", fixed, SkipReason::BadDate},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        LineReading r = ReadLayoutLine(c.line, RulesOf(c.layout), DateOrder::DayFirst);
        EXPECT_FALSE(r.quote.has_value());
        EXPECT_EQ(r.reason, c.reason);
    }
    // Positions of 0, 65535 or letters name nothing: no crash, a reason.
    for (const char* pos : {"0", "65535", "abc", "99999"}) {
        SCOPED_TRACE(pos);
        for (bool comma : {false, true}) {
            LineReading r =
                ReadLayoutLine("05/06/95 ABC    12.5",
                               RulesOf(layout("DD/MM/YY", pos, pos, pos, pos, pos, pos, comma)),
                               DateOrder::DayFirst);
            EXPECT_FALSE(r.quote.has_value());
        }
    }
}

// With separators, the parts are taken in the order of the code and may have one digit, so
// 2003-2-7 is 7 February. Without them the digits are cut by place: 27022003 under DDMMYYYY is 27
// February 2003.
TEST(FieldDate, DatesAreReadBySeparatorsInTheCodesOrderOrByPlace) {
    const struct {
        const char* text;
        const char* code;
        int year, month, day;  // year 0: not a date
    } cases[] = {
        {"2/27/2003", "MM/DD/YYYY", 2003, 2, 27},
        {"12/3/2003", "MM/DD/YYYY", 2003, 12, 3},
        {"3/3/03", "MM/DD/YY", 2003, 3, 3},
        {"7.9.2003", "DD.MM.YYYY", 2003, 9, 7},
        {"2003-02-27", "YYYY-MM-DD", 2003, 2, 27},
        {"2003-2-7", "YYYY-MM-DD", 2003, 2, 7},
        {"20030227", "YYYYMMDD", 2003, 2, 27},
        {"27022003", "DDMMYYYY", 2003, 2, 27},
        {"270203", "DDMMYY", 2003, 2, 27},
        {" 2/27/2003 16:00", "MM/DD/YYYY", 2003, 2, 27},
        {"1/1/50", "MM/DD/YY", 2050, 1, 1},
        {"1/1/51", "MM/DD/YY", 1951, 1, 1},
        {"2/29/2004", "MM/DD/YYYY", 2004, 2, 29},
        // Bad: a part too long, month 13, 31 in a 30-day month, 29 February of a common year.
        {"2/127/2003", "MM/DD/YYYY", 0, 0, 0},
        {"13/3/2003", "MM/DD/YYYY", 0, 0, 0},
        {"4/31/2003", "MM/DD/YYYY", 0, 0, 0},
        {"2/29/2003", "MM/DD/YYYY", 0, 0, 0},
        {"2/27/03", "MM/DD/YYYY", 0, 0, 0},
        {"2/27", "MM/DD/YYYY", 0, 0, 0},
        {"2/27/2003/1", "MM/DD/YYYY", 0, 0, 0},
        {"2//2003", "MM/DD/YYYY", 0, 0, 0},
        {"Date", "MM/DD/YYYY", 0, 0, 0},
        {"20031301", "YYYYMMDD", 0, 0, 0},
        {"2/27/2003", "DD/YYYY", 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " " + c.code);
        UserLayout l;
        l.DateLayout = c.code;
        // A date by separators belongs to comma layouts, where the field is cut out first. The
        // positions keep their defaults, since the text passed in is already the date field.
        l.LayoutFlags = UserLayout::CommaDelimited;
        auto d = ReadFieldDate(c.text, RulesOf(l));
        // A year of 0 marks the rows that must give no date; the rest of the loop would read an
        // empty optional.
        if (c.year == 0) {
            EXPECT_FALSE(d.has_value());
            continue;
        }
        ASSERT_TRUE(d.has_value());
        EXPECT_EQ(d->year, c.year);
        EXPECT_EQ(d->month, c.month);
        EXPECT_EQ(d->day, c.day);
    }
}

TEST(LayoutLine, OneStockLayoutsSendEveryLineToTheChosenTicker) {
    const UserLayout l = layout("MM/DD/YYYY", "1", "", "3", "4", "5", "6", true);
    LineReading r = ReadLayoutLine("2/27/2003\t77.5\t78.1\t76.9\t77.2\t6800000", RulesOf(l),
                                   DateOrder::DayFirst, "BHM");
    ASSERT_TRUE(r.quote.has_value()) << SkipReasonText(r.reason);
    EXPECT_EQ(r.quote->ticker, "BHM");
    EXPECT_EQ(r.quote->record.DateText, "27-02-2003");
    EXPECT_EQ(r.quote->record.Close, roundToReal6(77.2));
    EXPECT_EQ(r.quote->record.Volume, 6800000);
    // Without a chosen stock there is no ticker.
    EXPECT_EQ(ReadLayoutLine("2/27/2003,1,1,1,1,1", RulesOf(l), DateOrder::DayFirst).reason,
              SkipReason::NoTicker);
}

TEST(UserLayoutRecord, FiftyOneBytesAtTheirOffsets) {
    // The volume position 99999 fills its five characters but is too large for a 16-bit column
    // number, which lets the checks below tell the stored text from its value.
    UserLayout l = layout("DD/MM/YY", "1", "10", "", "", "17", "99999", true);
    UserLayout::Bytes b = l.encode();
    // Each text is stored as a length byte followed by room for its longest value: 12 characters
    // for the date code, so the next field starts at byte 13, and 5 for a position, so those
    // follow every 6 bytes.
    EXPECT_EQ(b[0], 8);
    EXPECT_EQ(std::string(b.begin() + 1, b.begin() + 9), "DD/MM/YY");
    EXPECT_EQ(b[13], 1);
    EXPECT_EQ(b[14], '1');
    // Byte 19 holds the length of the ticker position, 2 for the text 10. Bytes 25, 37 and 43 do
    // the same for high, close and volume.
    EXPECT_EQ(b[19], 2);
    EXPECT_EQ(b[25], 0);
    EXPECT_EQ(b[37], 2);
    EXPECT_EQ(b[43], 5);
    // The flags are a 16-bit number with the low byte first, so the comma flag shows as 1 followed
    // by 0.
    EXPECT_EQ(b[49], 1);
    EXPECT_EQ(b[50], 0);
    EXPECT_EQ(UserLayout::decode(b), l);
    const LayoutRules r = RulesOf(l);
    // The places of day, month and year come from where their letters start in the date code,
    // counted from 1: in DD/MM/YY that is 1, 4 and 7.
    EXPECT_EQ(r.dayAt, 1);
    EXPECT_EQ(r.monthAt, 4);
    EXPECT_EQ(r.yearAt, 7);
    EXPECT_FALSE(r.fourDigitYear);
    EXPECT_EQ(r.closePos, 17);
    EXPECT_EQ(r.volumePos, 0);  // beyond 65535
    EXPECT_TRUE(r.comma);
    // Whether a field is present depends on its text, not its number: the volume counts as given
    // although its position became 0, while the empty high does not.
    EXPECT_TRUE(r.hasVolume);
    EXPECT_FALSE(r.hasHigh);
}

}  // namespace
}  // namespace vantrel::test
