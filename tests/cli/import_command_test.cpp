// `vantrel import`: quote files in, records out; --dry-run and every refusal write nothing.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "cli_fixture.h"
#include "db/user_layout.h"
#include "import/import_support.h"
#include "support/file_bytes.h"

namespace vantrel::test {
namespace {

namespace fs = std::filesystem;

// Every file of the data folder with its bytes.
std::map<std::string, std::string> folderBytes(const std::string& folder) {
    // Keyed by file name, so two snapshots compare equal whatever order the folder is listed in. A
    // file added, removed or changed makes them differ.
    std::map<std::string, std::string> out;
    for (const auto& e : fs::directory_iterator(folder)) {
        out[e.path().filename().string()] = readFileBytes(e.path().string());
    }
    return out;
}

class ImportCommand : public CliDatabase {
  protected:
    ImportCommand() {
        writeTickerDateLayout();
        quotes = dir.write("quotes.csv",
                           "Ticker,Date,High,Low,Close,Volume\n"
                           "BHM,1993-06-07,23,22,22.5,1000\n"
                           "FCO,1993-06-07,41,40,40.5,2000\n"
                           "BHM,1993-06-01,1,1,1,1\n"
                           "XYZ,1993-06-07,5,4,4.5,10\n");
    }
    std::string quotes;
};

TEST_F(ImportCommand, ALayoutFileAddsItsRecordsAndSummarisesOnStderr) {
    const CliRun r = run({"import", "layout", quotes});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "vantrel: " + quotes +
                         ": 3 records added, 2 lines skipped (1 bad date, 1 already on file); "
                         "not in the stock list: XYZ (1 line)\n");
    ASSERT_EQ(readPrices("BHM").size(), 4u);
    EXPECT_EQ(readPrices("BHM")[3].DateText, "07-06-1993");
    ASSERT_EQ(readPrices("FCO").size(), 1u);
    EXPECT_EQ(readPrices("FCO")[0].Close, 40.5);
}

TEST_F(ImportCommand, AFileErrorIsOneLineNamingTheFileAndWhatWasAdded) {
    // A folder stands where FCO's price file would be: the import stops at FCO's line.
    fs::create_directory(dataDir + "FCO.pce");
    const CliRun r = run({"import", "layout", quotes});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.starts_with("vantrel: *** I/O Error #")) << r.err;
    EXPECT_TRUE(r.err.ends_with(" " + dataDir + "FCO.pce 1 record was added before it.\n"))
        << r.err;
    EXPECT_EQ(readPrices("BHM").size(), 4u);
}

TEST_F(ImportCommand, DryRunCountsTheSameAndWritesNothing) {
    const auto before = folderBytes(dataDir);
    const CliRun r = run({"import", "layout", "--dry-run", quotes});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, "vantrel: " + quotes +
                         ": 3 records would be added, 2 lines would be skipped (1 bad date, 1 "
                         "already on file); not in the stock list: XYZ (1 line)\n");
    EXPECT_EQ(folderBytes(dataDir), before);
}

TEST_F(ImportCommand, ADryRunOverSeveralFilesCountsAsTheRealRunDoes) {
    // The second file repeats a date of the first and adds one of its own.
    const std::string second = dir.write("second.csv",
                                         "BHM,1993-06-07,23,22,22.5,1000\n"
                                         "BHM,1993-06-08,24,23,23.5,1000\n"
                                         "XYZ,1993-06-07,5,4,4.5,10\n");
    const auto before = folderBytes(dataDir);
    const CliRun dry = run({"import", "layout", "--dry-run", quotes, second});
    EXPECT_EQ(dry.exitCode, 0) << dry.err;
    EXPECT_EQ(folderBytes(dataDir), before);
    const CliRun real = run({"import", "layout", quotes, second});
    EXPECT_EQ(real.exitCode, 0) << real.err;
    auto asDry = [](std::string text) {
        for (const auto& [from, to] :
             {std::pair<std::string, std::string>{" added", " would be added"},
              {" skipped", " would be skipped"}}) {
            for (std::size_t at = text.find(from); at != std::string::npos;
                 at = text.find(from, at + to.size()))
                text.replace(at, from.size(), to);
        }
        return text;
    };
    EXPECT_EQ(dry.err, asDry(real.err));
    EXPECT_NE(real.err.find(second + ": 1 record added, 2 lines skipped (2 already on file)"),
              std::string::npos)
        << real.err;
}

TEST_F(ImportCommand, EveryTickerNotInTheStockListIsNamedWithItsLines) {
    std::string lines;
    for (int i = 1; i <= 40; ++i) {
        for (int day = 1; day <= (i == 7 ? 2 : 1); ++day)
            lines += "N" + std::to_string(i) + ",1993-06-0" + std::to_string(day) + ",1,1,1,1\n";
    }
    const CliRun r = run({"import", "layout", dir.write("new.csv", lines)});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    for (int i = 1; i <= 40; ++i) {
        const std::string named = " N" + std::to_string(i) + (i == 7 ? " (2 lines)" : " (1 line)");
        EXPECT_NE(r.err.find(named), std::string::npos) << named;
    }
}

TEST_F(ImportCommand, TextFromFilesIsShownWithItsControlCharactersEscaped) {
    // A damaged index with an escape sequence in a name and a ticker made of one; and an import
    // file with hostile tickers, which are skipped and name no file.
    writeIndex({StockEntry::padded("FTSE 100", "######"),
                StockEntry::padded("Big\x1b[2J Hill", "BHM"),
                StockEntry::padded("Bell\a", "\x1b[2J")});
    const std::string hostile = dir.write("hostile.csv",
                                          "\x1b[2J,1993-06-07,1,1,1,1\n"
                                          "-RF,1993-06-07,1,1,1,1\n"
                                          "A*,1993-06-07,1,1,1,1\n");
    const CliRun imported = run({"import", "layout", hostile});
    EXPECT_EQ(imported.exitCode, 0) << imported.err;
    EXPECT_NE(imported.err.find("3 lines skipped (3 unsafe ticker)"), std::string::npos)
        << imported.err;
    EXPECT_FALSE(fs::exists(dataDir + "-RF.pce"));
    EXPECT_FALSE(fs::exists(dataDir + "\x1b[2J.pce"));
    for (const std::vector<std::string>& command :
         {std::vector<std::string>{"stocks"}, {"advice"}, {"advice", "--csv"}}) {
        const CliRun r = run(command);
        SCOPED_TRACE(command.back());
        EXPECT_EQ(r.out.find('\x1b'), std::string::npos) << r.out;
        EXPECT_EQ(r.out.find('\a'), std::string::npos) << r.out;
        EXPECT_NE(r.out.find("Big\\x1b[2J Hill"), std::string::npos) << r.out;
        EXPECT_NE(r.out.find("Bell\\x07"), std::string::npos) << r.out;
    }
    // A ticker typed on the command line follows the same rule.
    const CliRun refused = run({"history", "\x1b[2J"});
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_EQ(refused.err.find('\x1b'), std::string::npos) << refused.err;
    EXPECT_NE(refused.err.find("\\x1b[2J\" is not a ticker code"), std::string::npos)
        << refused.err;
}

TEST_F(ImportCommand, CompuServeQuotesFromCronWithNoTerminalAndNoSettings) {
    const std::string file =
        dir.write("quotes.txt",
                  "CompuServe quotes\r\n Ticker  Volume    High      Low       Close\r\n-----\r\n" +
                      CompuServeLine("BHM", "1200", "23", "22", "22.5", "1/4") + "\r\n" +
                      CompuServeLine("FCO", "800", "41", "40", "40.5", "1/4") + "\r\n");
    // As cron runs it: another folder, nothing in the environment.
    const CliRun r = RunVantrel(
        {"-C", start(), "import", "compuserve", file},
        {.workingDir = "/", .environment = {{"PATH", std::nullopt}, {"HOME", std::nullopt}}});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find(": 2 records added, 0 lines skipped"), std::string::npos) << r.err;
    EXPECT_EQ(readPrices("BHM").size(), 4u);
    EXPECT_EQ(readPrices("FCO").size(), 1u);
}

TEST_F(ImportCommand, WhileAnotherProgramChangesTheDatabaseItWaitsThenRefusesWritingNothing) {
    const auto before = folderBytes(dataDir);
    const int other = ::open(dataDir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
    const CliRun busy = run({"import", "layout", quotes}, {{"VANTREL_LOCK_WAIT", "0.2"}});
    EXPECT_EQ(busy.exitCode, 75);
    EXPECT_NE(busy.err.find("The database is busy"), std::string::npos) << busy.err;
    EXPECT_EQ(folderBytes(dataDir), before);
    // A dry run writes nothing and so needs no lock.
    EXPECT_EQ(run({"import", "layout", "--dry-run", quotes}).exitCode, 0);
    ::close(other);
    EXPECT_EQ(run({"import", "layout", quotes}).exitCode, 0);
    EXPECT_EQ(readPrices("BHM").size(), 4u);
}

TEST_F(ImportCommand, RefusalsChangeNothing) {
    struct Case {
        std::vector<std::string> arguments;
        int exitCode;
        std::string errHas;
    };
    const Case cases[] = {
        {{"import", "layout"}, 2, "missing arguments"},
        {{"import", "yahoo", "x.csv"}, 2, "unknown import yahoo"},
        {{"import", "compuserve", "x", "--stock", "BHM"}, 2, "--stock is for a layout import"},
        // The saved layout reads the ticker from each line: the stock named would be ignored.
        {{"import", "layout", "quotes.csv", "--stock", "BHM"},
         2,
         "--stock is for a layout without a ticker column"},
        {{"import", "layout", "quotes.csv", "missing.csv"},
         1,
         "Unable to open file! (missing.csv is not there"},
        {{"import", "layout", "DATA"}, 1, "Unable to open file!"},
    };
    const auto before = folderBytes(dataDir);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.back());
        const CliRun r = run(c.arguments);
        EXPECT_EQ(r.exitCode, c.exitCode);
        EXPECT_NE(r.err.find(c.errHas), std::string::npos) << r.err;
        EXPECT_EQ(folderBytes(dataDir), before);
    }
    fs::remove(dataDir + "user.def");
    const auto withoutLayout = folderBytes(dataDir);
    const CliRun r = run({"import", "layout", quotes});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("no import layout saved in"), std::string::npos) << r.err;
    EXPECT_EQ(folderBytes(dataDir), withoutLayout);
}

}  // namespace
}  // namespace vantrel::test

namespace vantrel::test {
namespace {

// A layout given on the command line: used without touching user.def, kept with --save,
// printed back by --show in the same form; refused for what the dialog would not take.
class InlineLayoutImport : public CliDatabase {};

TEST_F(InlineLayoutImport, ALayoutOnTheCommandLineImportsAndIsKeptOnlyWhenAsked) {
    const std::string file = dir.write("q.txt", "06/07/1993,bhm,23,22,22.5,1000\n");
    const std::string layout = "date=1:MM/DD/YYYY,ticker=2,high=3,low=4,close=5,volume=6";
    CliRun r = run({"import", "layout", file, "--layout", layout, "--comma"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    ASSERT_EQ(readPrices("BHM").size(), 4u);
    EXPECT_EQ(readPrices("BHM")[3].Close, 22.5);
    EXPECT_FALSE(fs::exists(dataDir + "user.def"));
    EXPECT_EQ(run({"import", "layout", "--show"}).exitCode, 1);

    r = run({"import", "layout", "--layout", "close=5, date=1:MM/DD/YYYY,ticker=2", "--comma",
             "--save"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    r = run({"import", "layout", "--show"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "date=1:MM/DD/YYYY,ticker=2,close=5 --comma\n");
    // The saved layout is the one a later import without --layout takes.
    r = run({"import", "layout", dir.write("r.txt", "06/08/1993,BHM,x,x,23\n")});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(readPrices("BHM").size(), 5u);
}

TEST_F(InlineLayoutImport, LayoutsTheDialogWouldRefuseAreRefusedAndNothingIsKept) {
    const std::string file = dir.write("q.txt", "06/07/1993,bhm,23,22,22.5,1000\n");
    struct Case {
        std::string layout;
        std::string reason;
    } cases[] = {
        {"date=1:MM/DD/YYYY HH:MM:SS,close=5", "is longer than its 12 characters"},
        {"date=1:MM/DD/YYYY,close=123456", "the close position 123456 is longer than its 5"},
        {"date=1:MM/DD/YYYY,open=2,close=5", "unknown name open"},
        {"date=1,close=5", "date needs its position and code"},
        {"date=1:YYYYMMDD,close=5,close=6", "close is given twice"},
        {"ticker=2,close=5", "a layout needs at least date and close"},
    };
    for (const Case& c : cases) {
        const CliRun r = run({"import", "layout", file, "--layout", c.layout, "--save"});
        EXPECT_EQ(r.exitCode, 2) << c.layout;
        EXPECT_NE(r.err.find(c.reason), std::string::npos) << r.err;
    }
    EXPECT_EQ(run({"import", "layout", "--comma", file}).exitCode, 2);
    EXPECT_EQ(run({"import", "compuserve", "--layout", "date=1:YYYYMMDD,close=2", file}).exitCode,
              2);
    EXPECT_FALSE(fs::exists(dataDir + "user.def"));
    EXPECT_EQ(readPrices("BHM").size(), 3u);
}

// Inputs that are no file: read, they would never end (a device) or wait for ever (a pipe), with
// the writers' lock held all the while. Each is refused at once and nothing is written.
TEST_F(ImportCommand, ADeviceAPipeOrAFolderIsRefusedAsAnInputFile) {
    const std::string fifo = dir.prefix() + "quotes.fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::create_directory(dir.prefix() + "quotes.dir");
    fs::create_symlink("/dev/zero", dir.prefix() + "zero.txt");
    const auto before = folderBytes(dataDir);
    for (const std::string name : {"quotes.fifo", "quotes.dir", "zero.txt"}) {
        SCOPED_TRACE(name);
        for (const char* kind : {"compuserve", "layout"}) {
            const CliRun r = run({"import", kind, dir.prefix() + name});
            EXPECT_EQ(r.exitCode, 1) << r.err;
            EXPECT_NE(r.err.find("Unable to open file!"), std::string::npos) << r.err;
            EXPECT_EQ(folderBytes(dataDir), before);
        }
    }
}

}  // namespace
}  // namespace vantrel::test
