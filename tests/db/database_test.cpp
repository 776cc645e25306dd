// The shared handles and buffers, and the naming of the data files.
#include "db/database.h"

#include <gtest/gtest.h>

#include "db/session.h"
#include "platform/io_result.h"
#include "support/temp_dir.h"

namespace vantrel {
namespace {

class DatabaseTest : public ::testing::Test {
  protected:
    Session session;

    void SetUp() override {
        session.State.Settings = StartupSettings{};
        session.State.Settings.DataPath = dir.prefix();
    }
    void TearDown() override {
        session.State.IndexFile.close();
        session.State.PriceFile.close();
        session.State.Settings = StartupSettings{};
    }
    test::TempDir dir;
};

TEST_F(DatabaseTest, FileNamesUseOneSpellingAndDropTheTickersTrailingBlanks) {
    EXPECT_EQ(IndexFilePath(session.State), dir.prefix() + "stock.idx");
    EXPECT_EQ(OldIndexFilePath(session.State), dir.prefix() + "OLD.IDX");
    EXPECT_EQ(TempFilePath(session.State), dir.prefix() + "temp.$$$");
    EXPECT_EQ(PriceFileNameFor(session.State, "FCO   "), dir.prefix() + "FCO.pce");
    EXPECT_EQ(PriceFileNameFor(session.State, "######"), dir.prefix() + "######.pce");
    EXPECT_EQ(PriceFileNameFor(session.State, "BHMXYZ"), dir.prefix() + "BHMXYZ.pce");
    EXPECT_EQ(PriceFileNameIn("/old/DATA", "BHM   "), "/old/DATA/BHM.pce");
    EXPECT_EQ(PriceFileNameIn("/old/DATA/", "BHM   "), "/old/DATA/BHM.pce");
    EXPECT_EQ(StartupFileName, "startup.dat");
    session.State.StartDir = "/home/user";
    EXPECT_EQ(StartupFilePath(session.State), "/home/user/startup.dat");
    session.State.StartDir = "/";
    EXPECT_EQ(StartupFilePath(session.State), "/startup.dat");
    // Found elsewhere by the search, it is written back where it was found.
    session.State.SettingsDir = "/home/user/.config/vantrel";
    EXPECT_EQ(StartupFilePath(session.State), "/home/user/.config/vantrel/startup.dat");
    session.State.SettingsDir.clear();
    session.State.StartDir.clear();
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
    session.State.CurrentStock = StockEntry::padded("Flounder Corporation", "FCO");
    BindPriceFile(session.State);
    EXPECT_EQ(session.State.PriceFile.name(), dir.prefix() + "FCO.pce");
    EXPECT_FALSE(session.State.PriceFile.isOpen());

    ASSERT_TRUE(session.State.PriceFile.rewrite());
    PriceRecord written;
    written.DateText = "01-06-1993";
    written.DateSerial = 4901;
    written.Close = 21.5;
    ASSERT_TRUE(session.State.PriceFile.write(written));
    BindPriceFile(session.State);  // closes it
    EXPECT_EQ(dir.read("FCO.pce").size(), 39u);
    ASSERT_TRUE(session.State.PriceFile.open());
    PriceRecord back;
    ASSERT_TRUE(session.State.PriceFile.read(back));
    EXPECT_EQ(back, written);
}

TEST_F(DatabaseTest, BindingAfterAFailedOpenNamesTheIndex) {
    session.State.IndexFile.assign(dir.prefix() + "absent.idx");
    EXPECT_EQ(session.State.IndexFile.open().code, 2);
    BindIndexFile(session.State);
    EXPECT_EQ(session.State.IndexFile.name(), dir.prefix() + "stock.idx");
    EXPECT_FALSE(session.State.IndexFile.isOpen());
}

TEST_F(DatabaseTest, TheIndexKeepsTheMarketIndexEntryAsRecord0) {
    BindIndexFile(session.State);
    ASSERT_TRUE(session.State.IndexFile.rewrite());
    ASSERT_TRUE(
        session.State.IndexFile.write(StockEntry::padded("Market Index", MarketIndexTicker)));
    ASSERT_TRUE(session.State.IndexFile.write(StockEntry::padded("Big Hill Mining Co.", "BHM")));
    ASSERT_TRUE(session.State.IndexFile.close());
    ASSERT_TRUE(session.State.IndexFile.open());
    EXPECT_EQ(session.State.IndexFile.size(), 2);
    ASSERT_TRUE(session.State.IndexFile.seek(1));
    ASSERT_TRUE(session.State.IndexFile.read(session.State.CurrentStock));
    EXPECT_EQ(session.State.CurrentStock.Ticker, "BHM   ");
    ASSERT_TRUE(session.State.IndexFile.seek(0));
    ASSERT_TRUE(session.State.IndexFile.read(session.State.CurrentStock));
    EXPECT_EQ(session.State.CurrentStock.Ticker, "######");
    EXPECT_EQ(session.State.CurrentStock.Name.size(), 30u);
    StockEntry unchanged = session.State.CurrentStock;
    EXPECT_EQ(session.State.IndexFile.seek(3).code, 145);
    ASSERT_TRUE(session.State.IndexFile.seek(2));
    // Past the end: the buffer stays.
    EXPECT_EQ(session.State.IndexFile.read(session.State.CurrentStock).code, 100);
    EXPECT_EQ(session.State.CurrentStock, unchanged);
}

}  // namespace
}  // namespace vantrel
