// The CSV File import through the whole program: the preview before a file is written (Ok
// writes, Cancel writes nothing), several files marked with Space in the file dialog, and the
// closing box over all of them.
#include "db/program_state.h"
#include "e2e/session_fixture.h"
#include "support/data_folder.h"

namespace vantrel::test {
namespace {

using ui::HeadlessBackend;

class CsvImportSession : public SessionTest {
  protected:
    void SetUp() override {
        SessionTest::SetUp();
        writeDatabase(27);
        dir.write("BHM.csv",
                  "Date,Open,High,Low,Close,Adj Close,Volume\n"
                  "2024-01-03,10,11,9.5,10.5,10.4,1200\n"
                  "2024-01-02,9,10,8.5,9.5,9.4,1100\n");
        dir.write("more.csv",
                  "Symbol;Date;Close;Volume\n"
                  "BHM;04.01.2024;10,75;1,2K\n"
                  "ZZZ;04.01.2024;1;1\n");
    }
    std::vector<PriceRecord> prices() const {
        return dir.exists("DATA/BHM.pce") ? decodeRecords<PriceRecord>(dir.read("DATA/BHM.pce"))
                                          : std::vector<PriceRecord>{};
    }
    HeadlessBackend& see(const std::string& text) {
        return term.expect([text](HeadlessBackend& t) {
            EXPECT_TRUE(t.contains(text)) << "expected \"" << text << "\" on\n" << t.dump();
        });
    }
};

TEST_F(CsvImportSession, ThePreviewShowsWhatWillBeStoredAndOkWritesIt) {
    term.keys("Alt+5");
    see("Select Stock Data File").keys("'BHM.csv' Enter");
    see("stock BHM, from the file name");
    see("Columns: date=Date, high=High, low=Low, close=Close, volume=Volume");
    see("Dates: YYYY-MM-DD");
    see("First records:       High        Low         Close       Volume");
    see("  BHM    03-01-2024  11          9.5         10.5        1200");
    see("To add: 2    Already on file: 0").keys("Enter");
    see("2 records added to 1 stock from 1 file").keys("Enter");
    // The same file again: nothing new, and Cancel leaves the file as it is.
    term.keys("Alt+5 'BHM.csv' Enter");
    see("To add: 0    Already on file: 2").keys("Esc");
    see("cancelled, nothing written").keys("Enter Alt+X");
    EXPECT_EQ(RunVantrel(term), 0);
    const auto bhm = prices();
    ASSERT_EQ(bhm.size(), 2u);
    EXPECT_EQ(bhm[0].DateText, "02-01-2024");
    EXPECT_EQ(bhm[1].Close, 10.5);
}

TEST_F(CsvImportSession, CancelInThePreviewWritesNothing) {
    term.keys("Alt+5 'BHM.csv' Enter");
    see("To add: 2").keys("Tab Enter");  // Cancel, pressed
    see("Nothing was imported.");
    term.expect(
        [](HeadlessBackend& t) { EXPECT_FALSE(t.contains("successfully added")) << t.dump(); });
    see("0 records added to 0 stocks from 0 files").keys("Enter Alt+X");
    EXPECT_EQ(RunVantrel(term), 0);
    EXPECT_TRUE(prices().empty());
}

// Space marks both files in the list; All writes the second without its preview. A ticker not
// on file is asked about once.
TEST_F(CsvImportSession, SeveralFilesMarkedInTheFileDialog) {
    term.keys("Alt+5");
    see("Space marks several files").keys("Tab Space Down Space");
    term.expect([](HeadlessBackend& t) {
        EXPECT_TRUE(
            t.contains("\xFB"
                       "BHM.csv"))
            << t.dump();  // the check mark
        EXPECT_TRUE(
            t.contains("\xFB"
                       "more.csv"))
            << t.dump();
    });
    term.keys("Enter");
    see("To add: 2").keys("Alt+A");
    see("Not in the stock list: ZZZ").keys("n");
    see("3 records added to 1 stock from 2 files");
    see("Not in the stock list: ZZZ").keys("Enter Alt+X");
    EXPECT_EQ(RunVantrel(term), 0);
    const auto bhm = prices();
    ASSERT_EQ(bhm.size(), 3u);
    EXPECT_EQ(bhm[2].DateText, "04-01-2024");
    EXPECT_EQ(bhm[2].Close, 10.75);
    EXPECT_EQ(bhm[2].Volume, 1200);
    EXPECT_FALSE(dir.exists("DATA/ZZZ.pce"));
}

}  // namespace
}  // namespace vantrel::test
