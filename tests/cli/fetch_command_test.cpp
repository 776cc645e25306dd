// `vantrel fetch`: the sources file's commands, which here cat local files, fail, hang and
// print junk; each stock is reported and the others go on. Nothing leaves the machine.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "cli_fixture.h"
#include "support/file_bytes.h"

namespace vantrel::test {
namespace {

namespace fs = std::filesystem;

class FetchCommand : public CliDatabase {
  protected:
    FetchCommand() {
        ::chmod(dir.path().c_str(), 0700);
        ::chmod(dataDir.c_str(), 0700);
        dir.write("bhm.csv", "Date,High,Low,Close,Volume\n1993-06-07,23,22,22.5,1000\n");
    }
    void sources(const std::string& text) const {
        writeFileBytes(dataDir + "sources", text);
        ::chmod((dataDir + "sources").c_str(), 0600);
    }
    std::string at(const std::string& name) const { return dir.prefix() + name; }
};

// {from} is the day after the stock's last price; the output of cat is the stock's CSV file.
TEST_F(FetchCommand, ACommandThatCatsAFileImportsItForItsStock) {
    sources("# the stocks\nBHM echo {from} > " + at("from") + "; cat " + at("bhm.csv") +
            "\n* echo {from} > " + at("from-{ticker}") +
            "; printf 'Date,Close\\n1993-06-07,40\\n'\n");
    const CliRun r = run({"fetch"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(readFileBytes(at("from")), "1993-06-05\n");
    EXPECT_EQ(readFileBytes(at("from-FCO")), "1980-01-01\n");
    ASSERT_EQ(readPrices("BHM").size(), 4u);
    EXPECT_EQ(readPrices("BHM")[3].Close, 22.5);
    ASSERT_EQ(readPrices("FCO").size(), 1u);
    EXPECT_NE(r.err.find("vantrel: BHM (sources line 2): 1 record added\n"), std::string::npos)
        << r.err;
}

// A failing, hanging or junk-printing command is reported with how it ended and the first line
// of its errors; the other stocks go on, and the exit code says that one failed.
TEST_F(FetchCommand, FailuresAreReportedPerStockAndTheOthersGoOn) {
    struct Case {
        std::string command;
        std::string report;
    } cases[] = {
        {"echo 'curl: (6) Could not resolve host' >&2; exit 6",
         "FCO (sources line 2): not imported: the command ended with exit status 6: curl: (6) "
         "Could not "
         "resolve host\n"},
        {"sleep 30", "FCO (sources line 2): not imported: the command timed out after 0.5 s\n"},
        {"echo '<html><body>Too many requests</body></html>'",
         "FCO (sources line 2): not imported: the command printed no CSV prices (the header "
         "names the columns <html><body>Too many requests</body></html>; it needs a date "
         "column"},
        {"head -c 300 /dev/zero", "FCO (sources line 2): not imported: the command printed no CSV"},
    };
    for (const Case& c : cases) {
        writePrices("BHM", bhmDays);
        sources("BHM cat " + at("bhm.csv") + "\nFCO " + c.command + "\n");
        const CliRun r = run({"fetch", "fco", "BHM"}, {{"VANTREL_FETCH_TIMEOUT", "0.5"}});
        EXPECT_EQ(r.exitCode, 1) << c.command;
        EXPECT_NE(r.err.find("vantrel: " + c.report), std::string::npos) << r.err;
        EXPECT_EQ(readPrices("BHM").size(), 4u) << c.command;
        EXPECT_FALSE(fs::exists(priceFile("FCO")));
    }
}

// The writers' lock is free while a command runs (another program may write meanwhile); it is
// taken only for the records. A dry run runs the commands and writes nothing.
TEST_F(FetchCommand, TheLockIsFreeWhileTheCommandRuns) {
    sources("* flock -n " + dataDir + " true && printf 'Date,Close\\n1993-06-07,40\\n'\n");
    CliRun r = run({"fetch", "FCO", "--dry-run"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find("FCO: 1 would be added"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(priceFile("FCO")));
    r = run({"fetch", "FCO"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(readPrices("FCO").size(), 1u);
}

// Ticker codes reach the command as values, never as shell text.
TEST_F(FetchCommand, ATickerCannotChangeTheCommand) {
    writeIndex({StockEntry::padded("FTSE 100", "######"), StockEntry::padded("Odd", "'\"$(x)")});
    sources("* printf '%s|%s|%s' {ticker} \"{ticker}\" '{ticker}' > " + at("seen") +
            "; printf 'Date,Close\\n1993-06-07,1\\n'\n");
    const CliRun r = run({"fetch"});
    EXPECT_EQ(readFileBytes(at("seen")), "'\"$(x)|'\"$(x)|'\"$(x)") << r.err;
}

TEST_F(FetchCommand, ASourcesFileOthersMayWriteIsNotRun) {
    sources("* touch " + at("ran") + "\n");
    ::chmod((dataDir + "sources").c_str(), 0666);
    const CliRun r = run({"fetch"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, "vantrel: the commands of " + dataDir + "sources are not run: " + dataDir +
                         "sources may be written by others than its owner (fix: chmod go-w " +
                         dataDir + "sources)\n");
    EXPECT_FALSE(fs::exists(at("ran")));
}

TEST_F(FetchCommand, NoSourcesFileOrNoLineForANamedStock) {
    CliRun r = run({"fetch"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("there is no " + dataDir + "sources"), std::string::npos) << r.err;
    sources("BHM cat " + at("bhm.csv") + "\n");
    r = run({"fetch", "FCO"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, "vantrel: FCO: not imported: no line of the sources file matches it\n");
    EXPECT_EQ(run({"fetch", "NOPE"}).exitCode, 1);
}

}  // namespace
}  // namespace vantrel::test
