// The shared handles and buffers, and the naming of the data files.
#include "db/database.h"

#include <gtest/gtest.h>

#include "platform/io_result.h"
#include "support/temp_dir.h"

namespace vantrel {
namespace {

class DatabaseTest : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::takeIoResult();
        State().Settings = StartupSettings{};
        State().Settings.DataPath = dir.prefix();
    }
    void TearDown() override {
        State().IndexFile.close();
        State().PriceFile.close();
        platform::takeIoResult();
        State().Settings = StartupSettings{};
    }
    test::TempDir dir;
};

TEST_F(DatabaseTest, FileNamesUseOneSpellingAndDropTheTickersTrailingBlanks) {
    EXPECT_EQ(IndexFilePath(State()), dir.prefix() + "stock.idx");
    EXPECT_EQ(OldIndexFilePath(State()), dir.prefix() + "OLD.IDX");
    EXPECT_EQ(TempFilePath(State()), dir.prefix() + "temp.$$$");
    EXPECT_EQ(PriceFileNameFor(State(), "FCO   "), dir.prefix() + "FCO.pce");
    EXPECT_EQ(PriceFileNameFor(State(), "######"), dir.prefix() + "######.pce");
    EXPECT_EQ(PriceFileNameFor(State(), "BHMXYZ"), dir.prefix() + "BHMXYZ.pce");
    EXPECT_EQ(PriceFileNameIn("/old/DATA", "BHM   "), "/old/DATA/BHM.pce");
    EXPECT_EQ(PriceFileNameIn("/old/DATA/", "BHM   "), "/old/DATA/BHM.pce");
    EXPECT_EQ(StartupFileName, "startup.dat");
    State().StartDir = "/home/user";
    EXPECT_EQ(StartupFilePath(State()), "/home/user/startup.dat");
    State().StartDir = "/";
    EXPECT_EQ(StartupFilePath(State()), "/startup.dat");
    // Found elsewhere by the search, it is written back where it was found.
    State().SettingsDir = "/home/user/.config/vantrel";
    EXPECT_EQ(StartupFilePath(State()), "/home/user/.config/vantrel/startup.dat");
    State().SettingsDir.clear();
    State().StartDir.clear();
    EXPECT_EQ(MarketIndexTicker, "######");
}

TEST(DataPathSeparator, EndsWithOneSlashAndAcceptsADosBackslash) {
    EXPECT_EQ(withTrailingSeparator("/data"), "/data/");
    EXPECT_EQ(withTrailingSeparator("/data/"), "/data/");
    EXPECT_EQ(withTrailingSeparator("DATA\\"), "DATA/");
    EXPECT_EQ(withTrailingSeparator(""), "");
    EXPECT_TRUE(endsWithSeparator("C:\\STOCKS\\"));
    EXPECT_TRUE(endsWithSeparator("/stocks/"));
    EXPECT_FALSE(endsWithSeparator("/stocks"));
}

TEST_F(DatabaseTest, BindPriceFileNamesTheCurrentStocksFileWithoutOpeningIt) {
    State().CurrentStock = StockEntry::padded("Flounder Corporation", "FCO");
    BindPriceFile(State());
    EXPECT_EQ(State().PriceFile.name(), dir.prefix() + "FCO.pce");
    EXPECT_FALSE(State().PriceFile.isOpen());
    EXPECT_EQ(platform::pendingIoResult(), 0);  // the close of a closed file is dropped

    ASSERT_TRUE(State().PriceFile.rewrite());
    State().CurrentPrice.DateText = "01-06-1993";
    State().CurrentPrice.DateSerial = 4901;
    State().CurrentPrice.Close = 21.5;
    ASSERT_TRUE(State().PriceFile.write(State().CurrentPrice));
    BindPriceFile(State());  // closes it
    EXPECT_EQ(dir.read("FCO.pce").size(), 39u);
    ASSERT_TRUE(State().PriceFile.open());
    PriceRecord back;
    ASSERT_TRUE(State().PriceFile.read(back));
    EXPECT_EQ(back, State().CurrentPrice);
}

TEST_F(DatabaseTest, BindingKeepsAnEarlierPendingCodeForTheCommandsCheck) {
    State().IndexFile.assign(dir.prefix() + "absent.idx");
    EXPECT_FALSE(State().IndexFile.open());
    BindIndexFile(State());
    EXPECT_EQ(State().IndexFile.name(), dir.prefix() + "stock.idx");
    EXPECT_EQ(platform::takeIoResult(), 2);
}

TEST_F(DatabaseTest, TheIndexKeepsTheMarketIndexEntryAsRecord0) {
    BindIndexFile(State());
    ASSERT_TRUE(State().IndexFile.rewrite());
    ASSERT_TRUE(State().IndexFile.write(StockEntry::padded("Market Index", MarketIndexTicker)));
    ASSERT_TRUE(State().IndexFile.write(StockEntry::padded("Big Hill Mining Co.", "BHM")));
    ASSERT_TRUE(State().IndexFile.close());
    ASSERT_TRUE(State().IndexFile.open());
    EXPECT_EQ(State().IndexFile.size(), 2);
    ASSERT_TRUE(State().IndexFile.seek(1));
    ASSERT_TRUE(State().IndexFile.read(State().CurrentStock));
    EXPECT_EQ(State().CurrentStock.Ticker, "BHM   ");
    ASSERT_TRUE(State().IndexFile.seek(0));
    ASSERT_TRUE(State().IndexFile.read(State().CurrentStock));
    EXPECT_EQ(State().CurrentStock.Ticker, "######");
    EXPECT_EQ(State().CurrentStock.Name.size(), 30u);
    StockEntry unchanged = State().CurrentStock;
    EXPECT_FALSE(State().IndexFile.seek(3));
    ASSERT_TRUE(State().IndexFile.seek(2));
    EXPECT_FALSE(State().IndexFile.read(State().CurrentStock));  // past the end: the buffer stays
    EXPECT_EQ(State().CurrentStock, unchanged);
    EXPECT_EQ(platform::takeIoResult(), 100);
}

}  // namespace
}  // namespace vantrel
