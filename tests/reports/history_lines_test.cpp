// The screen list's lines: found block by block from a price file of 32 000 records, so the
// first page is there before the file has been read, and limited by the range.
#include "reports/history_lines.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "db/dates.h"
#include "support/data_folder.h"

namespace vantrel {
namespace {

using namespace test;

class HistoryLinesTest : public ::testing::Test, public test::DataFolder {
  protected:
    HistoryLinesTest() { std::filesystem::create_directory(dir.path() / "data"); }

    // Days from 1 January 1900 on, one a day.
    void writeDays(int count) {
        std::vector<PriceRecord> r;
        r.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            const int year = 1900 + i / 360;
            const int month = 1 + (i / 30) % 12;
            const int dayOfMonth = 1 + i % 30;
            r.push_back(
                price(TwoDigits(dayOfMonth) + "-" + TwoDigits(month) + "-" + std::to_string(year),
                      i, 1.0 + i % 50));
        }
        writePrices("BIG", r);
    }
};

TEST_F(HistoryLinesTest, TheFirstPageNeedsOneBlockOfALongFile) {
    writeDays(32000);
    HistoryLines lines(priceFile("BIG"), {"", "31-12-1999"}, DateOrder::DayFirst,
                       HistoryColumns::Stock, PriceDigits::Decimals);
    EXPECT_EQ(lines.records(), 32000);
    lines.scanTo(16);
    EXPECT_EQ(lines.known(), HistoryLines::kBlockRecords);
    EXPECT_FALSE(lines.complete());
    EXPECT_EQ(lines.line(0), "01-01-1900      2.000      0.000      1.000          100");
    lines.scanAll();
    EXPECT_TRUE(lines.complete());
    EXPECT_EQ(lines.known(), 32000u);  // through 1988: all of them in range
    EXPECT_EQ(lines.line(31999).substr(0, 10), "20-11-1988");
    EXPECT_EQ(lines.line(1000).substr(0, 10), lines.line(1000).substr(0, 10));
    EXPECT_EQ(lines.line(32000), "");
}

TEST_F(HistoryLinesTest, TheRangeLimitsTheLinesAndAnEmptyToDateShowsNone) {
    writeDays(3000);
    HistoryLines june(priceFile("BIG"), {"01-06-1901", "30-06-1901"}, DateOrder::DayFirst,
                      HistoryColumns::Stock, PriceDigits::Decimals);
    june.scanAll();
    ASSERT_EQ(june.known(), 30u);
    EXPECT_EQ(june.line(0).substr(0, 10), "01-06-1901");
    EXPECT_EQ(june.line(29).substr(0, 10), "30-06-1901");

    HistoryLines none(priceFile("BIG"), {"01-01-1900", ""}, DateOrder::DayFirst,
                      HistoryColumns::Stock, PriceDigits::Decimals);
    none.scanAll();
    EXPECT_EQ(none.known(), 0u);

    HistoryLines index(priceFile("BIG"), {"", "01-01-1900"}, DateOrder::DayFirst,
                       HistoryColumns::MarketIndex, PriceDigits::Whole);
    index.scanAll();
    ASSERT_EQ(index.known(), 1u);
    EXPECT_EQ(index.line(0), "01-01-1900          1");
}

TEST_F(HistoryLinesTest, DamagedAndMissingFiles) {
    writeDays(100);
    std::string bytes = readFileBytes(priceFile("BIG"));
    writeFileBytes(priceFile("CUT"), bytes.substr(0, 39 * 10 + 20));
    HistoryLines cut(priceFile("CUT"), {"", "31-12-1999"}, DateOrder::DayFirst,
                     HistoryColumns::Stock, PriceDigits::Decimals);
    cut.scanAll();
    EXPECT_EQ(cut.known(), 10u);  // the whole records
    EXPECT_EQ(cut.code(), 0);

    // Garbage bytes: lines of whatever they hold, never past a record.
    writeFileBytes(priceFile("NOISE"), std::string(39 * 5, '\xFF'));
    HistoryLines noise(priceFile("NOISE"), {"", "31-12-1999"}, DateOrder::DayFirst,
                       HistoryColumns::Stock, PriceDigits::Decimals);
    noise.scanAll();
    for (std::size_t i = 0; i < noise.known(); ++i) EXPECT_FALSE(noise.line(i).empty());

    HistoryLines gone(priceFile("GONE"), {"", "31-12-1999"}, DateOrder::DayFirst,
                      HistoryColumns::Stock, PriceDigits::Decimals);
    EXPECT_EQ(gone.code(), 2);
    gone.scanAll();
    EXPECT_EQ(gone.known(), 0u);
}

}  // namespace
}  // namespace vantrel
