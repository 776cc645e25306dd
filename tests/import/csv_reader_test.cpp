// CSV price files as finance sites, brokers and spreadsheets write them, read into records: a
// table of the layouts people have (fixtures of a few lines, written for these tests), then the
// dates, numbers and damaged files one at a time.
#include "import/csv_reader.h"

#include <gtest/gtest.h>

#include "db/dates.h"
#include "db/real6.h"
#include "import/csv_fields.h"

namespace vantrel::test {
namespace {

struct Expected {
    std::string ticker;
    DateParts date;
    double high, low, close;
    std::int32_t volume;
};

struct LayoutCase {
    const char* name;
    std::string text;
    std::string columns;  // TakenColumnsText
    char separator;
    bool decimalComma;
    std::string dateForm;
    std::size_t rows;
    Expected first;  // the first row read
    std::int64_t badNumbers = 0;
};

const LayoutCase kLayouts[] = {
    {"Yahoo Finance with Adj Close and a null row",
     "Date,Open,High,Low,Close,Adj Close,Volume\n"
     "2024-01-02,187.149994,188.440002,183.889999,185.639999,184.290421,82488700\n"
     "2024-01-03,null,null,null,null,null,null\n"
     "2024-01-04,182.149994,183.089996,180.880005,181.910004,180.579849,71983600\n",
     "date=Date, high=High, low=Low, close=Close, volume=Volume",
     ',',
     false,
     "YYYY-MM-DD",
     2,
     {"", {2024, 1, 2}, 188.440002, 183.889999, 185.639999, 82488700},
     1},
    {"Yahoo Finance without Adj Close",
     "Date,Open,High,Low,Close,Volume\r\n2024-01-02,187.15,188.44,183.89,185.64,82488700\r\n",
     "date=Date, high=High, low=Low, close=Close, volume=Volume",
     ',',
     false,
     "YYYY-MM-DD",
     1,
     {"", {2024, 1, 2}, 188.44, 183.89, 185.64, 82488700}},
    {"Stooq CSV download",
     "Date,Open,High,Low,Close,Volume\n2024-01-02,187.15,188.44,183.885,185.64,82488674\n"
     "2024-01-03,184.22,185.88,183.43,184.25,58414460\n",
     "date=Date, high=High, low=Low, close=Close, volume=Volume",
     ',',
     false,
     "YYYY-MM-DD",
     2,
     {"", {2024, 1, 2}, 188.44, 183.885, 185.64, 82488674}},
    {"Stooq bulk ASCII file",
     "<TICKER>,<PER>,<DATE>,<TIME>,<OPEN>,<HIGH>,<LOW>,<CLOSE>,<VOL>,<OPENINT>\n"
     "AAPL.US,D,20240102,000000,187.15,188.44,183.885,185.64,82488674,0\n"
     "AAPL.US,D,20240103,000000,184.22,185.88,183.43,184.25,58414460,0\n",
     "date=<DATE>, ticker=<TICKER>, high=<HIGH>, low=<LOW>, close=<CLOSE>, volume=<VOL>",
     ',',
     false,
     "YYYYMMDD",
     2,
     {"AAPL.US", {2024, 1, 2}, 188.44, 183.885, 185.64, 82488674}},
    {"Google Sheets GOOGLEFINANCE export, dates with a time",
     "Date,Open,High,Low,Close,Volume\n1/2/2024 16:00:00,187.15,188.44,183.89,185.64,82488674\n"
     "1/16/2024 16:00:00,182.16,184.26,180.93,183.63,65603000\n",
     "date=Date, high=High, low=Low, close=Close, volume=Volume",
     ',',
     false,
     "MM/DD/YYYY",
     2,
     {"", {2024, 1, 2}, 188.44, 183.89, 185.64, 82488674}},
    {"Alpha Vantage CSV, newest first",
     "timestamp,open,high,low,close,volume\n2024-01-03,184.22,185.88,183.43,184.25,58414460\n"
     "2024-01-02,187.15,188.44,183.885,185.64,82488674\n",
     "date=timestamp, high=high, low=low, close=close, volume=volume",
     ',',
     false,
     "YYYY-MM-DD",
     2,
     {"", {2024, 1, 3}, 185.88, 183.43, 184.25, 58414460}},
    {"Nasdaq history download with $ prices",
     "Date,Close/Last,Volume,Open,High,Low\n01/03/2024,$184.25,58414460,$184.22,$185.88,$183.43\n"
     "01/02/2024,$185.64,82488674,$187.15,$188.44,$183.885\n"
     "12/29/2023,$192.53,42672150,$193.90,$194.40,$191.725\n",
     "date=Date, high=High, low=Low, close=Close/Last, volume=Volume",
     ',',
     false,
     "MM/DD/YYYY",
     3,
     {"", {2024, 1, 3}, 185.88, 183.43, 184.25, 58414460}},
    {"investing.com, month names and 1.23M volumes",
     "\xEF\xBB\xBF\"Date\",\"Price\",\"Open\",\"High\",\"Low\",\"Vol.\",\"Change %\"\n"
     "\"Jan 03, 2024\",\"184.25\",\"184.22\",\"185.88\",\"183.43\",\"58.41M\",\"-0.75%\"\n"
     "\"Jan 02, 2024\",\"1,185.64\",\"187.15\",\"1,188.44\",\"183.89\",\"45.6K\",\"-3.58%\"\n",
     "date=Date, high=High, low=Low, close=Price, volume=Vol.",
     ',',
     false,
     "Mon DD, YYYY",
     2,
     {"", {2024, 1, 3}, 185.88, 183.43, 184.25, 58410000}},
    {"European semicolon export with decimal commas",
     "Date;Open;High;Low;Close;Volume\n02.01.2024;187,15;1.188,44;183,89;185,64;82.488.674\n"
     "03.01.2024;184,22;185,88;183,43;184,25;58.414.460\n",
     "date=Date, high=High, low=Low, close=Close, volume=Volume",
     ';',
     true,
     "DD.MM.YYYY",
     2,
     {"", {2024, 1, 2}, 1188.44, 183.89, 185.64, 82488674}},
    {"tab-separated, ticker in a Symbol column, close only",
     "Symbol\tDate\tLast\nbhm\t2024-01-02\t12.5\n",
     "date=Date, ticker=Symbol, close=Last",
     '\t',
     false,
     "YYYY-MM-DD",
     1,
     {"BHM", {2024, 1, 2}, 12.5, 12.5, 12.5, 0}},
    {"a Name column of symbols is the ticker",
     "Name,Date,Close\nBHM,2024-01-02,12.5\n",
     "date=Date, ticker=Name, close=Close",
     ',',
     false,
     "YYYY-MM-DD",
     1,
     {"BHM", {2024, 1, 2}, 12.5, 12.5, 12.5, 0}},
    {"a Name column of company names is not",
     "Name,Date,Close\nBig Hill Mining Co.,2024-01-02,12.5\n",
     "date=Date, close=Close",
     ',',
     false,
     "YYYY-MM-DD",
     1,
     {"", {2024, 1, 2}, 12.5, 12.5, 12.5, 0}},
    {"CR line ends, as older Mac programs write",
     "Date,Close\r2024-01-02,12.5\r2024-01-03,13\r",
     "date=Date, close=Close",
     ',',
     false,
     "YYYY-MM-DD",
     2,
     {"", {2024, 1, 2}, 12.5, 12.5, 12.5, 0}},
};

class CsvLayouts : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(CsvLayouts, EachLayoutGivesItsRecords) {
    const LayoutCase& c = GetParam();
    const CsvReading r = ReadCsvText(c.text, DateOrder::DayFirst);
    ASSERT_TRUE(r.layout) << r.error;
    EXPECT_EQ(TakenColumnsText(*r.layout), c.columns);
    EXPECT_EQ(r.layout->separator, c.separator);
    EXPECT_EQ(r.layout->decimalComma, c.decimalComma);
    EXPECT_EQ(r.dateForm, c.dateForm);
    ASSERT_EQ(r.rows.size(), c.rows);
    EXPECT_EQ(r.skipped[static_cast<std::size_t>(SkipReason::BadNumber)], c.badNumbers);
    const CsvRow& row = r.rows.front();
    EXPECT_EQ(row.ticker, c.first.ticker);
    EXPECT_EQ(row.record.DateSerial,
              MakeDateSerial(c.first.date.year, c.first.date.month, c.first.date.day));
    EXPECT_EQ(row.record.DateText, FormatDate(DateOrder::DayFirst, c.first.date.year,
                                              c.first.date.month, c.first.date.day));
    // As the price files store them.
    EXPECT_EQ(row.record.High, roundToReal6(c.first.high));
    EXPECT_EQ(row.record.Low, roundToReal6(c.first.low));
    EXPECT_EQ(row.record.Close, roundToReal6(c.first.close));
    EXPECT_EQ(row.record.Volume, c.first.volume);
}

INSTANTIATE_TEST_SUITE_P(FilesPeopleHave, CsvLayouts, ::testing::ValuesIn(kLayouts),
                         [](const auto& info) { return "Layout" + std::to_string(info.index); });

// Day and month either way round: a part above 12 anywhere in the file decides; a file where
// every date reads both ways takes the database's order.
TEST(CsvDates, TheWholeFileDecidesTheOrderOfDayAndMonth) {
    struct Case {
        std::string dates;
        std::uint16_t dateFormat;
        DateParts first;
        bool fromFile;
    } cases[] = {
        {"03/04/2024\n25/04/2024\n", 1, {2024, 4, 3}, true},   // 25 is a day: day first
        {"03/04/2024\n04/25/2024\n", 0, {2024, 3, 4}, true},   // 25 in second place: month first
        {"03/04/2024\n04/05/2024\n", 0, {2024, 4, 3}, false},  // ambiguous: the database's order
        {"03/04/2024\n04/05/2024\n", 1, {2024, 3, 4}, false},
        {"03.04.2024\n", 0, {2024, 4, 3}, false},
        {"3-4-24\n", 1, {2024, 3, 4}, false},  // two-digit years as the other imports read them
    };
    for (const Case& c : cases) {
        std::string lines;
        for (std::size_t at = 0; at < c.dates.size();) {
            const std::size_t end = c.dates.find('\n', at);
            lines += c.dates.substr(at, end - at) + ",1\n";
            at = end + 1;
        }
        const CsvReading r = ReadCsvText("Date,Close\n" + lines, DateOrderOf(c.dateFormat));
        ASSERT_FALSE(r.rows.empty()) << c.dates;
        EXPECT_EQ(r.rows[0].record.DateSerial,
                  MakeDateSerial(c.first.year, c.first.month, c.first.day))
            << c.dates;
        EXPECT_EQ(r.dateOrderFromFile, c.fromFile) << c.dates;
    }
}

TEST(CsvDates, TheFormsTheseFilesUse) {
    struct Case {
        const char* text;
        std::optional<DateParts> date;
    } cases[] = {
        {"2024-01-02", DateParts{2024, 1, 2}},
        {"2024/1/2", DateParts{2024, 1, 2}},
        {"20240102", DateParts{2024, 1, 2}},
        {"2024-01-02T16:00:00Z", DateParts{2024, 1, 2}},
        {"2024-01-02 16:00:00", DateParts{2024, 1, 2}},
        {"1/2/2024 16:00:00", DateParts{2024, 1, 2}},
        {"Jan 02, 2024", DateParts{2024, 1, 2}},
        {"January 2, 2024", DateParts{2024, 1, 2}},
        {"2 Jan 2024", DateParts{2024, 1, 2}},
        {"02-JAN-24", DateParts{2024, 1, 2}},
        {"15-Oct-2024", DateParts{2024, 10, 15}},
        {"2024-02-30", std::nullopt},
        {"2024-13-01", std::nullopt},
        {"Foo 02, 2024", std::nullopt},
        {"yesterday", std::nullopt},
        {"", std::nullopt},
        {"12345", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto reading = ReadCsvDate(c.text);
        const auto parts = reading ? CsvDateParts(*reading, DateOrder::MonthFirst) : std::nullopt;
        ASSERT_EQ(parts.has_value(), c.date.has_value()) << c.text;
        if (!parts) continue;
        EXPECT_EQ(parts->year, c.date->year) << c.text;
        EXPECT_EQ(parts->month, c.date->month) << c.text;
        EXPECT_EQ(parts->day, c.date->day) << c.text;
    }
}

TEST(CsvNumbers, PricesAndVolumesAsSitesWriteThem) {
    struct Case {
        const char* text;
        bool decimalComma;
        std::optional<double> price;
        std::optional<std::int32_t> volume;  // read as a volume
    } cases[] = {
        {"185.64", false, 185.64, 186},
        {"$1,185.64", false, 1185.64, 1186},
        {"-$1.50", false, -1.5, -2},
        {"1.185,64", true, 1185.64, 1186},
        {"185,64 \xE2\x82\xAC", true, 185.64, 186},
        {"1,2,3", false, std::nullopt, std::nullopt},  // commas that group nothing
        {"12,34", false, std::nullopt, std::nullopt},
        {"null", false, std::nullopt, std::nullopt},
        {"-", false, std::nullopt, std::nullopt},
        {"", false, std::nullopt, std::nullopt},
        {"1.23M", false, 1.23, 1230000},
        {"45.6K", false, 45.6, 45600},
        {"1,5M", true, 1.5, 1500000},
        {"82488674", false, 82488674, 82488674},
        {"3.1B", false, std::nullopt, std::nullopt},  // beyond what a record's volume holds
    };
    for (const Case& c : cases) {
        const auto v = CsvVolume(c.text, c.decimalComma);
        EXPECT_EQ(v, c.volume) << c.text;
        if (std::string_view(c.text).find_first_of("KMB") != std::string_view::npos) continue;
        const auto p = CsvPrice(c.text, c.decimalComma);
        ASSERT_EQ(p.has_value(), c.price.has_value()) << c.text;
        if (p) {
            EXPECT_NEAR(*p, *c.price, 1e-9) << c.text;
        }
    }
}

TEST(CsvFields, QuotedFieldsHoldSeparatorsAndQuotes) {
    EXPECT_EQ(CsvFields("\"a,b\", c ,\"say \"\"hi\"\"\",", ','),
              (std::vector<std::string>{"a,b", "c", "say \"hi\"", ""}));
    EXPECT_EQ(CsvFields("1;2,5;x", ';'), (std::vector<std::string>{"1", "2,5", "x"}));
}

// What cannot be read gives one message and no rows; a damaged line loses only itself.
TEST(CsvDamage, FilesThatCannotBeReadSayWhy) {
    struct Case {
        std::string text;
        std::string error;  // a part of it
    } cases[] = {
        {"", "the file is empty"},
        {"\r\n\r\n", "the file is empty"},
        {"Date,Open,Adj Close\n2024-01-02,1,2\n",
         "the header names the columns Date, Open, Adj Close; it needs a close column"},
        {"Ticker,High,Low\n", "it needs a date column (Date, Timestamp or Data) and a close"},
        {std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe", 18), "it needs a date column"},
        {std::string("\x01\x02\x03,\x04\n", 6), "no header line naming"},
        {std::string(2 << 20, 'x'), "too long to be a header"},
    };
    for (const Case& c : cases) {
        const CsvReading r = ReadCsvText(c.text, DateOrder::DayFirst);
        EXPECT_FALSE(r.layout);
        EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error << " / " << c.error;
        EXPECT_TRUE(r.rows.empty());
    }
    const CsvReading headerOnly = ReadCsvText("Date,Close\n", DateOrder::DayFirst);
    ASSERT_TRUE(headerOnly.layout);
    EXPECT_TRUE(headerOnly.rows.empty());
    EXPECT_EQ(headerOnly.dataLines, 0);
}

TEST(CsvDamage, AOneMegabyteLineIsSkippedAndTheRestKept) {
    const std::string text = "Date,Close\n2024-01-02,1\n2024-01-03," + std::string(1 << 20, '9') +
                             "\n2024-01-04,3\nnot a date,4\n2024-01-05,abc\n";
    const CsvReading r = ReadCsvText(text, DateOrder::DayFirst);
    ASSERT_EQ(r.rows.size(), 2u);
    EXPECT_EQ(r.rows[1].record.Close, 3);
    EXPECT_EQ(r.skipped[static_cast<std::size_t>(SkipReason::LineTooLong)], 1);
    EXPECT_EQ(r.skipped[static_cast<std::size_t>(SkipReason::BadDate)], 1);
    EXPECT_EQ(r.skipped[static_cast<std::size_t>(SkipReason::BadNumber)], 1);
    ASSERT_EQ(r.skippedLines.size(), 3u);
    EXPECT_EQ(r.skippedLines[0].lineNumber, 3);
    EXPECT_LE(r.skippedLines[0].text.size(), 255u);
}

}  // namespace
}  // namespace vantrel::test
