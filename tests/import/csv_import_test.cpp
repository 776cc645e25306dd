// The CSV import over a real data folder: where each row's stock comes from, a stock that goes
// while the lock is awaited, and the factors a split gives.
#include "import/csv_import.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "db/dates.h"
#include "db/session.h"
#include "support/data_folder.h"

namespace vantrel::test {
namespace {

class CsvImport : public ::testing::Test, public DataFolder {
  protected:
    Session session;

    CsvImport() {
        std::filesystem::create_directory(dir.path() / "data");
        writeIndex({StockEntry::padded("Index", "######"), StockEntry::padded("Apple", "AAPL"),
                    StockEntry::padded("Big Hill", "BHM")});
        options.dataPath = dataDir;
    }
    CsvImportResult import(
        const std::string& name, const std::string& text,
        const CsvLockTaker& lock = [](WriterLock&) { return true; }) {
        return ImportCsvReading(session.State, name, ReadCsvText(text, DateOrder::DayFirst),
                                options, lock);
    }
    CsvImportOptions options;
};

TEST_F(CsvImport, TheStockOfEachRow) {
    struct Case {
        std::string file, text, stock;
        std::string ticker;  // where the records went, "" for none
        std::string error;
    } cases[] = {
        {"/x/AAPL.csv", "Date,Close\n2024-01-02,1\n", "", "AAPL", ""},
        {"/x/aapl.us.txt", "Date,Close\n2024-01-02,1\n", "", "AAPL", ""},
        {"/x/prices.csv", "Date,Close\n2024-01-02,1\n", "BHM", "BHM", ""},
        {"/x/AAPL.csv", "Date,Close\n2024-01-02,1\n", "BHM", "BHM", ""},  // named before name
        {"/x/prices.csv", "Date,Close\n2024-01-02,1\n", "", "",
         "the file has no ticker column and its name is no stock on file"},
        {"/x/any.csv", "Ticker,Date,Close\nbhm.uk,2024-01-02,1\n", "", "BHM", ""},
        {"/x/any.csv", "Ticker,Date,Close\nBHM,2024-01-02,1\n", "AAPL", "BHM", ""},  // column first
    };
    for (const Case& c : cases) {
        for (const auto& e : std::filesystem::directory_iterator(dir.path() / "data"))
            if (e.path().extension() == ".pce") std::filesystem::remove(e.path());
        options.stock = c.stock;
        const CsvImportResult r = import(c.file, c.text);
        EXPECT_EQ(r.error, c.error) << c.file;
        EXPECT_EQ(r.added, c.ticker.empty() ? 0 : 1) << c.file;
        if (!c.ticker.empty()) {
            EXPECT_EQ(readPrices(c.ticker).size(), 1u) << c.file;
        }
    }
}

// A file listing the newest day first, of days after those on file: appended in date order to
// the file itself, which is not replaced.
TEST_F(CsvImport, NewerDaysListedNewestFirstAreAppendedInDateOrderWithoutARewrite) {
    writePrices("BHM", {price("29-12-2023", MakeDateSerial(2023, 12, 29), 7)});
    struct stat before {};
    ASSERT_EQ(::stat(priceFile("BHM").c_str(), &before), 0);
    const CsvImportResult r =
        import("/x/BHM.csv", "Date,Close\n2024-01-04,4\n2024-01-03,3\n2024-01-02,2\n");
    EXPECT_EQ(r.added, 3);
    std::vector<double> closes;
    for (const PriceRecord& p : readPrices("BHM")) closes.push_back(p.Close);
    EXPECT_EQ(closes, (std::vector<double>{7, 2, 3, 4}));
    struct stat after {};
    ASSERT_EQ(::stat(priceFile("BHM").c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
}

// Another program deletes the stock while this one waits for the lock: nothing is written, so
// no price file of a stock that is not there is made.
TEST_F(CsvImport, AStockGoneWhileTheLockWasAwaitedTakesNoRecords) {
    const CsvImportResult r =
        import("/x/BHM.csv", "Date,Close\n2024-01-02,1\n", [this](WriterLock&) {
            writeIndex(
                {StockEntry::padded("Index", "######"), StockEntry::padded("Apple", "AAPL")});
            return true;
        });
    EXPECT_EQ(r.error, "the stock BHM is no longer on file");
    EXPECT_FALSE(std::filesystem::exists(priceFile("BHM")));
}

TEST_F(CsvImport, TheLockRefusedWritesNothing) {
    const CsvImportResult r =
        import("/x/BHM.csv", "Date,Close\n2024-01-02,1\n", [](WriterLock&) { return false; });
    EXPECT_TRUE(r.busy);
    EXPECT_FALSE(std::filesystem::exists(priceFile("BHM")));
}

TEST(SplitFactors, WithinThreePercentOfASplitsFactor) {
    struct Case {
        double before, after;
        const char* factor;
    } cases[] = {
        {100, 50, "2 for 1"},
        {100, 51.4, "2 for 1"},
        {100, 52, ""},
        {100, 33.4, "3 for 1"},
        {100, 25, "4 for 1"},
        {100, 20, "5 for 1"},
        {100, 10.2, "10 for 1"},
        {150, 100, "3 for 2"},
        {10, 20, "1 for 2"},
        {10, 100, "1 for 10"},
        {100, 150, "2 for 3"},
        {100, 101, ""},
        {0, 10, ""},
        {10, 0, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SplitFactor(c.before, c.after), c.factor) << c.before << " " << c.after;
}

}  // namespace
}  // namespace vantrel::test
