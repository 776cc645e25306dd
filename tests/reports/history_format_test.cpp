// The stock history's texts: the number formats of the three outputs with and without whole
// numbers, the lines of a stock and of the market index, the file's lines and name, the
// printed pages, and the in-range test of the screen list.
#include "reports/history_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>

#include "db/real6.h"

namespace vantrel {
namespace {

// Checks how price records become text for the screen, the file and the printer, from single
// numbers up to whole outputs. The number formats come first, then the lines built from them, then
// the file's lines and the printed pages; the date range that picks records for the screen list
// comes last. The functions are called directly on records made here, with no files involved.
// Expected texts are spelled out blank by blank because column positions are part of what is
// checked.
PriceRecord record(std::string date, double high, double low, double close, std::int32_t vol) {
    PriceRecord r;
    r.DateText = std::move(date);
    r.High = high;
    r.Low = low;
    r.Close = close;
    r.Volume = vol;
    return r;
}

const StockEntry kBigHill = StockEntry::padded("Big Hill Mining Co.", "BHM");
const StockEntry kIndex = StockEntry::padded("FTSE 100", "######");

TEST(HistoryFormat, PricesInEachOutput) {
    struct Case {
        double value;
        bool whole;
        std::string screen, file, printer;
    };
    const Case cases[] = {
        {2.5, false, "   2.500", "2.50", "    2.50"},
        {345.67, false, " 345.670", "345.67", "  345.67"},
        {345.67, true, "     345", "345", "  345   "},  // digits keep their column on paper
        {123456.78, false, "123456.7", "123456.7", "123456.7"},  // cut after 8 characters
        {123456.78, true, "  123456", "123456", "123456  "},
        {0.004, false, "   0.004", "0.00", "    0.00"},
        {2.999, true, "       2", "3", "    3   "},  // whole screen digits come from 3 decimals
        {-1.5, false, "  -1.500", "-1.50", "   -1.50"},
        // Halfway values round away from zero in every output, and zero has no minus sign.
        {10.125, false, "  10.125", "10.13", "   10.13"},
        {10.375, false, "  10.375", "10.38", "   10.38"},
        {7.0625, false, "   7.063", "7.06", "    7.06"},
        {-10.125, false, " -10.125", "-10.13", "  -10.13"},
        {-0.001, false, "  -0.001", "0.00", "    0.00"},
        {-0.0002, false, "   0.000", "0.00", "    0.00"},
        {10.125, true, "      10", "10", "   10   "},
    };
    for (const Case& c : cases) {
        const PriceDigits digits = c.whole ? PriceDigits::Whole : PriceDigits::Decimals;
        EXPECT_EQ(screenPrice(c.value, digits), c.screen) << c.value << " " << c.whole;
        EXPECT_EQ(filePrice(c.value, digits), c.file) << c.value << " " << c.whole;
        EXPECT_EQ(printerPrice(c.value, digits), c.printer) << c.value << " " << c.whole;
    }
    EXPECT_EQ(screenVolume(12000), "     12000");
    EXPECT_EQ(fileVolume(12000), "12000");
    EXPECT_EQ(screenVolume(-2147483647 - 1), "-214748364");
    EXPECT_TRUE(WholeNumberPrices(27));
    EXPECT_FALSE(WholeNumberPrices(28));
    EXPECT_EQ(PriceDigitsFor(27), PriceDigits::Whole);
    EXPECT_EQ(PriceDigitsFor(28), PriceDigits::Decimals);
}

// The prices are rounded as printf rounds the exact value: half to even only on a true tie, and
// the near-ties that a decimal text hides (2.675 is stored below it) fall the way the binary
// value lies. Checked against printf itself over ties, signs, sizes and random Real6 prices.
// The texts are printf's digits of the stored value, except that an exact halfway value goes
// away from zero (as printf does with the value one step further out) and zero has no sign.
TEST(HistoryFormat, PricesRoundAsPrintfRoundsTheStoredValueButHalvesAwayFromZero) {
    auto printf = [](const char* format, double v) {
        const int decimals = format[std::strlen(format) - 2] - '0';
        const double halves = std::ldexp(v, decimals + 1);
        if (std::isfinite(halves) && halves == std::trunc(halves) && std::fmod(halves, 2) != 0)
            v = std::nextafter(v, v < 0 ? -INFINITY : INFINITY);
        char text[400];
        std::snprintf(text, sizeof text, format, v);
        std::string out(text);
        const std::size_t minus = out.find('-');
        if (minus != std::string::npos && out.find_first_of("123456789") == std::string::npos) {
            if (format[1] == '.')
                out.erase(minus, 1);  // no width: "0.00"
            else
                out[minus] = ' ';  // right-aligned: "    0.00"
        }
        return out;
    };
    std::vector<double> values = {0,      -0.0,    0.125,  0.375,  2.675,    1.0005,  -0.0005,
                                  -0.001, 0.0625,  1.5,    2.5,    999.9995, 1e-300,  5e-324,
                                  -2.345, 12345.6, 4.5e15, 9.1e15, 1e17,     -7.0625, 1e300};
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> price(0, 100000);
    for (int i = 0; i < 20000; ++i) values.push_back(roundToReal6(price(rng)));
    for (double v : values) {
        EXPECT_EQ(screenPrice(v, PriceDigits::Decimals), printf("%8.3f", v).substr(0, 8)) << v;
        EXPECT_EQ(filePrice(v, PriceDigits::Decimals), printf("%.2f", v).substr(0, 8)) << v;
        EXPECT_EQ(printerPrice(v, PriceDigits::Decimals), printf("%8.2f", v).substr(0, 8)) << v;
    }
}

TEST(HistoryFormat, LinesOfAStockAndOfTheMarketIndex) {
    const PriceRecord r = record("01-06-1993", 2.5, 2.4, 2.45, 12000);
    const std::string screen = historyScreenLine(r, HistoryColumns::Stock, PriceDigits::Decimals);
    EXPECT_EQ(screen, "01-06-1993      2.500      2.400      2.450        12000");
    EXPECT_EQ(screen.size(), 56u);
    EXPECT_EQ(historyFileLine(r, HistoryColumns::Stock, PriceDigits::Decimals),
              "01-06-1993,2.50,2.40,2.45,12000");
    EXPECT_EQ(historyPrinterLine(r, HistoryColumns::Stock, PriceDigits::Decimals),
              "01-06-1993       2.50       2.40       2.45        12000");
    // The market index: date and close only, three blanks on screen, four on paper.
    const PriceRecord i = record("01-06-1993", 0, 0, 2345.6, 0);
    EXPECT_EQ(historyScreenLine(i, HistoryColumns::MarketIndex, PriceDigits::Decimals),
              "01-06-1993   2345.600");
    EXPECT_EQ(historyFileLine(i, HistoryColumns::MarketIndex, PriceDigits::Decimals),
              "01-06-1993,2345.60");
    EXPECT_EQ(historyPrinterLine(i, HistoryColumns::MarketIndex, PriceDigits::Decimals),
              "01-06-1993     2345.60");
    EXPECT_EQ(historyPrinterLine(i, HistoryColumns::MarketIndex, PriceDigits::Whole),
              "01-06-1993     2345   ");
    EXPECT_EQ(historyScreenHeader(HistoryColumns::Stock),
              "Date             High        Low      Close       Volume    ");
    EXPECT_EQ(historyScreenHeader(HistoryColumns::MarketIndex), "Date             Index Value    ");
}

TEST(HistoryFormat, FileNameAndLines) {
    EXPECT_EQ(historyFileName(kBigHill), "BHM.HST");
    EXPECT_EQ(historyFileName(StockEntry::padded("Two Words", "A B")), "AB.HST");
    EXPECT_EQ(historyFileName(kIndex), "MKTINDEX.HST");
    EXPECT_TRUE(isMarketIndex(kIndex));
    EXPECT_FALSE(isMarketIndex(kBigHill));

    const std::vector<std::string> lines = historyFileLines(
        kBigHill, {record("01-06-1993", 2.5, 2.4, 2.45, 12000)}, PriceDigits::Decimals);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "Stock history for: Big Hill Mining Co." + std::string(11, ' '));
    EXPECT_EQ(lines[1], std::string(38, '='));
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(lines[3], "Date,High,Low,Close,Volume");
    EXPECT_EQ(lines[4], "01-06-1993,2.50,2.40,2.45,12000");
    const std::vector<std::string> index =
        historyFileLines(kIndex, {record("01-06-1993", 0, 0, 2345.6, 0)}, PriceDigits::Whole);
    EXPECT_EQ(index[3], "Date,Index Value");
    EXPECT_EQ(index[4], "01-06-1993,2345");
}

std::vector<PriceRecord> days(int n) {
    std::vector<PriceRecord> out;
    // The loop number goes into the volume, so the records can be told apart.
    for (int i = 0; i < n; ++i) out.push_back(record("01-06-1993", 2.5, 2.4, 2.45, i));
    return out;
}

TEST(PrintedHistory, FortyFiveRecordsFillOnePageAndFortySixTwo) {
    // A page: 6 header lines, 45 lines of prices, 3 empty lines, the page line, a form feed.
    const std::vector<std::string> one = printedHistory(kBigHill, days(45), PriceDigits::Decimals);
    ASSERT_EQ(one.size(), 56u);
    EXPECT_EQ(std::vector<std::string>(one.begin(), one.begin() + 6), PrintHistoryHeader(kBigHill));
    EXPECT_EQ(one[6], historyPrinterLine(days(1)[0], HistoryColumns::Stock, PriceDigits::Decimals));
    EXPECT_EQ(one[51], "");
    EXPECT_EQ(one[54], "Page 1 of 1");
    EXPECT_EQ(one[55], "\f");

    const std::vector<std::string> two = printedHistory(kBigHill, days(46), PriceDigits::Decimals);
    ASSERT_EQ(two.size(), 112u);
    EXPECT_EQ(two[54], "Page 1 of 2");
    EXPECT_EQ(std::vector<std::string>(two.begin() + 56, two.begin() + 62),
              PrintHistoryHeader(kBigHill));
    EXPECT_NE(two[62], "");  // the 46th record, then 44 empty lines and the footer
    for (int i = 63; i < 63 + 44 + 3; ++i) EXPECT_EQ(two[static_cast<std::size_t>(i)], "") << i;
    EXPECT_EQ(two[110], "Page 2 of 2");
    EXPECT_EQ(two[111], "\f");

    const std::vector<std::string> header = PrintHistoryHeader(kIndex);
    EXPECT_EQ(header[3], "Date            Index Value");
    EXPECT_EQ(header[4], "----            -----------");
    EXPECT_EQ(PrintHistoryHeader(kBigHill)[3],
              "Date             High        Low      Close       Volume");
    EXPECT_EQ(PrintHistoryHeader(kBigHill)[4],
              "----             ----        ---      -----       ------");
    EXPECT_TRUE(printedHistory(kBigHill, {}, PriceDigits::Decimals).empty());
}

TEST(HistoryRangeTest, BoundsAreInsideAndEmptyBoundsAsStated) {
    const HistoryRange june{"01-06-1993", "30-06-1993"};
    struct Case {
        std::string date;
        bool in;
    };
    const Case cases[] = {{"31-05-1993", false}, {"01-06-1993", true},  {"15-06-1993", true},
                          {"30-06-1993", true},  {"01-07-1993", false}, {"01-06-1992", false},
                          {"garbage!!!", false}};
    for (const Case& c : cases)
        EXPECT_EQ(inHistoryRange(c.date, june, DateOrder::DayFirst), c.in) << c.date;
    // Month first: the same texts read the other way round.
    EXPECT_TRUE(inHistoryRange("06-30-1993", {"06-01-1993", "06-30-1993"}, DateOrder::MonthFirst));
    EXPECT_FALSE(inHistoryRange("07-01-1993", {"06-01-1993", "06-30-1993"}, DateOrder::MonthFirst));
    // No lower bound; no upper bound lets nothing through.
    EXPECT_TRUE(inHistoryRange("01-01-1900", {"", "30-06-1993"}, DateOrder::DayFirst));
    EXPECT_FALSE(inHistoryRange("01-01-1900", {"01-01-1900", ""}, DateOrder::DayFirst));
    EXPECT_EQ(dateKeyOf("05-07-19x4", DateOrder::DayFirst), (DateKey{0, 7, 5}));
    EXPECT_EQ(dateKeyOf("5", DateOrder::DayFirst), (DateKey{0, 0, 5}));
}

// One set of bounds testing texts in turn (as a history does, most in the month of the one
// before) decides each as bounds made for it alone.
TEST(HistoryRangeTest, TextsTestedInTurnAreDecidedAsEachAlone) {
    const char* const texts[] = {"14-06-1993", "15-06-1993",  "16-06-1993", "1x-06-1993",
                                 "16-06-1993", "x6-06-1993",  "30-06-1993", "01-07-1993",
                                 "15-07-1993", "15-06-1993",  "15-06-1994", "15-06-199",
                                 "15-06-1993", "16-06-1993 ", "17-06-1993", "15-06-1992"};
    for (const DateOrder order : {DateOrder::DayFirst, DateOrder::MonthFirst}) {
        const HistoryRange range = order == DateOrder::DayFirst
                                       ? HistoryRange{"15-06-1993", "16-07-1993"}
                                       : HistoryRange{"06-15-1993", "07-16-1993"};
        const HistoryBounds bounds(range, order);
        for (std::string text : texts) {
            // The same texts with day and month the other way round for month first.
            if (order == DateOrder::MonthFirst && text.size() >= 5) {
                std::swap(text[0], text[3]);
                std::swap(text[1], text[4]);
            }
            EXPECT_EQ(bounds.contain(text), inHistoryRange(text, range, order)) << text;
        }
    }
}

}  // namespace
}  // namespace vantrel
