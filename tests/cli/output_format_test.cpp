// The machine-readable forms: what a spreadsheet, a CSV reader or a JSON parser gets back.
#include "cli/output_format.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "db/dates.h"
#include "db/real6.h"

namespace vantrel::cli {
namespace {

TEST(ShortestPriceText, ReadsBackToTheStoredValue) {
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {21.5, "21.5"}, {10.125, "10.125"},   {0.001, "0.001"}, {7.0625, "7.0625"}, {0, "0"},
        {-0.0, "0"},    {1234567, "1234567"}, {-3.25, "-3.25"}, {19.99, "19.99"},   {0.1, "0.1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ShortestPriceText(roundToReal6(c.value)), c.text);
    }
    // Every stored value of a sweep reads back exactly from its text.
    for (double v = 0.0005; v < 50000; v = v * 1.37 + 0.0131) {
        const double stored = roundToReal6(v);
        const std::string text = ShortestPriceText(stored);
        EXPECT_EQ(roundToReal6(std::stod(text)), stored) << text;
    }
    EXPECT_EQ(ShortestPriceText(std::nan("")), "");
}

// The text is the shortest that reads back: none with fewer decimals does, over random stored
// values of the sizes prices have, typed (three decimals) or not, large and tiny.
TEST(ShortestPriceText, NoShorterTextReadsBack) {
    std::mt19937_64 rng(3);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int i = 0; i < 20000; ++i) {
        const double magnitude = std::pow(10.0, unit(rng) * 16 - 8);  // 1e-8 .. 1e8
        const double raw = i % 3 == 0 ? std::round(magnitude * 1000) / 1000 : magnitude;
        const double stored = roundToReal6(i % 2 ? -raw : raw);
        const std::string text = ShortestPriceText(stored);
        ASSERT_EQ(roundToReal6(std::stod(text)), stored) << text;
        const std::size_t point = text.find('.');
        if (point == std::string::npos || text.find('e') != std::string::npos) continue;
        const int decimals = static_cast<int>(text.size() - point - 1);
        char shorter[400];
        std::snprintf(shorter, sizeof shorter, "%.*f", decimals - 1, stored);
        ASSERT_NE(roundToReal6(std::stod(shorter)), stored) << text << " against " << shorter;
    }
}

TEST(DateOfSerial, IsTheInverseOfTheDayNumber) {
    for (const CalendarDay d :
         {CalendarDay{1980, 1, 1}, CalendarDay{1993, 6, 30}, CalendarDay{2000, 2, 29},
          CalendarDay{2026, 12, 31}, CalendarDay{1899, 12, 31}, CalendarDay{9999, 12, 31}}) {
        EXPECT_EQ(DateOfSerial(MakeDateSerial(d.year, d.month, d.day)), d);
    }
    EXPECT_EQ(IsoDateOfSerial(MakeDateSerial(2024, 1, 2)), "2024-01-02");
    EXPECT_EQ(DateOfSerial(0.5), std::nullopt);
    EXPECT_EQ(DateOfSerial(1e12), std::nullopt);
    EXPECT_EQ(IsoDateOfSerial(std::nan("")), "");
}

std::string written(OutputFormat format) {
    std::ostringstream out;
    {
        RecordWriter writer(out, format,
                            {{"ticker", FieldType::Text},
                             {"date", FieldType::Date},
                             {"close", FieldType::Price},
                             {"volume", FieldType::Integer}});
        const Cell first[] = {Cell::Text("A,\"B\""), Cell::DateSerial(MakeDateSerial(2024, 1, 2)),
                              Cell::Price(roundToReal6(10.125)), Cell::Integer(3400)};
        const Cell second[] = {Cell::Text("T\tX\x1b[2J"), Cell::DateSerial(0.5),
                               Cell::Price(std::nan("")), Cell::Integer(0)};
        writer.write(first);
        writer.write(second);
    }
    return out.str();
}

TEST(RecordWriter, WritesEachFormWithItsHeaderQuotingAndNulls) {
    EXPECT_EQ(written(OutputFormat::Csv),
              "ticker,date,close,volume\n"
              "\"A,\"\"B\"\"\",2024-01-02,10.125,3400\n"
              "T\\x09X\\x1b[2J,,,0\n");
    EXPECT_EQ(written(OutputFormat::Tsv),
              "ticker\tdate\tclose\tvolume\n"
              "A,\"B\"\t2024-01-02\t10.125\t3400\n"
              "T\\x09X\\x1b[2J\t\t\t0\n");
    EXPECT_EQ(written(OutputFormat::Json),
              "[\n"
              "{\"ticker\":\"A,\\\"B\\\"\",\"date\":\"2024-01-02\",\"close\":10.125,"
              "\"volume\":3400},\n"
              "{\"ticker\":\"T\\tX\\u001b[2J\",\"date\":null,\"close\":null,\"volume\":0}\n"
              "]\n");
    std::ostringstream empty;
    { RecordWriter writer(empty, OutputFormat::Json, {{"ticker", FieldType::Text}}); }
    EXPECT_EQ(empty.str(), "[]\n");
}

// The rows of a long table are made in place: numbers at the edges of their digit groups, prices
// with and without decimals, and days in turn across the ends of months and years (the 29th to
// the 31st, leap days, the change of calendars in 1582) come out as the single-value texts.
TEST(RecordWriter, WritesLongTablesAsTheSingleValueTexts) {
    std::ostringstream out;
    std::string expected = "n,price,date\n";
    {
        RecordWriter writer(
            out, OutputFormat::Csv,
            {{"n", FieldType::Integer}, {"price", FieldType::Price}, {"date", FieldType::Date}});
        const std::int64_t numbers[] = {0,      9,         10,        999,        1000,
                                        999999, 1000000,   999999999, 1000000000, -1,
                                        -1000,  INT64_MAX, INT64_MIN};
        const double prices[] = {0.05,  0.5,        1,    999.999,      1000, 1000.5,
                                 -2.25, 123456.125, 1e-5, 123456789.75, 1e15, 7.0625};
        std::size_t row = 0;
        auto write = [&](double serial) {
            const std::int64_t n = numbers[row % std::size(numbers)];
            const double price = roundToReal6(prices[row % std::size(prices)]);
            ++row;
            const Cell cells[] = {Cell::Integer(n), Cell::Price(price), Cell::DateSerial(serial)};
            writer.write(cells);
            expected += std::to_string(n) + "," + ShortestPriceText(price) + "," +
                        IsoDateOfSerial(serial) + "\n";
        };
        for (const auto& [y, m, d] : {std::array<int, 3>{2023, 12, 20},
                                      {2024, 2, 20},
                                      {1900, 2, 20},
                                      {1582, 9, 25},
                                      {2026, 4, 25}}) {
            const double first =
                MakeDateSerial(static_cast<std::uint16_t>(y), static_cast<std::uint16_t>(m),
                               static_cast<std::uint16_t>(d));
            for (double s = first; s < first + 45; ++s) write(s);
            for (double s = first; s < first + 4000; s += 3) write(s);
            write(first + 0.5);  // no day: an empty field
        }
    }
    EXPECT_EQ(out.str(), expected);

    // A row wider than one piece of the writer's room.
    std::ostringstream wide;
    std::vector<Field> fields(100, Field{"n", FieldType::Integer});
    std::vector<Cell> cells;
    std::string wideExpected;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        cells.push_back(Cell::Integer(INT64_MIN + static_cast<std::int64_t>(i)));
        wideExpected +=
            (i > 0 ? "," : "") + std::to_string(INT64_MIN + static_cast<std::int64_t>(i));
    }
    {
        RecordWriter writer(wide, OutputFormat::Csv, fields);
        for (int i = 0; i < 100; ++i) writer.write(cells);
    }
    std::string header;
    for (std::size_t i = 0; i < fields.size(); ++i) header += i > 0 ? ",n" : "n";
    std::string all = header + "\n";
    for (int i = 0; i < 100; ++i) all += wideExpected + "\n";
    EXPECT_EQ(wide.str(), all);
}

// A day's prices written as a row in place read the same as the same five cells, in every form:
// prices of three decimals, of more, of whole parts past a thousand, negative, not numbers,
// volumes of every length, and a date that is no day.
TEST(RecordWriter, ADayRowIsTheRowOfItsCells) {
    const std::vector<Field> fields = {{"date", FieldType::Date},
                                       {"high", FieldType::Price},
                                       {"low", FieldType::Price},
                                       {"close", FieldType::Price},
                                       {"volume", FieldType::Integer}};
    const double prices[] = {0.05,         0.5,   21.125, 999.999,      1000,
                             1000.5,       -2.25, -0.0,   123456.125,   1e-5,
                             123456789.75, 1e15,  7.0625, std::nan(""), INFINITY};
    const std::int32_t volumes[] = {0, 7, 999, 1000, 999999, 1000000, 2147483647, -1, -2147483647};
    for (const OutputFormat format : {OutputFormat::Csv, OutputFormat::Tsv, OutputFormat::Json}) {
        std::ostringstream fast, general;
        {
            RecordWriter dayRows(fast, format, fields);
            RecordWriter cellRows(general, format, fields);
            const double first = MakeDateSerial(2024, 2, 20);
            for (std::size_t i = 0; i < 400; ++i) {
                const double serial = i == 17 ? first + 0.5 : first + static_cast<double>(i);
                const double high = roundToReal6(prices[i % std::size(prices)]);
                const double low = roundToReal6(prices[(i / 3) % std::size(prices)]);
                const double close = roundToReal6(prices[(i * 7) % std::size(prices)]);
                const std::int32_t volume = volumes[i % std::size(volumes)];
                dayRows.writeDayRow(serial, high, low, close, volume);
                const Cell cells[] = {Cell::DateSerial(serial), Cell::Price(high), Cell::Price(low),
                                      Cell::Price(close), Cell::Integer(volume)};
                cellRows.write(cells);
            }
        }
        EXPECT_EQ(fast.str(), general.str());
        EXPECT_NE(fast.str().find("-2.25"), std::string::npos);
    }
}

TEST(RecordWriter, ASummaryIsOneObjectOrOneRow) {
    const Field fields[] = {{"added", FieldType::Integer}, {"dry_run", FieldType::Boolean}};
    const Cell values[] = {Cell::Integer(12), Cell::Boolean(true)};
    std::ostringstream json, csv;
    WriteSummary(json, OutputFormat::Json, fields, values);
    WriteSummary(csv, OutputFormat::Csv, fields, values);
    EXPECT_EQ(json.str(), "{\"added\":12,\"dry_run\":true}\n");
    EXPECT_EQ(csv.str(), "added,dry_run\n12,true\n");
}

TEST(ChosenFormat, ReadsFormatAndTheCsvShortForm) {
    struct Case {
        std::vector<std::string> words;
        OutputFormat format;
        bool error;
    };
    const Case cases[] = {
        {{}, OutputFormat::Text, false},
        {{"--csv"}, OutputFormat::Csv, false},
        {{"--format", "json"}, OutputFormat::Json, false},
        {{"--format=tsv"}, OutputFormat::Tsv, false},
        {{"--format", "csv", "--csv"}, OutputFormat::Csv, false},
        {{"--format", "json", "--csv"}, OutputFormat::Text, true},
        {{"--format", "xml"}, OutputFormat::Text, true},
    };
    const OptionInfo options[] = {FormatOption(), CsvOption()};
    for (const Case& c : cases) {
        const ParsedWords parsed = ParseWords(c.words, options);
        ASSERT_EQ(parsed.error, "");
        const FormatChoice choice = ChosenFormat(parsed.invocation);
        EXPECT_EQ(!choice.error.empty(), c.error) << choice.error;
        if (!c.error) {
            EXPECT_EQ(choice.format, c.format);
        }
    }
}

}  // namespace
}  // namespace vantrel::cli
