// The analysis over every stock of a data folder (real price files, damaged ones among them),
// the list lines and the printed report's pages.
#include "reports/advice_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "db/price_record.h"
#include "reports/history_format.h"
#include "support/data_folder.h"

namespace vantrel {
namespace {

using namespace test;

// A wave whose newest close breaks out above the line through its last two peaks, on a
// volume well above the average: a firm buy.
std::vector<PriceRecord> breakout(int days) {
    std::vector<PriceRecord> r;
    // The wave swings between 40 and 60 with a period of 40 days, so its peaks lie at i = 10, 50,
    // 90 and so on, all at the same height.
    for (int i = 0; i < days; ++i) {
        PriceRecord p = test::DataFolder::price("01-01-1994", 100 + i,
                                                50.0 + 10.0 * std::sin(i * 2 * M_PI / 40.0));
        p.Volume = 1000;
        r.push_back(p);
    }
    // With level peaks the line stays at 60, well below 80. For 200 days the average volume is
    // (199 * 1000 + 5000) / 200 = 1020, and 5000 is far more than the 1.1 times average that a
    // firm signal needs.
    r.back().Close = 80.0;
    r.back().Volume = 5000;
    return r;
}

class AdviceTableTest : public ::testing::Test, public test::DataFolder {
  protected:
    AdviceTableTest() { std::filesystem::create_directory(dir.path() / "data"); }
};

TEST_F(AdviceTableTest, EveryStockGetsItsAdviceAndDamagedFilesHold) {
    // Makes sure the series itself gives a buy; otherwise the holds below would prove nothing.
    ASSERT_EQ(adviceForRecords(breakout(200)), 'B');
    writePrices("GOOD", breakout(200));
    // The two turning-point passes need 15 records each, so 29 are one too few.
    writePrices("SHORT", breakout(29));
    // 150 whole records of 39 bytes and 7 bytes of another. The breakout day is cut off and the
    // newest whole record closes at about 40.1, inside the wave, which gives hold.
    writeFileBytes(priceFile("CUT"), encodeRecords(breakout(200)).substr(0, 39 * 150 + 7));
    writeFileBytes(priceFile("EMPTY"), "");
    writeFileBytes(priceFile("NOISE"), std::string(39 * 100, '\xFF'));
    // A directory stands where the price file should be.
    std::filesystem::create_directory(priceFile("DIR"));
    // Only the first entry has a sound, complete file. Gone has no file at all and Outside has a
    // path in its ticker; both must still get a row.
    const std::vector<StockEntry> stocks = {
        StockEntry::padded("Good", "GOOD"),   StockEntry::padded("Short", "SHORT"),
        StockEntry::padded("Cut", "CUT"),     StockEntry::padded("Empty", "EMPTY"),
        StockEntry::padded("Noise", "NOISE"), StockEntry::padded("Folder", "DIR"),
        StockEntry::padded("Gone", "GONE"),   StockEntry::padded("Outside", "../GOOD")};
    std::vector<std::size_t> told;
    const AdviceTable table = analyseStocks(data(), stocks, [&](std::size_t i, std::size_t n) {
        EXPECT_EQ(n, stocks.size());
        told.push_back(i);
    });
    // Progress counts from 1 and is told once for each stock, the unreadable ones included.
    EXPECT_EQ(told, (std::vector<std::size_t>{1, 2, 3, 4, 5, 6, 7, 8}));
    ASSERT_EQ(table.size(), stocks.size());
    std::string codes;
    for (const AdviceEntry& row : table) codes += row.Advice;
    // One letter per row in the order of the stocks, so a row that was dropped or moved would
    // show.
    EXPECT_EQ(codes, "BHHHHHHH");
    EXPECT_EQ(table[0].Name, stocks[0].Name);
    EXPECT_EQ(table[0].Ticker, "GOOD  ");
    // The widths are 30 for the name, 5 blanks, 6 for the ticker, 5 blanks and 9 for the advice,
    // 55 in all.
    EXPECT_EQ(AdviceLine(table[0]), "Good" + std::string(26, ' ') + "     GOOD       BUY      ");
    EXPECT_EQ(AdviceLine(table[0]).size(), 55u);
}

TEST_F(AdviceTableTest, ManyFilesAtOnceGiveTheTableOfOneAtATime) {
    std::vector<StockEntry> stocks;
    for (int i = 0; i < 150; ++i) {
        const std::string ticker = "S" + std::to_string(i);
        std::vector<PriceRecord> r = breakout(100 + i);
        r.back().Close = 30.0 + i % 60;  // every kind of advice along the way
        r.back().Volume = i % 2 ? 5000 : 1000;
        // Every seventh stock has no price file, so missing files are mixed in with good ones.
        if (i % 7 != 3) writePrices(ticker, r);
        stocks.push_back(StockEntry::padded("Stock " + std::to_string(i), ticker));
    }
    const AdviceTable one = analyseStocks(data(), stocks, {}, 1);
    std::size_t last = 0;
    const AdviceTable four = analyseStocks(
        data(), stocks,
        [&](std::size_t i, std::size_t) {
            // Even with four at once, progress must come in order and one call at a time: last is
            // changed here without a lock.
            EXPECT_EQ(i, last + 1);
            last = i;
        },
        4);
    EXPECT_EQ(last, stocks.size());
    ASSERT_EQ(one.size(), four.size());
    std::string kinds;
    for (std::size_t i = 0; i < one.size(); ++i) {
        EXPECT_EQ(one[i].Advice, four[i].Advice) << i;
        if (kinds.find(one[i].Advice) == std::string::npos) kinds += one[i].Advice;
    }
    // There are five advice letters; at least four must occur, so that two tables of nothing but
    // holds cannot pass as equal.
    EXPECT_GE(kinds.size(), 4u) << kinds;
}

TEST(AdviceReport, TextsAndPages) {
    // Each text is padded to 9 characters, the length of CONS SELL, which keeps the list lines
    // equally long.
    EXPECT_EQ(AdviceText('H'), "HOLD     ");
    EXPECT_EQ(AdviceText('B'), "BUY      ");
    EXPECT_EQ(AdviceText('S'), "SELL     ");
    EXPECT_EQ(AdviceText('U'), "CONS BUY ");
    EXPECT_EQ(AdviceText('D'), "CONS SELL");
    const std::vector<std::string> header = PrintAdviceHeader(3);
    ASSERT_EQ(header.size(), 7u);
    EXPECT_EQ(header[0], "                   Page 3");
    EXPECT_EQ(header[2], "        Vantrel - Buy/Sell Analysis");
    EXPECT_EQ(header[3], "        =====================================");
    EXPECT_EQ(header[5], "Stock Name                         Ticker  Advice");
    EXPECT_EQ(header[6], "------------------------------     ------  ------------");

    auto tableOf = [](int n) {
        AdviceTable t;
        for (int i = 0; i < n; ++i)
            t.push_back({StockEntry::padded("Stock", "S").Name, "S     ", 'H'});
        return t;
    };
    // 47 stocks: a full page, then a page of only the header.
    const std::vector<std::string> full = printedAdviceReport(tableOf(47));
    // The page ends as soon as its 47th stock is printed, without looking whether another follows,
    // hence the second header.
    ASSERT_EQ(full.size(), 7u + 47 + 1 + 7 + 1);
    EXPECT_EQ(full[7], AdviceLine(tableOf(1)[0]));
    EXPECT_EQ(full[54], "\f");
    EXPECT_EQ(full[55], "                   Page 2");
    EXPECT_EQ(full.back(), "\f");
    // 48 stocks: the second page holds the last one.
    const std::vector<std::string> more = printedAdviceReport(tableOf(48));
    ASSERT_EQ(more.size(), 7u + 47 + 1 + 7 + 1 + 1);
    // The first page takes 7 + 47 + 1 = 55 lines and the second header 7 more, so the 48th stock
    // is at index 62.
    EXPECT_EQ(more[62], AdviceLine(tableOf(1)[0]));
    // No stocks: one header page.
    EXPECT_EQ(printedAdviceReport({}).size(), 8u);
}

}  // namespace
}  // namespace vantrel
