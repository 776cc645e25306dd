// The exit codes as scripts read them (0 done, 1 failed, 2 usage, 3 advice changed, 75 busy),
// and `advice --changed` over a sequence of runs.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <filesystem>

#include "cli_fixture.h"
#include "reports/trend_advice.h"
#include "support/file_bytes.h"

namespace vantrel::test {
namespace {

class ExitCodes : public CliDatabase {};

TEST_F(ExitCodes, EachCodeForWhatItMeans) {
    struct Case {
        std::vector<std::string> arguments;
        int exitCode;
    };
    const Case cases[] = {
        {{"stocks"}, 0},
        {{"history", "BHM", "--format", "json"}, 0},
        {{"history", "XYZ"}, 1},
        {{"history", "FCO"}, 1},
        {{"stocks", "--fast"}, 2},
        {{"history", "BHM", "--format", "xml"}, 2},
        {{"frobnicate"}, 2},
        {{"advice", "--changed"}, 3},
        {{"advice", "--changed"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments[0] + " " + (c.arguments.size() > 1 ? c.arguments[1] : ""));
        EXPECT_EQ(run(c.arguments).exitCode, c.exitCode);
    }
}

TEST_F(ExitCodes, EveryWriterGivesUpWith75WhenTheLockStaysTaken) {
    const std::string quotes = dir.write("quotes.txt", "");
    const std::vector<std::string> writers[] = {
        {"add-price", "BHM", "1993-06-03", "21"},
        {"import", "compuserve", quotes},
        {"advice", "--changed"},
    };
    ForeignHolder holder(dataDir);
    for (const auto& arguments : writers) {
        SCOPED_TRACE(arguments[0]);
        const CliRun r = run(arguments, {{"VANTREL_LOCK_WAIT", "0.2"}});
        EXPECT_EQ(r.exitCode, 75);
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find("The database is busy"), std::string::npos) << r.err;
    }
    EXPECT_FALSE(std::filesystem::exists(dataDir + "advice.mem"));
    EXPECT_EQ(readPrices("BHM").size(), bhmDays.size());
}

// A wave of closes with even volumes, and the day that breaks out above it on a large volume.
std::vector<PriceRecord> wave(int days) {
    std::vector<PriceRecord> r;
    const double first = MakeDateSerial(1993, 1, 1);
    for (int i = 0; i < days; ++i) {
        const CalendarDay d = *DateOfSerial(first + i);
        PriceRecord p = DataFolder::price(
            TwoDigits(d.day) + "-" + TwoDigits(d.month) + "-" + std::to_string(d.year), first + i,
            50.0 + 10.0 * std::sin(i * 2 * M_PI / 40.0));
        p.Volume = 1000;
        r.push_back(p);
    }
    return r;
}

TEST_F(ExitCodes, AdviceChangedTellsNewStocksThenNothingThenTheOneThatChanged) {
    std::vector<PriceRecord> prices = wave(199);
    ASSERT_EQ(adviceForRecords(prices), 'H');
    writePrices("FCO", prices);

    CliRun r = run({"advice", "--changed"});
    EXPECT_EQ(r.exitCode, 3) << r.err;
    EXPECT_EQ(r.out,
              "Stock Name                         Ticker     Advice\n"
              "Big Hill Mining Co.                BHM        HOLD  (new)\n"
              "Flounder Corporation               FCO        HOLD  (new)\n");
    EXPECT_EQ(readFileBytes(dataDir + "advice.mem"),
              "# vantrel advice memory 1\nBHM\tHOLD\nFCO\tHOLD\n");

    r = run({"advice", "--changed"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "") << "nothing for cron to mail";
    r = run({"advice", "--changed", "--format", "json"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "[]\n");

    const std::string breakout = IsoDateOfSerial(prices.back().DateSerial + 1);
    r = run({"add-price", "FCO", breakout, "80", "--volume", "5000"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    ASSERT_EQ(adviceForRecords(readPrices("FCO")), 'B');
    r = run({"advice", "--changed", "--csv"});
    EXPECT_EQ(r.exitCode, 3) << r.err;
    EXPECT_EQ(r.out, "ticker,name,advice,previous\nFCO,Flounder Corporation,BUY,HOLD\n");
    EXPECT_EQ(run({"advice", "--changed"}).exitCode, 0);
    // The plain list neither reads nor changes the memory.
    EXPECT_EQ(run({"advice"}).exitCode, 0);
    EXPECT_EQ(readFileBytes(dataDir + "advice.mem"),
              "# vantrel advice memory 1\nBHM\tHOLD\nFCO\tBUY\n");
}

TEST_F(ExitCodes, ADamagedAdviceMemoryCountsEveryStockAsNew) {
    writeFileBytes(dataDir + "advice.mem", "BHM\tHOLD\nFCO\tHOLD\n");  // no header line
    CliRun r = run({"advice", "--changed", "--format", "tsv"});
    EXPECT_EQ(r.exitCode, 3) << r.err;
    EXPECT_EQ(r.out,
              "ticker\tname\tadvice\tprevious\nBHM\tBig Hill Mining Co.\tHOLD\t\n"
              "FCO\tFlounder Corporation\tHOLD\t\n");
    writeFileBytes(dataDir + "advice.mem", "# vantrel advice memory 1\nBHM\nFCO\tSELL\n\t\n");
    r = run({"advice", "--changed", "--format", "csv"});
    EXPECT_EQ(r.exitCode, 3) << r.err;
    EXPECT_EQ(r.out,
              "ticker,name,advice,previous\nBHM,Big Hill Mining Co.,HOLD,\n"
              "FCO,Flounder Corporation,HOLD,SELL\n");
    // A pipe under its name would never end a read: it is no memory, and as no data file
    // takes the place of one, it is refused; the changes are told again next time.
    std::filesystem::remove(dataDir + "advice.mem");
    ASSERT_EQ(::mkfifo((dataDir + "advice.mem").c_str(), 0600), 0);
    r = run({"advice", "--changed"}, {{"VANTREL_LOCK_WAIT", "1"}});
    EXPECT_EQ(r.exitCode, 1) << r.err;
    EXPECT_NE(r.out.find("(new)"), std::string::npos) << r.out;
    EXPECT_NE(r.err.find("advice.mem could not be written"), std::string::npos) << r.err;
    EXPECT_EQ(std::filesystem::status(dataDir + "advice.mem").type(),
              std::filesystem::file_type::fifo);
}

}  // namespace
}  // namespace vantrel::test
