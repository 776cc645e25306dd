// The commands that change the data, as a user types them: arguments in; stdout, stderr, exit
// code and the files afterwards out. Each takes the writers' lock (another holder makes it wait,
// then give up with "busy" and change nothing), and with --dry-run writes nothing.

#include <chrono>
#include <filesystem>
#include <sstream>
#include <thread>

#include "cli_fixture.h"
#include "db/splits_journal.h"
#include "support/file_bytes.h"

namespace vantrel::test {
namespace {

namespace fs = std::filesystem;

struct Case {
    std::string name;
    std::vector<std::string> arguments;
    int exitCode;
    std::string outHas;      // stdout contains this ("" : stdout is empty)
    std::string errHas;      // stderr contains this ("" : stderr is empty)
    std::string after = {};  // the files afterwards (WriterCommands::files); "" : unchanged
};

class WriterCommands : public CliDatabase {
  protected:
    // The database in one line: the index's tickers, then each price file's days as
    // date/close/volume (or "none" when it has no file), then the journal.
    std::string files() const {
        std::ostringstream out;
        out << "idx";
        for (const StockEntry& e : readIndex()) out << " " << TrimmedText(e.Ticker);
        for (const char* ticker : {"######", "BHM", "FCO", "GLD"}) {
            out << "; " << ticker << ":";
            if (!fs::exists(priceFile(ticker))) {
                out << " none";
                continue;
            }
            for (const PriceRecord& p : readPrices(ticker)) {
                out << " " << p.DateText << "/" << p.Close << "/" << p.Volume;
            }
        }
        if (fs::exists(dataDir + "splits.log")) {
            std::string journal = readFileBytes(dataDir + "splits.log");
            // The day it was made is today's: only the rest is compared.
            std::string rest;
            std::istringstream lines(journal);
            for (std::string line; std::getline(lines, line);) rest += " |" + line.substr(10);
            out << "; splits.log:" << rest;
        }
        return out.str();
    }
    static std::string TrimmedText(const std::string& text) {
        return text.substr(0, text.find_last_not_of(' ') + 1);
    }
    void check(const Case& c) {
        SCOPED_TRACE(c.name);
        const std::string before = files();
        const CliRun r = run(c.arguments);
        ExpectStreams(r, c.exitCode, c.outHas, c.errHas);
        EXPECT_EQ(files(), c.after.empty() ? before : c.after);
        EXPECT_FALSE(fs::exists(dataDir + "temp.$$$"));
    }
    const std::string kStart =
        "idx ###### BHM FCO; ######: none; BHM: 01-06-1993/20/100 02-06-1993/21/100 "
        "04-06-1993/22.5/100; FCO: none; GLD: none";
};

TEST_F(WriterCommands, SetPriceReplacesADayOnFileAndAddPriceRefusesOne) {
    const Case cases[] = {
        {"add-price of a day on file names set-price",
         {"add-price", "BHM", "1993-06-02", "30"},
         1,
         "",
         "prices of BHM for 02-06-1993 are already on file (vantrel set-price BHM 1993-06-02"},
        // The first and the last day on file are where the insertion finds them.
        {"add-price of the first day on file",
         {"add-price", "BHM", "1993-06-01", "30"},
         1,
         "",
         "prices of BHM for 01-06-1993 are already on file (vantrel set-price BHM 1993-06-01"},
        {"add-price of the last day on file",
         {"add-price", "BHM", "4-6-93", "30"},
         1,
         "",
         "prices of BHM for 04-06-1993 are already on file (vantrel set-price BHM 4-6-93"},
        {"add-price --dry-run of a day on file",
         {"add-price", "BHM", "1993-06-04", "30", "--dry-run"},
         1,
         "",
         "prices of BHM for 04-06-1993 are already on file (vantrel set-price BHM 1993-06-04"},
        {"set-price of a day not on file names add-price",
         {"set-price", "BHM", "1993-06-03", "30"},
         1,
         "",
         "no prices of BHM for 03-06-1993 on file (vantrel add-price adds them)"},
        {"set-price checks as price entry does",
         {"set-price", "BHM", "1993-06-02", "30", "--high", "31", "--low", "30.5"},
         1,
         "",
         "Closing price must be between the High and Low prices"},
        {"set-price of letters",
         {"set-price", "BHM", "1993-06-02", "3O"},
         2,
         "",
         "Invalid characters entered - record not added"},
        {"set-price of the market index",
         {"set-price", "index", "1993-06-02", "30"},
         2,
         "",
         "the market index takes no prices here"},
        {"set-price --dry-run",
         {"set-price", "BHM", "1993-06-02", "30", "--dry-run"},
         0,
         "Would replace the prices of 02-06-1993.",
         ""},
        {"set-price replaces in place",
         {"set-price", "bhm", "2-6-93", "30", "--high", "31", "--volume", "7"},
         0,
         "The stock prices have been changed.",
         "",
         "idx ###### BHM FCO; ######: none; BHM: 01-06-1993/20/100 02-06-1993/30/7 "
         "04-06-1993/22.5/100; FCO: none; GLD: none"},
    };
    for (const Case& c : cases) check(c);
    const PriceRecord changed = readPrices("BHM")[1];
    EXPECT_EQ(changed.High, 31.0);
    EXPECT_EQ(changed.Low, 30.0);
}

TEST_F(WriterCommands, DeletePriceAndSetIndex) {
    const Case cases[] = {
        {"delete-price of a day not on file",
         {"delete-price", "BHM", "1993-06-03"},
         1,
         "",
         "no prices of BHM for 03-06-1993 on file"},
        {"delete-price --dry-run",
         {"delete-price", "BHM", "1993-06-02", "--dry-run"},
         0,
         "Would delete the prices on 02-06-1993.",
         ""},
        {"delete-price",
         {"delete-price", "BHM", "02-06-1993"},
         0,
         "The stock price has been deleted.",
         "",
         "idx ###### BHM FCO; ######: none; BHM: 01-06-1993/20/100 04-06-1993/22.5/100; FCO: "
         "none; GLD: none"},
        {"set-index of no number",
         {"set-index", "1993-06-02", "4,100"},
         2,
         "",
         "Invalid characters entered - record not added"},
        {"set-index in the future", {"set-index", "2999-06-02", "4100"}, 2, "", "after today"},
        {"set-index --dry-run",
         {"set-index", "1993-06-02", "4100", "--dry-run"},
         0,
         "Would add the market index of 02-06-1993.",
         ""},
        {"set-index creates the file, the value cut to three decimals",
         {"set-index", "1993-06-02", "4100.12345"},
         0,
         "Market index has been updated.",
         "",
         "idx ###### BHM FCO; ######: 02-06-1993/4100.12/0; BHM: 01-06-1993/20/100 "
         "04-06-1993/22.5/100; FCO: none; GLD: none"},
        {"set-index of an earlier day goes before it",
         {"set-index", "1993-06-01", "4000"},
         0,
         "Market index has been updated.",
         "",
         "idx ###### BHM FCO; ######: 01-06-1993/4000/0 02-06-1993/4100.12/0; BHM: "
         "01-06-1993/20/100 04-06-1993/22.5/100; FCO: none; GLD: none"},
        {"set-index of a day on file replaces it",
         {"set-index", "1993-06-02", "4200"},
         0,
         "Market index has been updated.",
         "",
         "idx ###### BHM FCO; ######: 01-06-1993/4000/0 02-06-1993/4200/0; BHM: "
         "01-06-1993/20/100 04-06-1993/22.5/100; FCO: none; GLD: none"},
        {"delete-price of the market index",
         {"delete-price", "index", "1993-06-01"},
         0,
         "The stock price has been deleted.",
         "",
         "idx ###### BHM FCO; ######: 02-06-1993/4200/0; BHM: 01-06-1993/20/100 "
         "04-06-1993/22.5/100; FCO: none; GLD: none"},
    };
    for (const Case& c : cases) check(c);
}

TEST_F(WriterCommands, AddStockDeleteStockAndSortOrder) {
    const Case cases[] = {
        {"add-stock of a ticker on file",
         {"add-stock", "bhm", "Another"},
         1,
         "",
         "A stock with that ticker symbol already exists!"},
        {"add-stock of the market index's ticker",
         {"add-stock", "######", "Another"},
         1,
         "",
         "already exists"},
        {"add-stock without a ticker",
         {"add-stock", " ", "Gold Fields"},
         2,
         "",
         "Each stock must have a ticker code"},
        {"add-stock without a name", {"add-stock", "GLD", ""}, 2, "", "the stock needs a name"},
        {"add-stock of a ticker naming a file elsewhere",
         {"add-stock", "../GLD", "Gold"},
         2,
         "",
         "Ticker codes may hold only letters, digits"},
        {"add-stock of a long name",
         {"add-stock", "GLD", std::string(31, 'x')},
         2,
         "",
         "at most 30 characters"},
        {"add-stock of a long ticker", {"add-stock", "GOLDFLD", "Gold"}, 2, "", "at most 6"},
        {"add-stock --dry-run",
         {"add-stock", "GLD", "Gold Fields", "--dry-run"},
         0,
         "Would add GLD.",
         ""},
        {"add-stock sorts the list by name",
         {"add-stock", "g ld", "Gold Fields"},
         0,
         "The new stock has been added.",
         "",
         "idx ###### BHM FCO GLD; ######: none; BHM: 01-06-1993/20/100 02-06-1993/21/100 "
         "04-06-1993/22.5/100; FCO: none; GLD: none"},
        {"sort-order of no order", {"sort-order", "size"}, 2, "", "the order is name or ticker"},
        {"sort-order --dry-run",
         {"sort-order", "ticker", "--dry-run"},
         0,
         "Would sort the stock list by ticker.",
         ""},
        {"sort-order by ticker",
         {"sort-order", "ticker"},
         0,
         "The stock list is sorted by ticker.",
         "",
         "idx ###### BHM FCO GLD; ######: none; BHM: 01-06-1993/20/100 02-06-1993/21/100 "
         "04-06-1993/22.5/100; FCO: none; GLD: none"},
        {"delete-stock of the market index",
         {"delete-stock", "index"},
         2,
         "",
         "the market index cannot be deleted"},
        {"delete-stock of no stock",
         {"delete-stock", "XYZ"},
         1,
         "",
         "no stock with the ticker XYZ"},
        {"delete-stock --dry-run",
         {"delete-stock", "BHM", "--dry-run"},
         0,
         "Would delete the stock \"Big Hill Mining Co.\" and its prices.",
         ""},
        {"delete-stock takes the prices too",
         {"delete-stock", "BHM"},
         0,
         "The stock has been deleted.",
         "",
         "idx ###### FCO GLD; ######: none; BHM: none; FCO: none; GLD: none"},
    };
    for (const Case& c : cases) check(c);
    // The order is kept for the menu program too.
    EXPECT_EQ(readFileBytes(dir.prefix() + "startup.dat")[95], 'T');
    // A name is typed in UTF-8 and kept in code page 437.
    check({"add-stock of an accented name",
           {"add-stock", "SOC", "Soci\u00e9t\u00e9"},
           0,
           "The new stock has been added.",
           "",
           "idx ###### FCO GLD SOC; ######: none; BHM: none; FCO: none; GLD: none"});
    EXPECT_EQ(readIndex()[3].Name.substr(0, 7), "Soci\x82t\x82");
}

TEST_F(WriterCommands, SplitAdjustsListsAndUndoes) {
    const Case cases[] = {
        {"split of a bad ratio",
         {"split", "BHM", "1993-06-02", "2-1"},
         2,
         "",
         "\"2-1\" is not a split ratio"},
        {"split of the market index",
         {"split", "index", "1993-06-02", "2:1"},
         2,
         "",
         "the market index has no shares to split"},
        {"split without its ratio", {"split", "BHM", "1993-06-02"}, 2, "", "missing arguments"},
        {"split --dry-run",
         {"split", "BHM", "1993-06-04", "2:1", "--dry-run"},
         0,
         "Would adjust 2 records of BHM before 04-06-1993 for a 2:1 split; last close 21 -> "
         "10.5.",
         ""},
        {"split before the first day",
         {"split", "BHM", "1993-06-01", "2:1"},
         0,
         "BHM has no prices before 01-06-1993: nothing to adjust.",
         ""},
        {"split",
         {"split", "BHM", "1993-06-04", "2:1"},
         0,
         "Adjusted 2 records of BHM before 04-06-1993 for a 2:1 split",
         "",
         "idx ###### BHM FCO; ######: none; BHM: 01-06-1993/10/200 02-06-1993/10.5/200 "
         "04-06-1993/22.5/100; FCO: none; GLD: none; splits.log: | BHM 1993-06-04 2:1 2"},
        {"split undone by the inverse ratio",
         {"split", "BHM", "1993-06-04", "1:2"},
         0,
         "Adjusted 2 records",
         "",
         kStart + "; splits.log: | BHM 1993-06-04 2:1 2 | BHM 1993-06-04 1:2 2"},
        {"split --list with an operand", {"split", "--list", "BHM"}, 2, "", "takes no other"},
        {"split --list", {"split", "--list"}, 0, " BHM 1993-06-04 1:2 2\n", ""},
        {"split --list as CSV",
         {"split", "--list", "--format", "csv"},
         0,
         "done,ticker,date,ratio,records\n",
         ""},
        {"split --list as JSON",
         {"split", "--list", "--format", "json"},
         0,
         "\"ticker\":\"BHM\",\"date\":\"1993-06-04\",\"ratio\":\"1:2\",\"records\":2}",
         ""},
    };
    for (const Case& c : cases) check(c);
}

TEST_F(WriterCommands, EachWriterGivesUpWhenTheDatabaseStaysBusyAndChangesNothing) {
    const std::vector<std::vector<std::string>> writers = {
        {"set-price", "BHM", "1993-06-02", "30"},
        {"delete-price", "BHM", "1993-06-02"},
        {"set-index", "1993-06-02", "4100"},
        {"add-stock", "GLD", "Gold Fields"},
        {"delete-stock", "BHM"},
        {"sort-order", "ticker"},
        {"split", "BHM", "1993-06-04", "2:1"},
        {"add-price", "BHM", "1993-06-03", "21"}};
    const std::string before = files();
    const std::string settings = readFileBytes(dir.prefix() + "startup.dat");
    ForeignHolder holder(dataDir);
    for (const auto& arguments : writers) {
        SCOPED_TRACE(arguments[0]);
        const CliRun r = run(arguments, {{"VANTREL_LOCK_WAIT", "0.2"}});
        EXPECT_EQ(r.exitCode, 75);
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find("The database is busy"), std::string::npos) << r.err;
    }
    EXPECT_EQ(files(), before);
    EXPECT_EQ(readFileBytes(dir.prefix() + "startup.dat"), settings);
}

TEST_F(WriterCommands, AWriterWaitsForTheLockAndThenMakesItsChange) {
    const std::vector<std::vector<std::string>> writers = {{"set-price", "BHM", "1993-06-02", "30"},
                                                           {"split", "BHM", "1993-06-04", "2:1"},
                                                           {"add-stock", "GLD", "Gold Fields"}};
    for (const auto& arguments : writers) {
        SCOPED_TRACE(arguments[0]);
        const std::string before = files();
        ForeignHolder holder(dataDir);
        std::thread letGo([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            holder.release();
        });
        const CliRun r = run(arguments, {{"VANTREL_LOCK_WAIT", "20"}});
        letGo.join();
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_NE(files(), before);
    }
}

}  // namespace
}  // namespace vantrel::test
