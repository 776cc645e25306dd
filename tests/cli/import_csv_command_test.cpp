// `vantrel import csv`: recognised files from files, folders and standard input, the stock of
// each row, --dry-run, --add-missing, --format, possible splits, and files that cannot be read.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>

#include "cli_fixture.h"
#include "support/file_bytes.h"

namespace vantrel::test {
namespace {

namespace fs = std::filesystem;

std::map<std::string, std::string> folderBytes(const std::string& folder) {
    std::map<std::string, std::string> out;
    for (const auto& e : fs::directory_iterator(folder))
        out[e.path().filename().string()] = readFileBytes(e.path().string());
    return out;
}

class ImportCsvCommand : public CliDatabase {
  protected:
    std::vector<std::string> datesOf(const std::string& ticker) const {
        std::vector<std::string> out;
        for (const PriceRecord& r : readPrices(ticker)) out.push_back(r.DateText);
        return out;
    }
};

// A Yahoo Finance file named after its stock: the name gives the stock, the dates go into
// date order among those on file, and a date already on file is not added again.
TEST_F(ImportCsvCommand, AFileNamedAfterItsStockNeedsNothingMore) {
    const std::string file = dir.write("bhm.csv",
                                       "Date,Open,High,Low,Close,Adj Close,Volume\n"
                                       "1993-06-07,22,23,21.5,22.75,22.1,1000\n"
                                       "1993-06-03,21,22,20.5,21.5,21,900\n"
                                       "1993-06-02,21,22,20,21,20.5,800\n"
                                       "1993-06-08,null,null,null,null,null,null\n");
    const CliRun r = run({"import", "csv", file});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "vantrel: " + file +
                         ": 2 records added, 2 lines skipped (1 bad number, 1 already on file)\n"
                         "vantrel:   BHM: 2 added, 1 already on file\n");
    EXPECT_EQ(datesOf("BHM"), (std::vector<std::string>{"01-06-1993", "02-06-1993", "03-06-1993",
                                                        "04-06-1993", "07-06-1993"}));
    EXPECT_EQ(readPrices("BHM")[4].Close, 22.75);
    EXPECT_EQ(readPrices("BHM")[4].Volume, 1000);
}

// Stooq's bulk file names AAPL.US; BHM.US is BHM, on file. A ticker not on file is skipped
// and named, or added as a stock with --add-missing.
TEST_F(ImportCsvCommand, TickersFromTheColumnAndStocksNotOnFile) {
    const std::string file =
        dir.write("bulk.txt",
                  "<TICKER>,<PER>,<DATE>,<TIME>,<OPEN>,<HIGH>,<LOW>,<CLOSE>,<VOL>,<OPENINT>\n"
                  "BHM.US,D,19930607,000000,22,23,21.5,22.75,1000,0\n"
                  "AAPL.US,D,19930607,000000,1,2,1,1.5,5000,0\n"
                  "../X,D,19930607,000000,1,2,1,1.5,5000,0\n");
    CliRun r = run({"import", "csv", file});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find("1 record added, 2 lines skipped (1 unsafe ticker, 1 stock not on "
                         "file); not on file: AAPL.US"),
              std::string::npos)
        << r.err;
    EXPECT_EQ(readPrices("BHM").size(), 4u);
    EXPECT_FALSE(fs::exists(priceFile("AAPL")));

    r = run({"import", "csv", "--add-missing", file});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find("AAPL: 1 added, 0 already on file; added to the stock list"),
              std::string::npos)
        << r.err;
    const auto index = readIndex();
    EXPECT_TRUE(std::any_of(index.begin(), index.end(), [](const StockEntry& e) {
        return e == StockEntry::padded("AAPL", "AAPL");
    }));
    ASSERT_EQ(readPrices("AAPL").size(), 1u);
    EXPECT_EQ(readPrices("AAPL")[0].Close, 1.5);
}

// A folder gives its .csv and .txt files, each named after its stock; - reads standard input
// (here with a ticker column). One summary line closes the run.
TEST_F(ImportCsvCommand, FoldersAndStandardInputInOneRun) {
    fs::create_directory(dir.path() / "in");
    dir.write("in/FCO.csv", "Date,Close\n1993-06-07,40.5\n");
    dir.write("in/bhm.us.txt", "Date,Close\n1993-06-07,23\n");
    dir.write("in/notes.md", "Date,Close\n1993-06-08,1\n");
    const std::string piped = dir.write("piped", "Symbol;Date;Close\nfco;08.06.1993;41,25\n");
    CliOptions options;
    options.workingDir = start();
    options.stdinFile = piped;
    const CliRun r = RunVantrel({"import", "csv", (dir.path() / "in").string(), "-"}, options);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find("vantrel: standard input: 1 record added\n"), std::string::npos) << r.err;
    EXPECT_TRUE(r.err.ends_with("vantrel: 3 files: 3 records added to 2 stocks\n")) << r.err;
    EXPECT_EQ(datesOf("FCO"), (std::vector<std::string>{"07-06-1993", "08-06-1993"}));
    EXPECT_EQ(readPrices("FCO")[1].Close, 41.25);
    EXPECT_EQ(datesOf("BHM").back(), "07-06-1993");
    // Again: every date is on file, so no stock receives a record.
    options.stdinFile = piped;
    const CliRun again = RunVantrel({"import", "csv", (dir.path() / "in").string(), "-"}, options);
    EXPECT_EQ(again.exitCode, 0) << again.err;
    EXPECT_TRUE(again.err.ends_with("vantrel: 3 files: 0 records added to 0 stocks\n"))
        << again.err;
}

// --stock names the stock of a file without a ticker column, before its name does.
TEST_F(ImportCsvCommand, TheNamedStockComesBeforeTheFilesName) {
    const std::string file = dir.write("BHM.csv", "Date,Close\n1993-06-07,40.5\n");
    const CliRun r = run({"import", "csv", "--stock", "fco", file});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(readPrices("FCO").size(), 1u);
    EXPECT_EQ(readPrices("BHM").size(), 3u);
}

TEST_F(ImportCsvCommand, DryRunShowsWhatWasRecognisedAndWritesNothing) {
    const std::string file =
        dir.write("nasdaq.csv",
                  "Date,Close/Last,Volume,Open,High,Low\n06/07/1993,$22.75,1000,$22,$23,$21.5\n"
                  "06/02/1993,$21,800,$21,$22,$20\n06/13/1993,$24,700,$22,$25,$23\n");
    const auto before = folderBytes(dataDir);
    const CliRun r = run({"import", "csv", "--dry-run", "--stock", "BHM", file});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(folderBytes(dataDir), before);
    EXPECT_EQ(r.out, file +
                         ": comma-separated, decimal point; columns date=Date, high=High, "
                         "low=Low, close=Close/Last, volume=Volume; dates MM/DD/YYYY; stock BHM, "
                         "as chosen\n"
                         "  first records:\n"
                         "    BHM    07-06-1993  high 23  low 21.5  close 22.75  volume 1000\n"
                         "    BHM    02-06-1993  high 22  low 20  close 21  volume 800\n"
                         "    BHM    13-06-1993  high 25  low 23  close 24  volume 700\n"
                         "  last records:\n"
                         "    BHM    07-06-1993  high 23  low 21.5  close 22.75  volume 1000\n"
                         "    BHM    02-06-1993  high 22  low 20  close 21  volume 800\n"
                         "    BHM    13-06-1993  high 25  low 23  close 24  volume 700\n");
    EXPECT_EQ(r.err, "vantrel: " + file +
                         ": 2 records would be added, 1 line would be skipped (1 already on "
                         "file)\nvantrel:   BHM: 2 would be added, 1 already on file\n");
}

// A close a factor of a split away from the day before is named, with the command that fixes
// the older prices; the records are added all the same.
TEST_F(ImportCsvCommand, APossibleSplitIsNamed) {
    const std::string file =
        dir.write("BHM.csv", "Date,Close\n1993-06-07,11.3\n1993-06-08,11.4\n1993-06-09,33.9\n");
    const CliRun r = run({"import", "csv", file});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find("vantrel:   possible split: BHM on 1993-06-07, close 11.3 after 22.5 "
                         "(2 for 1?); if so, vantrel split corrects the prices before it\n"),
              std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find("possible split: BHM on 1993-06-09, close 33.9 after 11.4 (1 for 3?)"),
              std::string::npos)
        << r.err;
    EXPECT_EQ(readPrices("BHM").size(), 6u);
}

// Imports may take a price file past the 32000 records that price entry accepts: the summary
// says so.
TEST_F(ImportCsvCommand, AFilePastThePriceEntryLimitIsNamed) {
    std::vector<PriceRecord> many;
    for (int i = 0; i < 31999; ++i) many.push_back(price("x", 1 + i, 20));
    writePrices("FCO", many);
    const std::string file =
        dir.write("FCO.csv", "Date,Close\n2070-01-01,20\n2070-01-02,20\n2070-01-03,20\n");
    const CliRun r = run({"import", "csv", file});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find("FCO: 3 added, 0 already on file; 32002 records on file, more than the "
                         "32000 that Add Prices takes"),
              std::string::npos)
        << r.err;
}

TEST_F(ImportCsvCommand, SummariesAsRowsForOtherPrograms) {
    const std::string file =
        dir.write("BHM.csv", "Date,Close\n1993-06-07,22\n1993-06-01,20\nx,1\n");
    const CliRun r = run({"import", "csv", "--format", "json", file});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out,
              "[\n"
              "{\"file\":\"" +
                  file +
                  "\",\"ticker\":\"\",\"added\":0,\"already_on_file\":0,"
                  "\"skipped\":1,\"new_stock\":false,\"possible_splits\":\"\",\"error\":\"\"},\n"
                  "{\"file\":\"" +
                  file +
                  "\",\"ticker\":\"BHM\",\"added\":1,"
                  "\"already_on_file\":1,\"skipped\":0,\"new_stock\":false,"
                  "\"possible_splits\":\"\",\"error\":\"\"}\n]\n");
}

// Files that cannot be imported are named with the reason; the others go on; exit code 1.
TEST_F(ImportCsvCommand, FilesThatCannotBeImportedAreNamedAndTheOthersGoOn) {
    const std::string unplaced = dir.write("a.csv", "When,Open,Adj Close\n1993-06-07,1,2\n");
    const std::string nameless = dir.write("b.csv", "Date,Close\n1993-06-07,1\n");
    const std::string empty = dir.write("c.csv", "");
    const std::string good = dir.write("FCO.csv", "Date,Close\n1993-06-07,40\n");
    const CliRun r = run({"import", "csv", unplaced, nameless, empty, good});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find(unplaced + ": not imported: the header names the columns When, Open, "
                                    "Adj Close; it needs a date column (Date, Timestamp or Data) "
                                    "and a close column (Close, Close/Last, Last or Price)\n"),
              std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find(nameless + ": not imported: the file has no ticker column and its name "
                                    "is no stock on file\n"),
              std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find(empty + ": not imported: the file is empty\n"), std::string::npos);
    EXPECT_EQ(readPrices("FCO").size(), 1u);
    EXPECT_EQ(readPrices("BHM").size(), 3u);
    // The dry run's description of the nameless file names no empty stock.
    const CliRun dry = run({"import", "csv", "--dry-run", nameless});
    EXPECT_EQ(dry.exitCode, 1);
    EXPECT_NE(dry.out.find("; no stock\n"), std::string::npos) << dry.out;
}

TEST_F(ImportCsvCommand, AMissingNameOrAWrongOptionChangesNothing) {
    const std::string good = dir.write("FCO.csv", "Date,Close\n1993-06-07,40\n");
    const auto before = folderBytes(dataDir);
    EXPECT_EQ(run({"import", "csv", good, dir.prefix() + "nothing.csv"}).exitCode, 1);
    EXPECT_EQ(run({"import", "csv", "--stock", "NOPE", good}).exitCode, 1);
    EXPECT_EQ(run({"import", "csv", "-", "-"}).exitCode, 2);
    EXPECT_EQ(run({"import", "csv"}).exitCode, 2);
    EXPECT_EQ(run({"import", "compuserve", "--add-missing", good}).exitCode, 2);
    EXPECT_EQ(folderBytes(dataDir), before);
}

// The lock is held by another program for longer than the wait: 75, nothing written.
TEST_F(ImportCsvCommand, ABusyDatabaseIsExitCode75) {
    const std::string good = dir.write("FCO.csv", "Date,Close\n1993-06-07,40\n");
    const int fd = ::open(dataDir.c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    const CliRun r = run({"import", "csv", good}, {{"VANTREL_LOCK_WAIT", "0"}});
    ::close(fd);
    EXPECT_EQ(r.exitCode, 75) << r.err;
    EXPECT_FALSE(fs::exists(priceFile("FCO")));
}

}  // namespace
}  // namespace vantrel::test
