// `vantrel history` and `vantrel advice`: the report texts on stdout, the same as the menu's
// reports give.
#include <gtest/gtest.h>

#include <algorithm>

#include "cli/output_format.h"
#include "cli_fixture.h"
#include "reports/advice_table.h"
#include "reports/history_format.h"
#include "support/file_bytes.h"

namespace vantrel::test {
namespace {

// The command line leaves out the blanks that fill a screen line.
std::string trimmed(const std::string& line) {
    // For a line of blanks only, find_last_not_of gives npos, and npos + 1 wraps to 0, so the
    // result is empty. For "BHM  " it gives 2, and three characters are kept.
    return line.substr(0, line.find_last_not_of(' ') + 1);
}

class ReportCommands : public CliDatabase {};

// The CSV line of a record: ISO date, prices as stored, whole volume.
std::string csvLine(const PriceRecord& r) {
    return IsoDateOfSerial(r.DateSerial) + "," + cli::ShortestPriceText(r.High) + "," +
           cli::ShortestPriceText(r.Low) + "," + cli::ShortestPriceText(r.Close) + "," +
           std::to_string(r.Volume);
}

TEST_F(ReportCommands, HistoryInTheScreenLayoutOrAsCsv) {
    struct Case {
        std::string name;
        std::vector<std::string> arguments;
        std::vector<std::size_t> days;  // indexes into bhmDays
        bool csv;
    };
    const Case cases[] = {
        {"everything", {"history", "BHM"}, {0, 1, 2}, false},
        {"as CSV", {"history", "bhm", "--csv"}, {0, 1, 2}, true},
        {"as CSV by its format's name", {"history", "bhm", "--format", "csv"}, {0, 1, 2}, true},
        {"from an ISO date", {"history", "BHM", "--from", "1993-06-02"}, {1, 2}, false},
        {"to a date in the database's format",
         {"history", "BHM", "--to", "2-6-93", "--csv"},
         {0, 1},
         true},
        {"one day", {"history", "BHM", "--from", "02-06-1993", "--to", "1993-06-02"}, {1}, false},
        {"a range between trading days",
         {"history", "BHM", "--from", "1993-06-03", "--to", "1993-06-03"},
         {},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string expected = c.csv ? "date,high,low,close,volume\n"
                                     : trimmed(historyScreenHeader(HistoryColumns::Stock)) + "\n";
        for (std::size_t i : c.days) {
            expected += (c.csv ? csvLine(bhmDays[i])
                               : trimmed(historyScreenLine(bhmDays[i], HistoryColumns::Stock,
                                                           PriceDigits::Whole))) +
                        "\n";
        }
        const CliRun r = run(c.arguments);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(r.out, expected);
    }
}

TEST_F(ReportCommands, HalfwayPricesRoundAwayFromZero) {
    StartupSettings settings;
    settings.Country = 1;  // prices with decimals
    settings.DataPath = dataDir;
    settings.SortOrder = 'N';
    const auto bytes = settings.encode();
    writeFileBytes(dir.prefix() + "startup.dat", std::string(bytes.begin(), bytes.end()));
    PriceRecord r = day(7, 10.125);
    r.High = 10.375;
    r.Low = 7.0625;
    writePrices("FCO", {r});
    // The machine forms write the stored values whole; the text rounds them as the screen does.
    EXPECT_EQ(run({"history", "FCO", "--csv"}).out,
              "date,high,low,close,volume\n1993-06-07,10.375,7.0625,10.125,100\n");
    EXPECT_EQ(run({"history", "FCO"}).out, trimmed(historyScreenHeader(HistoryColumns::Stock)) +
                                               "\n07-06-1993     10.375      7.063     10.125"
                                               "          100\n");
}

TEST_F(ReportCommands, HistoryOfTheMarketIndexAndItsRefusals) {
    writePrices("######", {day(1, 3100), day(2, 3120)});
    CliRun r = run({"history", "index"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, trimmed(historyScreenHeader(HistoryColumns::MarketIndex)) + "\n" +
                         trimmed(historyScreenLine(day(1, 3100), HistoryColumns::MarketIndex,
                                                   PriceDigits::Whole)) +
                         "\n" +
                         trimmed(historyScreenLine(day(2, 3120), HistoryColumns::MarketIndex,
                                                   PriceDigits::Whole)) +
                         "\n");
    EXPECT_EQ(run({"history", "######", "--csv"}).out,
              "date,value\n1993-06-01,3100\n1993-06-02,3120\n");

    struct Refusal {
        std::vector<std::string> arguments;
        int exitCode;
        std::string errHas;
    };
    const Refusal refusals[] = {
        {{"history", "FCO"}, 1, "There are no prices on file!"},
        {{"history", "XYZ"}, 1, "no stock with the ticker XYZ"},
        {{"history", "a/b"}, 2, "is not a ticker code"},
        {{"history", "BHM", "--from", "1993-06-04", "--to", "1993-06-01"},
         2,
         "the --from date is after the --to date"},
        {{"history", "BHM", "--to", "2999-12-31"}, 2, "--to: the date 2999-12-31 is after today"},
        {{"history", "BHM", "--from", "1993-13-01"}, 2, "--from: \"1993-13-01\" is not a date"},
        {{"history"}, 2, "missing arguments"},
    };
    for (const Refusal& f : refusals) {
        SCOPED_TRACE(f.arguments.back());
        r = run(f.arguments);
        EXPECT_EQ(r.exitCode, f.exitCode);
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find(f.errHas), std::string::npos) << r.err;
    }
}

TEST_F(ReportCommands, AdviceListsEveryStockWithTheMenusAdvice) {
    const AdviceTable table = analyseStocks(dataDir, {readIndex()[1], readIndex()[2]}, {});
    CliRun r = run({"advice"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, std::string(kAdviceListHeader) + "\n" + trimmed(AdviceLine(table[0])) + "\n" +
                         trimmed(AdviceLine(table[1])) + "\n");
    r = run({"advice", "--csv"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out,
              "ticker,name,advice\nBHM,Big Hill Mining Co.,HOLD\nFCO,Flounder Corporation,HOLD\n");
}

}  // namespace
}  // namespace vantrel::test

namespace vantrel::test {
namespace {

// A stock added before tickers were held to letters, digits and . - & keeps its prices, its
// advice and its place on the command line; only a ticker that names a file outside the data
// folder is passed over.
TEST_F(ReportCommands, AStockKeptFromBeforeTheTickerRuleIsStillReadAndNamed) {
    writeIndex({StockEntry::padded("FTSE 100", "######"),
                StockEntry::padded("Big Hill Mining Co.", "BHM"),
                StockEntry::padded("Old Dollar Trust", "A$")});
    std::vector<PriceRecord> days;
    for (int d = 1; d <= 30; ++d) days.push_back(day(d, 20.0 + d % 7));
    writePrices("A$", days);
    const CliRun history = run({"history", "a$", "--format", "csv"});
    EXPECT_EQ(history.exitCode, 0) << history.err;
    EXPECT_EQ(std::count(history.out.begin(), history.out.end(), '\n'), 31);
    const CliRun advice = run({"advice", "--format", "csv"});
    EXPECT_EQ(advice.exitCode, 0) << advice.err;
    EXPECT_EQ(advice.out, run({"advice", "--format", "csv"}).out);
    EXPECT_NE(advice.out.find("A$,Old Dollar Trust,"), std::string::npos) << advice.out;
    // A text that is no ticker and no stock's is still refused as one.
    EXPECT_EQ(run({"history", "B$"}).exitCode, 2);
}

}  // namespace
}  // namespace vantrel::test
