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
        Settings = StartupSettings{};
        Settings.DataPath = dir.prefix();
    }
    void TearDown() override {
        IndexFile.close();
        PriceFile.close();
        platform::takeIoResult();
        Settings = StartupSettings{};
    }
    test::TempDir dir;
};

TEST_F(DatabaseTest, FileNamesUseOneSpellingAndDropTheTickersTrailingBlanks) {
    EXPECT_EQ(IndexFilePath(), dir.prefix() + "stock.idx");
    EXPECT_EQ(OldIndexFilePath(), dir.prefix() + "OLD.IDX");
    EXPECT_EQ(TempFilePath(), dir.prefix() + "temp.$$$");
    EXPECT_EQ(PriceFileNameFor("FCO   "), dir.prefix() + "FCO.pce");
    EXPECT_EQ(PriceFileNameFor("######"), dir.prefix() + "######.pce");
    EXPECT_EQ(PriceFileNameFor("BHMXYZ"), dir.prefix() + "BHMXYZ.pce");
    EXPECT_EQ(PriceFileNameIn("/old/DATA", "BHM   "), "/old/DATA/BHM.pce");
    EXPECT_EQ(PriceFileNameIn("/old/DATA/", "BHM   "), "/old/DATA/BHM.pce");
    EXPECT_EQ(StartupFileName, "startup.dat");
    StartDir = "/home/user";
    EXPECT_EQ(StartupFilePath(), "/home/user/startup.dat");
    StartDir = "/";
    EXPECT_EQ(StartupFilePath(), "/startup.dat");
    StartDir.clear();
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
    CurrentStock = StockEntry::padded("Flounder Corporation", "FCO");
    BindPriceFile();
    EXPECT_EQ(PriceFile.name(), dir.prefix() + "FCO.pce");
    EXPECT_FALSE(PriceFile.isOpen());
    EXPECT_EQ(platform::pendingIoResult(), 0);  // the close of a closed file is dropped

    ASSERT_TRUE(PriceFile.rewrite());
    CurrentPrice.DateText = "01-06-1993";
    CurrentPrice.DateSerial = 4901;
    CurrentPrice.Close = 21.5;
    ASSERT_TRUE(PriceFile.write(CurrentPrice));
    BindPriceFile();  // closes it
    EXPECT_EQ(dir.read("FCO.pce").size(), 39u);
    ASSERT_TRUE(PriceFile.open());
    PriceRecord back;
    ASSERT_TRUE(PriceFile.read(back));
    EXPECT_EQ(back, CurrentPrice);
}

TEST_F(DatabaseTest, BindingKeepsAnEarlierPendingCodeForTheCommandsCheck) {
    IndexFile.assign(dir.prefix() + "absent.idx");
    EXPECT_FALSE(IndexFile.open());
    BindIndexFile();
    EXPECT_EQ(IndexFile.name(), dir.prefix() + "stock.idx");
    EXPECT_EQ(platform::takeIoResult(), 2);
}

TEST_F(DatabaseTest, TheIndexKeepsTheMarketIndexEntryAsRecord0) {
    BindIndexFile();
    ASSERT_TRUE(IndexFile.rewrite());
    ASSERT_TRUE(IndexFile.write(StockEntry::padded("Market Index", MarketIndexTicker)));
    ASSERT_TRUE(IndexFile.write(StockEntry::padded("Big Hill Mining Co.", "BHM")));
    ASSERT_TRUE(IndexFile.close());
    ASSERT_TRUE(IndexFile.open());
    EXPECT_EQ(IndexFile.size(), 2);
    ASSERT_TRUE(IndexFile.seek(1));
    ASSERT_TRUE(IndexFile.read(CurrentStock));
    EXPECT_EQ(CurrentStock.Ticker, "BHM   ");
    ASSERT_TRUE(IndexFile.seek(0));
    ASSERT_TRUE(IndexFile.read(CurrentStock));
    EXPECT_EQ(CurrentStock.Ticker, "######");
    EXPECT_EQ(CurrentStock.Name.size(), 30u);
    StockEntry unchanged = CurrentStock;
    EXPECT_FALSE(IndexFile.seek(3));
    ASSERT_TRUE(IndexFile.seek(2));
    EXPECT_FALSE(IndexFile.read(CurrentStock));  // past the end: the buffer stays
    EXPECT_EQ(CurrentStock, unchanged);
    EXPECT_EQ(platform::takeIoResult(), 100);
}

}  // namespace
}  // namespace vantrel
