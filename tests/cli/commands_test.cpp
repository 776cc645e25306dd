// The commands as a user types them: arguments in; stdout, stderr, exit code and the data files
// afterwards out.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "cli/command_line.h"
#include "cli_fixture.h"
#include "support/file_bytes.h"

namespace vantrel::test {
namespace {

// One run of the program and what it must leave behind. Both text fields are searched for as
// substrings, except that an empty one demands an empty stream.
struct Case {
    std::string name;
    std::vector<std::string> arguments;
    int exitCode;
    std::string outHas;  // stdout contains this ("" : stdout is empty)
    std::string errHas;  // stderr contains this ("" : stderr is empty)
    // The dates of BHM.pce afterwards; empty: unchanged.
    std::vector<std::string> bhmDates = {};
};

class Commands : public CliDatabase {
  protected:
    void check(const Case& c) {
        SCOPED_TRACE(c.name);
        const std::string before = readFileBytes(priceFile("BHM"));
        const CliRun r = run(c.arguments);
        ExpectStreams(r, c.exitCode, c.outHas, c.errHas);
        if (c.bhmDates.empty()) {
            EXPECT_EQ(readFileBytes(priceFile("BHM")), before);
        } else {
            std::vector<std::string> dates;
            for (const PriceRecord& p : readPrices("BHM")) dates.push_back(p.DateText);
            EXPECT_EQ(dates, c.bhmDates);
        }
        EXPECT_FALSE(std::filesystem::exists(priceFile("FCO")));
        EXPECT_EQ(workingCopiesIn(dataDir), "");
    }
};

// Each command of the help is run by the name the help gives it, with its own help text.
TEST_F(Commands, EveryCommandOfTheHelpIsFoundByItsName) {
    for (const cli::CommandInfo& command : cli::Commands()) {
        SCOPED_TRACE(command.name);
        const CliRun r = run({command.name, "--help"});
        EXPECT_EQ(r.exitCode, cli::kExitOk) << r.err;
        EXPECT_EQ(r.out, cli::CommandHelp(command));
    }
}

TEST_F(Commands, LineErrorsHelpAndVersion) {
    const Case cases[] = {
        {"help", {"--help"}, 0, "Commands:\n  stocks", ""},
        {"help lists add-price", {"--help"}, 0, "  add-price", ""},
        {"version", {"--version"}, 0, "vantrel 2.00\n", ""},
        {"command help",
         {"add-price", "--help"},
         0,
         "Usage: vantrel [-C DIR] add-price TICKER DATE CLOSE",
         ""},
        {"command help before a bad option",
         {"stocks", "--help", "--fast"},
         0,
         "Usage: vantrel [-C DIR] stocks",
         ""},
        {"no command", {"-C", "."}, 2, "", "vantrel: no command given (see vantrel --help)"},
        {"unknown command", {"frobnicate"}, 2, "", "unknown command frobnicate"},
        {"unknown global option", {"--fast", "stocks"}, 2, "", "unknown option --fast"},
        {"unknown option",
         {"stocks", "--fast"},
         2,
         "",
         "unknown option --fast (see vantrel stocks --help)"},
        {"-C without a folder", {"-C"}, 2, "", "option -C needs a folder"},
        {"operand to stocks", {"stocks", "BHM"}, 2, "", "too many arguments: BHM"},
        {"missing arguments", {"add-price", "BHM"}, 2, "", "missing arguments: TICKER DATE CLOSE"},
        {"option without its value",
         {"add-price", "BHM", "1993-06-03", "21", "--high"},
         2,
         "",
         "option --high needs a value"},
        {"option twice",
         {"add-price", "BHM", "1993-06-03", "21", "--low", "1", "--low=2"},
         2,
         "",
         "option --low given twice"},
    };
    for (const Case& c : cases) check(c);
}

TEST_F(Commands, StocksListsEveryStockWithItsDates) {
    // Names are kept in code page 437 and shown in UTF-8, lined up by their characters.
    writeIndex({StockEntry::padded("FTSE 100", "######"),
                StockEntry::padded("Big Hill Mining Co.", "BHM"),
                StockEntry::padded("Flounder Soci\x82t\x82", "FCO")});
    const CliRun r = run({"stocks"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out,
              "BHM     Big Hill Mining Co.                  3  01-06-1993  04-06-1993\n"
              "FCO     Flounder Soci\u00e9t\u00e9                     0  -           -\n");
}

// The dates come from a file's first and last record, which holds while files are in date order;
// one an import cut short left marked for sorting is searched whole, and a record cut short at
// the end is not counted.
TEST_F(Commands, StocksFindsTheDatesOfAFileLeftOutOfOrderByACutImport) {
    writePrices("BHM", {day(4, 22.5), day(1, 20.0), day(9, 21.0), day(2, 21.0)});
    writeFileBytes(priceFile("BHM") + ".unsorted", "");
    writePrices("FCO", {day(3, 1.0), day(8, 2.0)});
    writeFileBytes(priceFile("FCO"), readFileBytes(priceFile("FCO")) + "01-06-19");
    const CliRun r = run({"stocks"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out,
              "BHM     Big Hill Mining Co.                  4  01-06-1993  09-06-1993\n"
              "FCO     Flounder Corporation                 2  03-06-1993  08-06-1993\n");
}

TEST_F(Commands, AddPriceChecksWhatItIsGiven) {
    const Case cases[] = {
        {"unknown ticker",
         {"add-price", "XYZ", "1993-06-03", "20"},
         1,
         "",
         "no stock with the ticker XYZ"},
        {"ticker with a slash",
         {"add-price", "../BHM", "1993-06-03", "20"},
         2,
         "",
         "is not a ticker code"},
        {"the market index",
         {"add-price", "######", "1993-06-03", "20"},
         2,
         "",
         "the market index takes no prices here"},
        {"day 30 of February",
         {"add-price", "BHM", "1993-02-30", "20"},
         2,
         "",
         "\"1993-02-30\" is not a date of the calendar"},
        {"month 13",
         {"add-price", "BHM", "01-13-1993", "20"},
         2,
         "",
         "is not a date (type YYYY-MM-DD or DD-MM-YYYY)"},
        {"date text too long", {"add-price", "BHM", "01-06-1993x", "20"}, 2, "", "is not a date"},
        {"future date",
         {"add-price", "BHM", "2999-01-01", "20"},
         2,
         "",
         "the date 2999-01-01 is after today"},
        {"letters in the close",
         {"add-price", "BHM", "1993-06-03", "2O"},
         2,
         "",
         "Invalid characters entered - record not added"},
        {"volume beyond 32 bits",
         {"add-price", "BHM", "1993-06-03", "20", "--volume", "3e9"},
         2,
         "",
         "Invalid characters entered - record not added"},
        {"low above high",
         {"add-price", "BHM", "1993-06-03", "20.5", "--high", "20", "--low", "21"},
         1,
         "",
         "vantrel: Low price cannot exceed High price\n"},
        {"close above high",
         {"add-price", "BHM", "1993-06-03", "23", "--high", "22", "--low", "21"},
         1,
         "",
         "Closing price must be between the High and Low prices"},
        {"close below low",
         {"add-price", "BHM", "1993-06-03", "-1", "--low", "0", "--high", "2"},
         1,
         "",
         "Closing price must be between the High and Low prices"},
        {"high of 0", {"add-price", "BHM", "1993-06-03", "0"}, 1, "", "record not added"},
    };
    for (const Case& c : cases) check(c);
}

TEST_F(Commands, AddPricePutsTheRecordAtItsDate) {
    const std::vector<std::string> withThird = {"01-06-1993", "02-06-1993", "03-06-1993",
                                                "04-06-1993"};
    // BHM has 1, 2 and 4 June on file, so the new record has to go in between and not at the end.
    check({"ISO date between two days",
           {"add-price", "BHM", "1993-06-03", "21.5", "--high", "22", "--low", "21", "--volume",
            "1200"},
           0,
           "The new stock prices have been added.\n",
           "",
           withThird});
    // Index 2 is the place of 3 June, after the 1st and 2nd. Its fields are read back from the
    // file, because the message alone does not prove what was stored.
    const PriceRecord added = readPrices("BHM")[2];
    EXPECT_EQ(added.DateSerial, MakeDateSerial(1993, 6, 3));
    EXPECT_EQ(added.High, 22.0);
    EXPECT_EQ(added.Low, 21.0);
    EXPECT_DOUBLE_EQ(added.Close, 21.5);
    EXPECT_EQ(added.Volume, 1200);

    // This run starts from the four records the first check left. Under DateFormat 0 the day comes
    // first, so 5-6-93 is 5 June 1993, and it is stored in full as 05-06-1993.
    check({"short date in the database's format, ticker in lower case, after the last day",
           {"add-price", "bhm", "5-6-93", "23"},
           0,
           "The new stock prices have been added.",
           "",
           {"01-06-1993", "02-06-1993", "03-06-1993", "04-06-1993", "05-06-1993"}});
    const PriceRecord last = readPrices("BHM").back();
    // With no --high or --low both take the close of 23, and a missing --volume is stored as 0.
    EXPECT_EQ(last.High, 23.0);
    EXPECT_EQ(last.Low, 23.0);
    EXPECT_EQ(last.Volume, 0);
}

TEST_F(Commands, AddPriceWritesMonthFirstDatesInAMonthFirstDatabase) {
    // Replaces the startup.dat the constructor wrote with DateFormat 0. From here 06-07-1993 means
    // 7 June, where the day-first setting would read 6 July.
    writeSettings(1);
    const CliRun r = run({"add-price", "FCO", "06-07-1993", "41", "--volume", "9000"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // An ISO date reads the same under either setting, but its stored text follows the database:
    // 1993-06-08 becomes 06-08-1993.
    const CliRun iso = run({"add-price", "FCO", "1993-06-08", "42"});
    EXPECT_EQ(iso.exitCode, 0) << iso.err;
    const auto prices = readPrices("FCO");
    ASSERT_EQ(prices.size(), 2u);
    EXPECT_EQ(prices[0].DateText, "06-07-1993");
    EXPECT_EQ(prices[0].DateSerial, MakeDateSerial(1993, 6, 7));
    EXPECT_EQ(prices[1].DateText, "06-08-1993");
}

TEST_F(Commands, TheDatabaseComesFromStartupDatOfTheFolderGiven) {
    TempDir elsewhere;
    CliRun r = RunVantrel({"-C", start(), "stocks"},
                          {.workingDir = elsewhere.path().string(), .environment = {}});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("BHM "), std::string::npos);

    r = RunVantrel({"stocks"}, {.workingDir = elsewhere.path().string(), .environment = {}});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("vantrel: no database here: " + elsewhere.path().string() +
                         " holds no startup.dat"),
              std::string::npos)
        << r.err;

    r = RunVantrel({"-C", start() + "/missing", "stocks"}, {});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("cannot change to the folder"), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");
}

TEST_F(Commands, ADamagedOrMissingDatabaseIsRefusedInOneLine) {
    struct Damage {
        std::string name;
        std::function<void()> apply;
        std::string errHas;
    };
    const Damage damages[] = {
        {"stock.idx not whole records past a cut tail",
         [&] { writeFileBytes(dataDir + "stock.idx", "x"); },
         "stock.idx cannot be read or is damaged"},
        {"stock.idx missing", [&] { std::filesystem::remove(dataDir + "stock.idx"); },
         "holds no stock.idx"},
        {"data folder gone", [&] { std::filesystem::remove_all(dataDir); },
         "that startup.dat names is not there"},
        {"startup.dat cut short", [&] { writeFileBytes(dir.prefix() + "startup.dat", "abc"); },
         "startup.dat in " + start() + " cannot be read or is damaged"},
    };
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.name);
        CliDatabase::SetUp();
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        writeSettings(0);
        writeIndex({StockEntry::padded("FTSE 100", "######"),
                    StockEntry::padded("Big Hill Mining Co.", "BHM")});
        writePrices("BHM", bhmDays);
        d.apply();
        for (const auto& args :
             {std::vector<std::string>{"stocks"},
              std::vector<std::string>{"add-price", "BHM", "1993-06-03", "21"}}) {
            const std::string before = readFileBytes(priceFile("BHM"));
            const CliRun r = run(args);
            EXPECT_EQ(r.exitCode, 1) << args[0];
            EXPECT_EQ(r.out, "");
            EXPECT_NE(r.err.find(d.errHas), std::string::npos) << r.err;
            EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
            EXPECT_EQ(readFileBytes(priceFile("BHM")), before);
        }
    }
}

TEST_F(Commands, ARecordCutShortByACrashIsLeftOutByReadersAndTakenBackByTheWriter) {
    writeFileBytes(priceFile("BHM"), readFileBytes(priceFile("BHM")) + "xy");
    CliRun r = run({"stocks"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("BHM     Big Hill Mining Co.                  3  01-06-1993  04-06-1993"),
              std::string::npos)
        << r.out;
    r = run({"add-price", "BHM", "1993-06-03", "21"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(readFileBytes(priceFile("BHM")).size(), 4 * PriceRecord::Size);
    EXPECT_EQ(readPrices("BHM")[2].DateText, "03-06-1993");
}

TEST_F(Commands, AWriteErrorIsReportedAsTheFileLayerNamesIt) {
    // A folder where FCO's price file belongs cannot be opened as one (root included).
    std::filesystem::create_directory(dataDir + "FCO.pce");
    const CliRun r = run({"add-price", "FCO", "1993-06-03", "21"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "vantrel: *** I/O Error #5 : File Access Denied\n");
    EXPECT_TRUE(std::filesystem::is_directory(dataDir + "FCO.pce"));
}

}  // namespace
}  // namespace vantrel::test
