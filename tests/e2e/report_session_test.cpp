// The reports through the whole program: the stock history picked, dated, shown, written to
// its file and printed into a file through VANTREL_PRINTER, back to the desktop each time;
// the buy/sell analysis listed and printed; and the messages for a file that cannot be
// written and a printer command that cannot be started.
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>

#include "db/price_record.h"
#include "session_fixture.h"
#include "support/file_bytes.h"

namespace vantrel::test {
namespace {

using ui::HeadlessBackend;

class ReportSession : public SessionTest {
  protected:
    void SetUp() override {
        SessionTest::SetUp();
        writeDatabase(28);
        ::setenv("VANTREL_PRINTER", paper().c_str(), 1);
    }
    void TearDown() override { ::unsetenv("VANTREL_PRINTER"); }

    std::string paper() const { return dir.prefix() + "paper.txt"; }

    // `count` days of June 1993 on (day numbers 4900 on), closing at 2.45 and up.
    void writePrices(const std::string& ticker, int count) {
        std::vector<PriceRecord> r;
        for (int i = 0; i < count; ++i) {
            PriceRecord p;
            p.DateText = (i % 30 < 9 ? "0" : "") + std::to_string(i % 30 + 1) + "-" +
                         (i / 30 + 6 < 10 ? "0" : "") + std::to_string(i / 30 + 6) + "-1993";
            p.DateSerial = 4900 + i;
            p.High = 2.5 + i;
            p.Low = 2.4 + i;
            p.Close = 2.45 + i;
            p.Volume = 12000 + i;
            r.push_back(p);
        }
        writeFileBytes(dir.prefix() + "DATA/" + ticker + ".pce", encodeRecords(r));
    }

    HeadlessBackend& see(const std::string& text) {
        return term.expect([text](HeadlessBackend& t) {
            EXPECT_TRUE(t.contains(text)) << "expected \"" << text << "\" on\n" << t.dump();
        });
    }
    HeadlessBackend& notSee(const std::string& text) {
        return term.expect([text](HeadlessBackend& t) {
            EXPECT_FALSE(t.contains(text)) << "did not expect \"" << text << "\" on\n" << t.dump();
        });
    }
    // F7, the stock on list line `line` (1: the market index), the offered dates.
    void historyOf(int line) {
        term.keys("F7");
        see("Stock to view history for");
        see("Market Index");
        for (int i = 1; i < line; ++i) term.keys("Down");
        term.keys("Enter");
        see("Dates to Display");
        see("Date Format is DD-MM-YYYY");
        see("1-01-1900");
        term.keys("Enter");
        see("Print Stock History to:");
    }
};

TEST_F(ReportSession, HistoryOnScreenToAFileAndOnPaper) {
    writePrices("BHM", 46);
    historyOf(2);
    term.keys("Enter");  // Screen
    see("Date             High        Low      Close       Volume");
    see("01-06-1993      2.500      2.400      2.450        12000");
    notSee("16-07-1993");
    term.keys("End");
    see("16-07-1993     47.500     47.400     47.450        12045");
    term.keys("Esc");
    notSee("Stock History");

    historyOf(2);
    term.keys("Down Enter");  // File
    see("History file \"BHM.HST\" has been created in the current directory.");
    term.keys("Enter");

    historyOf(2);
    term.keys("Down Down Enter");  // Printer
    see("Is the paper ready and the printer on-line?");
    term.keys("y");
    notSee("Printer Error");
    term.keys("Alt+X");
    EXPECT_EQ(RunVantrel(term), 0);

    const std::string file = dir.read("BHM.HST");
    EXPECT_EQ(file.substr(0, 51), "Stock history for: Big Hill Mining Co.           \r\n");
    EXPECT_NE(
        file.find("\r\n\r\nDate,High,Low,Close,Volume\r\n01-06-1993,2.50,2.40,2.45,12000\r\n"),
        std::string::npos);
    EXPECT_NE(file.find("16-07-1993,47.50,47.40,47.45,12045\r\n"), std::string::npos);
    EXPECT_EQ(workingCopiesIn(dir.prefix()), "");

    const std::string printed = dir.read("paper.txt");
    EXPECT_NE(printed.find("Page 1 of 2\r\n\f\r\n"), std::string::npos);
    EXPECT_NE(printed.find("16-07-1993      47.50      47.40      47.45        12045\r\n"),
              std::string::npos);
    EXPECT_EQ(printed.substr(printed.size() - 18), "\r\nPage 2 of 2\r\n\f\r\n");
}

TEST_F(ReportSession, MarketIndexInTwoColumnsAndTheDateRangeLimitsTheScreenOnly) {
    writePrices("######", 40);
    historyOf(1);
    term.keys("Enter");
    see("Date             Index Value");
    see("01-06-1993      2.450");
    term.keys("Esc");
    // A range of three days in June; a TO date in the future shows nothing.
    term.keys("F7 Enter");
    see("Dates to Display");
    term.keys("'03-06-1993' Tab '05-06-1993' Enter Enter");
    see("03-06-1993      4.450");
    see("05-06-1993      6.450");
    notSee("06-06-1993");
    notSee("02-06-1993");
    term.keys("Esc F7 Enter Tab '01-01-2999' Enter Enter");
    see("Index Value");
    notSee("-1993");
    term.keys("Esc");

    term.keys("F7 Enter");
    see("Dates to Display");
    term.keys("'03-06-1993' Tab '05-06-1993' Enter Down Enter");
    see("History file \"MKTINDEX.HST\" has been created in the current directory.");
    term.keys("Enter Alt+X");
    EXPECT_EQ(RunVantrel(term), 0);
    const std::string file = dir.read("MKTINDEX.HST");
    EXPECT_NE(file.find("Date,Index Value\r\n01-06-1993,2.45\r\n"), std::string::npos);
    EXPECT_NE(file.find("10-07-1993,41.45\r\n"), std::string::npos);  // every day
}

TEST_F(ReportSession, NoPricesAnUnwritableFileAndCancelEverywhere) {
    std::filesystem::create_directory(dir.path() / "BHM.HST");  // the name is taken by a folder
    // No prices yet: told after the dates, before the output choice.
    term.keys("F7 Down Enter Enter");
    see("There are no prices on file!");
    term.keys("Enter");
    term.keys("F7 Esc F7 Down Enter Esc");
    notSee("Stock History");
    term.keys("Alt+X");
    EXPECT_EQ(RunVantrel(term), 0);

    writePrices("BHM", 3);
    HeadlessBackend again(80, 25);
    again.keys("F7 Down Enter Enter Down Enter").expect([](HeadlessBackend& t) {
        EXPECT_TRUE(t.contains("A write error has occurred - history file not written correctly!"))
            << t.dump();
        EXPECT_TRUE(t.contains("Disk Error")) << t.dump();
    });
    again.keys("Enter Alt+X");
    EXPECT_EQ(RunVantrel(again), 0);
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "BHM.HST"));
    EXPECT_EQ(workingCopiesIn(dir.prefix()), "");
}

// A file left out of date order with its mark (an import of an earlier version cut short) after
// the start: the history sorts it first, under the lock, and lists it in date order.
TEST_F(ReportSession, AFileMarkedOutOfOrderIsSortedBeforeItsHistoryIsListed) {
    writePrices("BHM", 3);
    const std::string path = dir.prefix() + "DATA/BHM.pce";
    const std::string sorted = readFileBytes(path);
    term.expect([&](HeadlessBackend&) {
        std::vector<PriceRecord> r = decodeRecords<PriceRecord>(sorted);
        std::swap(r[0], r[2]);
        writeFileBytes(path, encodeRecords(r));
        writeFileBytes(path + ".unsorted", "");
    });
    historyOf(2);
    term.keys("Enter");  // Screen
    term.expect([](HeadlessBackend& t) {
        const auto first = t.find("01-06-1993");
        const auto last = t.find("03-06-1993");
        ASSERT_TRUE(first && last) << t.dump();
        EXPECT_LT(first->y, last->y) << t.dump();
    });
    term.keys("Esc Alt+X");
    EXPECT_EQ(RunVantrel(term), 0);
    EXPECT_EQ(readFileBytes(path), sorted);
    EXPECT_FALSE(dir.exists("DATA/BHM.pce.unsorted"));
}

// A link under the history file's name, to a file or to nothing outside the folder: the program
// chose that name, so the link is neither written through nor replaced.
TEST_F(ReportSession, AHistoryFileNameTakenByALinkIsNotWrittenThrough) {
    writePrices("BHM", 3);
    const std::filesystem::path outside = dir.path() / "outside";
    std::filesystem::create_directory(outside);
    dir.write("outside/victim", "not a history");
    for (const char* target : {"victim", "none"}) {
        SCOPED_TRACE(target);
        std::filesystem::remove(dir.path() / "BHM.HST");
        std::filesystem::create_symlink(outside / target, dir.path() / "BHM.HST");
        HeadlessBackend session(80, 25);
        session.keys("F7 Down Enter Enter Down Enter").expect([](HeadlessBackend& t) {
            EXPECT_TRUE(t.contains("A write error has occurred")) << t.dump();
        });
        session.keys("Enter Alt+X");
        EXPECT_EQ(RunVantrel(session), 0);
        EXPECT_TRUE(std::filesystem::is_symlink(dir.path() / "BHM.HST"));
    }
    EXPECT_EQ(dir.read("outside/victim"), "not a history");
    EXPECT_FALSE(std::filesystem::exists(outside / "none"));
    EXPECT_EQ(workingCopiesIn(dir.prefix()), "");
}

TEST_F(ReportSession, BuySellAnalysisListedAndPrinted) {
    writePrices("BHM", 60);
    term.keys("F8");
    see("Buy/Sell Analysis");
    see("Stock Name                         Ticker     Advice");
    see("Big Hill Mining Co.                BHM        HOLD");
    term.keys("Enter");
    see("Output to printer?");
    term.keys("y");
    see("Is paper ready and printer on-line?");
    term.keys("n");
    see("Print aborted by user...");
    term.keys("Enter F8 Enter y y");
    notSee("Printer Error");
    term.keys("F8 Esc n Alt+X");
    EXPECT_EQ(RunVantrel(term), 0);
    const std::string printed = dir.read("paper.txt");
    EXPECT_EQ(printed.substr(0, 27), "                   Page 1\r\n");
    EXPECT_NE(printed.find("Big Hill Mining Co.                BHM        HOLD     \r\n\f\r\n"),
              std::string::npos);
}

TEST_F(ReportSession, TheAnalysisOfTheMarketIndexAloneKeepsItsFullTitle) {
    dir.write("DATA/stock.idx", entryBytes("Market Index", "######"));
    term.keys("F8");
    see("Buy/Sell Analysis");
    term.expect([](HeadlessBackend& t) {
        // The box is as wide as with stocks: 55 characters of a line and 21 of frame and buttons,
        // from column 2 to 77, its title whole.
        const auto title = t.find(" Buy/Sell Analysis ");
        ASSERT_TRUE(title.has_value()) << t.dump();
        EXPECT_EQ(t.charAt(2, title->y), 0xC9) << t.dump();  // the frame's corners
        EXPECT_EQ(t.charAt(77, title->y), 0xBB) << t.dump();
        EXPECT_TRUE(t.contains("Stock Name                         Ticker     Advice")) << t.dump();
    });
    term.keys("Enter n Alt+X");
    EXPECT_EQ(RunVantrel(term), 0);
}

// The counter of the wait box counts each stock as it is analysed, right after the words,
// also on a wide terminal where the box stands centred.
TEST_F(ReportSession, TheAnalysisCountsTheStocksInItsWaitBox) {
    dir.write("DATA/stock.idx",
              entryBytes("Market Index", "######") + entryBytes("Big Hill Mining Co.", "BHM") +
                  entryBytes("Flounder Corporation", "FCO") + entryBytes("Gamma Holdings", "GAM"));
    for (const char* t : {"BHM", "FCO", "GAM"}) writePrices(t, 40);
    for (const auto& [columns, rows] : {std::pair{80, 25}, std::pair{132, 43}}) {
        SCOPED_TRACE(std::to_string(columns) + "x" + std::to_string(rows));
        HeadlessBackend wide(columns, rows);
        std::vector<std::string> counted;
        wide.onPresent([&counted](HeadlessBackend& t) {
            const std::optional<ui::Point> words = t.find("Now analysing stock number ");
            if (!words) return;
            const std::string after = t.text(words->x + 27, words->y, 8);
            if (counted.empty() || counted.back() != after) counted.push_back(after);
        });
        wide.keys("F8");
        wide.expect([](HeadlessBackend& t) { EXPECT_TRUE(t.contains("Gamma Holdings")); });
        wide.keys("Esc n Alt+X");
        EXPECT_EQ(RunVantrel(wide), 0);
        EXPECT_EQ(counted,
                  (std::vector<std::string>{"        ", "1 of 3  ", "2 of 3  ", "3 of 3  "}));
    }
}

// A long printer path: the message breaks its lines so that the box keeps its sides on an
// 80-column screen and the whole path and the reason can be read.
TEST_F(ReportSession, APrinterFileWithALongPathIsToldInABoxThatFits) {
    writePrices("BHM", 3);
    const std::string path = dir.prefix() + "no-such-folder/for/the/printer/output/of/reports.txt";
    ::setenv("VANTREL_PRINTER", path.c_str(), 1);
    historyOf(2);
    term.keys("Down Down Enter y");
    see("Printer Error");
    term.expect([](HeadlessBackend& t) {
        const std::optional<ui::Point> title = t.find("Printer Error");
        ASSERT_TRUE(title.has_value()) << t.dump();
        // The desktop shows at both ends of the title line: the frame lies inside the screen.
        EXPECT_EQ(t.charAt(0, title->y), t.charAt(0, t.rows() - 3)) << t.dump();
        EXPECT_EQ(t.charAt(t.columns() - 1, title->y), t.charAt(t.columns() - 1, t.rows() - 3))
            << t.dump();
        EXPECT_TRUE(t.contains("(No such file or directory).")) << t.dump();
        EXPECT_TRUE(t.contains("of/reports.txt\" cannot be opened")) << t.dump();
        EXPECT_TRUE(t.contains("(a file path, or |command).")) << t.dump();
    });
    term.keys("Enter");
    notSee("Printer Error");
    term.keys("Alt+X");
    EXPECT_EQ(RunVantrel(term), 0);
}

TEST_F(ReportSession, APrinterCommandThatCannotStartIsToldOnce) {
    writePrices("BHM", 3);
    ::setenv("VANTREL_PRINTER", "|no-such-spooler-anywhere", 1);
    historyOf(2);
    term.keys("Down Down Enter y");
    see("Printer Error");
    see("Vantrel could not print the report:");
    see("VANTREL_PRINTER=|no-such-spooler-anywhere");
    term.keys("Enter");
    notSee("Printer Error");
    term.keys("Alt+X");
    EXPECT_EQ(RunVantrel(term), 0);
}

TEST_F(ReportSession, WithoutTheSettingTheBoxNamesTheDefaultCommandTried) {
    writePrices("BHM", 3);
    ::unsetenv("VANTREL_PRINTER");
    // A spooler of our own that refuses the job, found first on the path: nothing is printed.
    std::filesystem::create_directory(dir.path() / "bin");
    dir.write("bin/lp", "#!/bin/sh\ncat >/dev/null\nexit 3\n");
    ::chmod((dir.prefix() + "bin/lp").c_str(), 0755);
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", (dir.prefix() + "bin:" + path).c_str(), 1);
    historyOf(2);
    term.keys("Down Down Enter y");
    see("Printer Error");
    see("the command \"lp -s\" ended with exit status 3.");
    see("VANTREL_PRINTER is not set: \"lp -s\" is the default.");
    see("Set it to a file path, or |command.");
    notSee("VANTREL_PRINTER=|lp");
    term.keys("Enter Alt+X");
    EXPECT_EQ(RunVantrel(term), 0);
    ::setenv("PATH", path.c_str(), 1);
}

}  // namespace
}  // namespace vantrel::test
