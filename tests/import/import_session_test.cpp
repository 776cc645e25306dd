// The imports through the whole program: Alt-4 with a layout described in the dialog, the file
// picked in the file dialog, the closing box with its counts and the skipped lines, the records
// in the price files; Alt-3 with a CompuServe file.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "db/dates.h"
#include "db/program_state.h"
#include "db/session.h"
#include "db/user_layout.h"
#include "e2e/session_fixture.h"
#include "import_support.h"
#include "platform/clock.h"
#include "platform/file_seam.h"
#include "support/data_folder.h"
#include "support/writer_lock_probe.h"

namespace vantrel::test {
namespace {

using ui::HeadlessBackend;

class ImportSession : public SessionTest {
  protected:
    void SetUp() override {
        SessionTest::SetUp();
        writeDatabase(27);
    }
    std::vector<PriceRecord> prices(const std::string& ticker) const {
        return decodeRecords<PriceRecord>(dir.read("DATA/" + ticker + ".pce"));
    }
    HeadlessBackend& see(const std::string& text) {
        return term.expect([text](HeadlessBackend& t) {
            EXPECT_TRUE(t.contains(text)) << "expected \"" << text << "\" on\n" << t.dump();
        });
    }
};

TEST_F(ImportSession, UserDefinedLayoutFromTheDialogImportsAYahooStyleFile) {
    dir.write("quotes.csv",
              "Ticker,Date,Open,High,Low,Close,Adj Close,Volume\n"
              "BHM,2003-02-28,10.25,11,10,10.75,8.5,99000\n"
              "BHM,2003-02-27,10.0,10.5,9.75,10.25,8.1,120000\n"
              "ZZZ,2003-02-27,1,1,1,1,1,1\n");
    term.keys("Alt+4");
    see("Date Format")
        .keys("'YYYY-MM-DD' Tab '2' Tab '1' Tab '4' Tab '5' Tab '6' Tab '8' Tab Space Alt+O");
    see("Select Stock Data File").keys("'quotes.csv' Enter");
    see("New price(s) successfully added.");
    see("3 records added");
    see("1 bad date");
    see("ZZZ");
    see("View the skipped lines?").keys("y");
    see("bad date        Ticker,Date,Open").keys("Esc");
    // The new records in the stock's price dates.
    term.keys("F6 Down Enter");
    see("27-02-2003").keys("Esc Alt+X");
    EXPECT_EQ(RunVantrel(term), 0);

    std::vector<PriceRecord> bhm = prices("BHM");
    ASSERT_EQ(bhm.size(), 2u);
    EXPECT_EQ(bhm[0].DateText, "27-02-2003");  // in date order although read newest first
    EXPECT_EQ(bhm[1].DateText, "28-02-2003");
    EXPECT_EQ(bhm[1].Close, 10.75);
    EXPECT_EQ(prices("ZZZ").size(), 1u);
    // The description is kept in the data folder, 51 bytes.
    const std::string def = dir.read("DATA/user.def");
    ASSERT_EQ(def.size(), 51u);
    EXPECT_EQ(UserLayout::decode(std::span<const std::uint8_t, 51>(
                  reinterpret_cast<const std::uint8_t*>(def.data()), 51)),
              (UserLayout{"YYYY-MM-DD", "2", "1", "4", "5", "6", "8", 1}));
}

TEST_F(ImportSession, FortyTickersNotInTheStockListAreAllListedWithTheirLines) {
    std::vector<std::string> lines;
    for (int i = 1; i <= 40; ++i) {
        const std::string t = "N" + std::to_string(i);
        lines.push_back(CompuServeLine(t, "100", "2", "1", "1.5", "7/3"));
        if (i == 40) lines.push_back(CompuServeLine(t, "100", "2", "1", "1.5", "7/4"));
    }
    lines.insert(lines.begin(), {" Ticker", "------"});
    dir.write("cis.txt", JoinLines(lines));
    term.keys("Alt+3");
    see("Select Stock Data File").keys("'cis.txt' Enter");
    see("41 records added");
    see("40 tickers not in the stock list:");
    see("View all 40 of them?").keys("y");
    see("New Tickers");
    see("N1             1");
    term.keys("End");
    see("N40            2").keys("Esc Alt+X");
    EXPECT_EQ(runOn(platform::Clock::FixedAt(1995, 7, 10)), 0);
    EXPECT_EQ(prices("N40").size(), 2u);
}

TEST_F(ImportSession, CancellingTheDialogKeepsUserDefAndTheFileDialogImportsNothing) {
    const UserLayout saved{"DD/MM/YY", "1", "10", "", "", "17", "", 0};
    const auto b = saved.encode();
    dir.write("DATA/user.def", std::string(b.begin(), b.end()));
    // The dialog offers the saved description; Cancel changes nothing.
    term.keys("Alt+4");
    term.expect([](HeadlessBackend& t) { EXPECT_TRUE(t.contains("DD/MM/YY")) << t.dump(); });
    term.keys("'XX' Esc");
    // Confirmed, then the file dialog cancelled: the description is kept, nothing imported.
    term.keys("Alt+4 'MM/DD/YY' Alt+O");
    see("Select Stock Data File").keys("Esc Alt+X");
    EXPECT_EQ(RunVantrel(term), 0);
    const std::string def = dir.read("DATA/user.def");
    ASSERT_EQ(def.size(), 51u);
    EXPECT_EQ(def.substr(1, 8), "MM/DD/YY");
    EXPECT_FALSE(dir.exists("DATA/BHM.pce"));
}

TEST_F(ImportSession, AUserDefThatCannotBeReadIsReportedAndNotWrittenOver) {
    const UserLayout saved{"DD/MM/YY", "1", "10", "", "", "17", "", 0};
    const auto b = saved.encode();
    dir.write("DATA/user.def", std::string(b.begin(), b.end()));
    const std::string before = dir.read("DATA/user.def");
    platform::setFileOpHook([](platform::FileOp op, const std::string& path) {
        return op == platform::FileOp::Read && path.ends_with("user.def") ? EIO : 0;
    });
    // No dialog with an empty layout whose Ok would replace the saved one.
    term.keys("Alt+4");
    see("*** I/O Error #162").keys("Enter Alt+O Alt+X");
    EXPECT_EQ(RunVantrel(term), 0);
    platform::setFileOpHook({});
    EXPECT_EQ(dir.read("DATA/user.def"), before);
}

TEST_F(ImportSession, CompuServeFileAndAFileThatCannotBeOpened) {
    dir.write("cis.txt",
              JoinLines({" Ticker", "------", CompuServeLine("BHM", "100", "2", "1", "1.5", "7/3"),
                         CompuServeLine("BHM", "100", "2", "1", "x", "7/4")}));
    ASSERT_EQ(::mkfifo((dir.prefix() + "pipe.txt").c_str(), 0600), 0);
    term.keys("Alt+3");
    see("Select Stock Data File").keys("'cis.txt' Enter");
    see("1 record added");
    see("1 bad number").keys("Enter");
    // A pipe chosen as the file is not read (nothing would ever come).
    term.keys("Alt+3 'pipe.txt' Enter");
    see("Unable to open file!").keys("Enter Alt+X");
    EXPECT_EQ(runOn(platform::Clock::FixedAt(1995, 7, 10)), 0);
    std::vector<PriceRecord> bhm = prices("BHM");
    ASSERT_EQ(bhm.size(), 1u);
    EXPECT_EQ(bhm[0].DateText, "03-07-1995");
}

// Another program (an import from cron) can take the writers' lock on the data folder, as it
// would from its own process.
TEST_F(ImportSession, TheClosingBoxesLeaveTheDatabaseFreeForOtherWriters) {
    dir.write("cis.txt",
              JoinLines({" Ticker", "------", CompuServeLine("BHM", "100", "2", "1", "1.5", "7/3"),
                         CompuServeLine("BHM", "100", "2", "1", "x", "7/4")}));
    const std::string data = dir.prefix() + "DATA";
    auto free = [&](HeadlessBackend&) { EXPECT_TRUE(lockIsFree(data)); };
    term.keys("Alt+3");
    see("Select Stock Data File").keys("'cis.txt' Enter");
    see("View the skipped lines?").expect(free).keys("y");
    see("Skipped Lines").expect(free).keys("Esc");
    // The same box without skipped lines, and the error box of a file that cannot be opened.
    dir.write("cis2.txt", JoinLines({" Ticker", "------",
                                     CompuServeLine("BHM", "100", "2", "1", "1.5", "7/5")}));
    term.keys("Alt+3 'cis2.txt' Enter");
    see("1 record added").expect(free).keys("Enter");
    term.keys("Alt+3 'nowhere.txt' Enter");
    see("Unable to open file!").expect(free).keys("Enter Alt+X");
    EXPECT_EQ(runOn(platform::Clock::FixedAt(1995, 7, 10)), 0);
    EXPECT_EQ(prices("BHM").size(), 2u);
}

TEST_F(ImportSession, OneStockTabSeparatedFileGoesToTheStockPickedFromTheList) {
    // A spreadsheet's export: tabs, LF line ends, US dates with one-digit parts, newest first.
    dir.write("bhm.tsv",
              "Date\tOpen\tHigh\tLow\tClose\tVolume\n"
              "3/3/2003\t10.5\t11\t10.25\t10.75\t5000\n"
              "2/28/2003\t10\t10.75\t9.5\t10.5\t4000\n"
              "2/27/2003\t9.5\t10\t9.25\t9.75\t3000\n");
    term.keys("Alt+4");
    see("Date Format")
        .keys("'MM/DD/YYYY' Tab '1' Tab Tab '3' Tab '4' Tab '5' Tab '6' Tab Space Alt+O");
    see("Select Stock Data File").keys("'bhm.tsv' Enter");
    see("Enter stock to import prices for").keys("Down Enter");
    see("3 records added to Big Hill Mining Co. (BHM)");
    see("1 bad date").keys("n Alt+X");
    EXPECT_EQ(RunVantrel(term), 0);

    std::vector<PriceRecord> bhm = prices("BHM");
    ASSERT_EQ(bhm.size(), 3u);
    EXPECT_EQ(bhm[0].DateText, "27-02-2003");
    EXPECT_EQ(bhm[1].DateText, "28-02-2003");
    EXPECT_EQ(bhm[2].DateText, "03-03-2003");
    EXPECT_EQ(bhm[2].DateSerial, MakeDateSerial(2003, 3, 3));
    EXPECT_EQ(bhm[2].High, 11);
    EXPECT_EQ(bhm[2].Low, 10.25);
    EXPECT_EQ(bhm[2].Close, 10.75);
    EXPECT_EQ(bhm[2].Volume, 5000);
    EXPECT_EQ(dir.read("DATA/user.def").substr(19, 1), std::string(1, '\0'));  // no ticker
}

}  // namespace
}  // namespace vantrel::test
