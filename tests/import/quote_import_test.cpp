// Whole quote files imported into a real data folder: the CompuServe blocks, user layouts with
// real-world files, line ends, date order and duplicates, failures, bad input, and user.def.
#include "import/quote_import.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

#include "db/dates.h"
#include "import_support.h"
#include "platform/io_result.h"
#include "support/data_folder.h"

namespace vantrel::test {
namespace {

// Imports small quote files through importQuoteFile and checks both the ImportResult it returns
// and the price files left on disk. The constructor prepares the data folder, the stock index and
// a fixed current date. A test then sets the layout, hands the bytes to import, and reads the
// outcome back with readPrices or datesOf. The helpers share the options member, so useLayout and
// other changes must come before the import they are meant for, and they stay in force for later
// imports in the same test. GoogleTest builds a new fixture for each test, so no setting carries
// over to the next one.
class QuoteImport : public ::testing::Test, public DataFolder {
  protected:
    QuoteImport() {
        // The folder has to exist before writeIndex puts the stock index into it.
        std::filesystem::create_directory(dir.path() / "data");
        writeIndex({StockEntry::padded("FTSE 100", "######"),
                    StockEntry::padded("Big Hill Mining Co.", "BHM"),
                    StockEntry::padded("Flounder Corporation", "FCO")});
        options.dataPath = dataDir;
        // CompuServe dates carry no year, so the current date is fixed to keep results the same on
        // whatever day the tests run. With 10 July 1995, 7/3 reads as 3 July 1995.
        options.today = {1995, 7, 10, 0};
    }
    // Writes the bytes unchanged, line ends included, so a test controls exactly what the reader
    // meets. Each call replaces quotes.txt and uses the options as they stand at that moment.
    ImportResult import(const std::string& bytes) {
        return importQuoteFile(dir.write("quotes.txt", bytes), options);
    }
    // Gives the dates in the order the records have in the file, so comparing with a list checks
    // the sorting as well as the contents.
    std::vector<std::string> datesOf(const std::string& ticker) const {
        std::vector<std::string> out;
        for (const PriceRecord& r : readPrices(ticker)) out.push_back(r.DateText);
        return out;
    }
    // Positions are given as text, as the layout stores them: columns in a fixed layout, field
    // numbers in a comma one. An empty string means the file has no such field.
    void useLayout(const char* code, const char* date, const char* ticker, const char* high,
                   const char* low, const char* close, const char* volume, bool comma) {
        options.format = ImportFormat::UserLayout;
        // The braces fill the layout by position. The first seven values are all text, so swapping
        // two of them would still compile and make the import read the wrong columns.
        options.layout = {
            code, date,  ticker, high,
            low,  close, volume, comma ? UserLayout::CommaDelimited : std::uint16_t{0}};
    }

    // Used by import at each call; tests also change it directly, for a dry run or to go back to
    // the CompuServe format.
    ImportOptions options;
};

TEST_F(QuoteImport, CompuServeBlocksAddOneRecordPerQuoteToEachTickersFile) {
    const std::string file = JoinLines(
        {
            "CompuServe quotes for July", " Ticker  Volume    High      Low       Close",
            "--------------------------------------------",
            CompuServeLine("BHM", "1200", "10.5", "9.5", "10", "7/3"),
            CompuServeLine("  fco", "300", "5", "4", "4.5", "7/3"),
            CompuServeLine("NEW", "10", "1", "1", "1", "7/3"), "", "page footer", " Ticker",
            "-------",
            CompuServeLine("BHM", "1300", "11", "10", "10.5", "7/5"),  // the last line, no end
        },
        "\r\n", false);
    ImportResult r = import(file);
    EXPECT_TRUE(r.opened);
    EXPECT_EQ(r.added, 4);
    EXPECT_EQ(r.skippedTotal(), 0);
    EXPECT_EQ(r.ioError, 0);
    EXPECT_EQ(datesOf("BHM"), (std::vector<std::string>{"03-07-1995", "05-07-1995"}));
    EXPECT_EQ(datesOf("FCO"), (std::vector<std::string>{"03-07-1995"}));
    EXPECT_EQ(r.tickersAdded, (std::vector<std::string>{"BHM", "FCO", "NEW"}));
    EXPECT_EQ(r.tickersNotInList, (std::vector<TickerLines>{{"NEW", 1}}));
    const PriceRecord first = readPrices("BHM")[0];
    EXPECT_EQ(first.DateSerial, MakeDateSerial(1995, 7, 3));
    EXPECT_EQ(first.High, 10.5);
    EXPECT_EQ(first.Volume, 1200);
}

// Without a heading no block opens, so even a well-formed quote line is passed over. The opened
// flag says only that the file could be read, not that quotes were found.
TEST_F(QuoteImport, AFileWithoutATickerHeaderAddsNothingButIsOpened) {
    ImportResult r = import(JoinLines({CompuServeLine("BHM", "1", "1", "1", "1", "7/3")}));
    EXPECT_TRUE(r.opened);
    EXPECT_EQ(r.added, 0);
    // No empty price file may be left behind for a ticker that received no record.
    EXPECT_FALSE(std::filesystem::exists(priceFile("BHM")));
}

// The close in each line is 10 plus the day of the month, apart from the repeat with 99, so a
// stored close shows which line it came from.
TEST_F(QuoteImport, ImportingTwiceChangesNothingAndRecordsStayInDateOrder) {
    writePrices("BHM", {price("04-07-1995", MakeDateSerial(1995, 7, 4), 7)});
    useLayout("DD-MM-YYYY", "1", "12", "", "", "19", "", false);
    // Newest first, with a date already on file and one given twice.
    const std::string file = JoinLines(
        {
            "06-07-1995 BHM    16",
            "05-07-1995 BHM    15",
            "04-07-1995 BHM    14",
            "05-07-1995 BHM    99",
            "03-07-1995 BHM    13",
            "01-07-1995 BHM    11",
        },
        "\n");
    ImportResult r = import(file);
    // Of six lines, those for 6, 5, 3 and 1 July are added. 4 July is on file already, and the
    // second 5 July repeats a date added two lines earlier.
    EXPECT_EQ(r.added, 4);
    EXPECT_EQ(r.skippedFor(SkipReason::AlreadyOnFile), 2);
    EXPECT_EQ(datesOf("BHM"), (std::vector<std::string>{"01-07-1995", "03-07-1995", "04-07-1995",
                                                        "05-07-1995", "06-07-1995"}));
    EXPECT_EQ(readPrices("BHM")[2].Close, 7);  // the record on file stays
    const std::string before = readFileBytes(priceFile("BHM"));
    // Now all six dates are on file, so the same input must leave the price file byte for byte as
    // it was.
    ImportResult again = import(file);
    EXPECT_EQ(again.added, 0);
    EXPECT_EQ(again.skippedFor(SkipReason::AlreadyOnFile), 6);
    EXPECT_EQ(readFileBytes(priceFile("BHM")), before);
    ASSERT_EQ(again.skippedLines.size(), 6u);
    // Index 1 is the second skipped line. Line numbers count from 1, and the text is kept without
    // its line end.
    EXPECT_EQ(again.skippedLines[1].lineNumber, 2);
    EXPECT_EQ(again.skippedLines[1].text, "05-07-1995 BHM    15");
}

// Days newer than the file's, listed newest first (with a repeat): appended in date order to the
// file itself, which is not replaced (the same file, its first record untouched); a file new to
// the import is made in date order too.
TEST_F(QuoteImport, NewerDaysListedNewestFirstAreAppendedInDateOrderWithoutARewrite) {
    writePrices("BHM", {price("30-06-1995", MakeDateSerial(1995, 6, 30), 7)});
    struct stat before {};
    ASSERT_EQ(::stat(priceFile("BHM").c_str(), &before), 0);
    useLayout("DD-MM-YYYY", "1", "12", "", "", "19", "", false);
    ImportResult r =
        import(JoinLines({"06-07-1995 BHM    16", "05-07-1995 NEW    5", "05-07-1995 BHM    15",
                          "06-07-1995 BHM    99", "03-07-1995 NEW    3", "03-07-1995 BHM    13"},
                         "\n"));
    EXPECT_EQ(r.added, 5);
    EXPECT_EQ(r.skippedFor(SkipReason::AlreadyOnFile), 1);
    ASSERT_EQ(r.skippedLines.size(), 1u);
    EXPECT_EQ(r.skippedLines[0].lineNumber, 4);
    EXPECT_EQ(datesOf("BHM"),
              (std::vector<std::string>{"30-06-1995", "03-07-1995", "05-07-1995", "06-07-1995"}));
    std::vector<double> closes;
    for (const PriceRecord& p : readPrices("BHM")) closes.push_back(p.Close);
    EXPECT_EQ(closes, (std::vector<double>{7, 13, 15, 16}));  // the first line of a day counts
    EXPECT_EQ(datesOf("NEW"), (std::vector<std::string>{"03-07-1995", "05-07-1995"}));
    struct stat after {};
    ASSERT_EQ(::stat(priceFile("BHM").c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_FALSE(std::filesystem::exists(priceFile("BHM") + ".$$$"));
}

TEST_F(QuoteImport, DatesOfAFileOutOfOrderWithRepeatsAreKnownWhereverTheyStand) {
    // As an import cut short leaves a file: out of date order, one date twice.
    writePrices("BHM", {price("05-07-1995", MakeDateSerial(1995, 7, 5), 5),
                        price("03-07-1995", MakeDateSerial(1995, 7, 3), 3),
                        price("07-07-1995", MakeDateSerial(1995, 7, 7), 7),
                        price("03-07-1995", MakeDateSerial(1995, 7, 3), 3)});
    // The date takes columns 1 to 10, the ticker starts at column 12 and the close at column 19.
    // High, low and volume are left out.
    useLayout("DD-MM-YYYY", "1", "12", "", "", "19", "", false);
    ImportResult r = import(JoinLines(
        {
            "03-07-1995 BHM    90",  // on file twice
            "08-07-1995 BHM    8",   // after the newest
            "07-07-1995 BHM    91",  // the newest on file
            "04-07-1995 BHM    4",   // between two on file
            "08-07-1995 BHM    92",  // added above
            "04-07-1995 BHM    93",  // added above, out of order
            "01-07-1995 BHM    1",   // before the oldest
            "05-07-1995 BHM    94",  // the first on file
        },
        "\n"));
    EXPECT_EQ(r.added, 3);
    EXPECT_EQ(r.skippedFor(SkipReason::AlreadyOnFile), 5);
    // Four records on file and three added make seven. The import sorts them but keeps the old
    // repeat of 3 July: it refuses new duplicates and does not remove existing ones.
    EXPECT_EQ(datesOf("BHM"),
              (std::vector<std::string>{"01-07-1995", "03-07-1995", "03-07-1995", "04-07-1995",
                                        "05-07-1995", "07-07-1995", "08-07-1995"}));
    std::vector<double> closes;
    for (const PriceRecord& p : readPrices("BHM")) closes.push_back(p.Close);
    // Each wanted record closes at its day of the month, and the refused lines close at 90 to 94,
    // so this list also proves that no refused line replaced a record.
    EXPECT_EQ(closes, (std::vector<double>{1, 3, 3, 4, 5, 7, 8}));
}

TEST_F(QuoteImport, YahooAndStooqFilesImportWithTheirHeaderSkippedAsABadDate) {
    // Positions 3 and 7, the open and the adjusted close, are not named, so those fields are left
    // unread.
    useLayout("YYYY-MM-DD", "2", "1", "4", "5", "6", "8", true);
    // The file begins with a UTF-8 byte order mark and its last line has no line end; neither may
    // cost a record.
    ImportResult yahoo = import(
        "\xEF\xBB\xBFTicker,Date,Open,High,Low,Close,Adj Close,Volume\n"
        "BHM,2003-02-27,10.0,10.5,9.75,10.25,8.1,120000\n"
        "BHM,2003-02-28,10.25,11,10,10.75,8.5,99000");
    EXPECT_EQ(yahoo.added, 2);
    EXPECT_EQ(yahoo.skippedFor(SkipReason::BadDate), 1);
    EXPECT_EQ(yahoo.skippedLines.at(0).lineNumber, 1);
    std::vector<PriceRecord> bhm = readPrices("BHM");
    ASSERT_EQ(bhm.size(), 2u);
    EXPECT_EQ(bhm[0].DateText, "27-02-2003");
    EXPECT_EQ(bhm[0].High, 10.5);
    EXPECT_EQ(bhm[0].Low, 9.75);
    EXPECT_EQ(bhm[0].Close, 10.25);
    EXPECT_EQ(bhm[0].Volume, 120000);

    useLayout("YYYYMMDD", "3", "1", "6", "7", "8", "9", true);
    ImportResult stooq = import(
        "<TICKER>,<PER>,<DATE>,<TIME>,<OPEN>,<HIGH>,<LOW>,<CLOSE>,<VOL>,<OPENINT>\r\n"
        "FCO,D,20030227,000000,5,5.5,4.5,5.25,3000,0\r\n"
        "AAPL.US,D,20030227,000000,5,5.5,4.5,5.25,3000,0\r\n");
    EXPECT_EQ(stooq.added, 1);
    // The heading counts as a bad date although its first field, TICKER in angle brackets, has
    // eight characters, so the date is judged before the ticker's length.
    EXPECT_EQ(stooq.skippedFor(SkipReason::BadDate), 1);
    // AAPL.US has seven characters, one more than the six columns CompuServe gives a ticker. The
    // line is refused rather than cut to a shorter name, which could belong to another stock.
    EXPECT_EQ(stooq.skippedFor(SkipReason::TickerTooLong), 1);
    EXPECT_EQ(datesOf("FCO"), (std::vector<std::string>{"27-02-2003"}));
}

TEST_F(QuoteImport, UnsafeTickersAreSkippedAndNameNoFile) {
    useLayout("YYYY-MM-DD", "2", "1", "", "", "3", "", true);
    const std::vector<std::string> unsafe = {"../x", "..",    "/tmp", ".hid", "a\\b", "\x1b[2J",
                                             "A\aB", "A\x7f", "A*",   "?",    "A:B",  "~X",
                                             "-RF",  "-",     "&T",   "A$",   "A;B",  "A|B"};
    std::vector<std::string> lines;
    for (const std::string& t : unsafe) lines.push_back(t + ",2003-02-27,1");
    lines.push_back("BRK.B,2003-02-27,1");  // letters, digits and . - & after the first
    lines.push_back("at&t,2003-02-27,1");
    lines.push_back("A-1,2003-02-27,1");
    ImportResult r = import(JoinLines(lines));
    EXPECT_EQ(r.added, 3);
    EXPECT_EQ(r.skippedFor(SkipReason::UnsafeTicker), static_cast<std::int64_t>(unsafe.size()));
    EXPECT_EQ(r.tickersAdded, (std::vector<std::string>{"A-1", "AT&T", "BRK.B"}));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "X.pce"));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "x.pce"));
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir.path() / "data"))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"A-1.pce", "AT&T.pce", "BRK.B.pce", "stock.idx"}));
}

TEST_F(QuoteImport, AWriteFailureStopsTheImportNamingTheFileAndKeepsWhatWasWritten) {
    std::filesystem::create_directory(priceFile("FCO"));  // a folder where the file should be
    useLayout("YYYY-MM-DD", "2", "1", "", "", "3", "", true);
    ImportResult r =
        import(JoinLines({"BHM,2003-02-27,1", "FCO,2003-02-27,2", "BHM,2003-02-28,3"}));
    EXPECT_EQ(r.added, 1);
    EXPECT_NE(r.ioError, 0);
    EXPECT_EQ(r.ioErrorFile, priceFile("FCO"));
    // The file is read whole before the writing (under the lock) begins; the writing stops at
    // the failure, so BHM's later line is not added.
    EXPECT_EQ(r.linesRead, 3);
    EXPECT_EQ(datesOf("BHM"), (std::vector<std::string>{"27-02-2003"}));

    // A price file damaged (not whole records) is reported, not written.
    writeFileBytes(priceFile("BHM"), std::string(40, 'x'));
    ImportResult damaged = import("BHM,2003-03-03,1\n");
    EXPECT_EQ(damaged.ioError, 154);
    EXPECT_EQ(damaged.ioErrorFile, priceFile("BHM"));
    EXPECT_EQ(readFileBytes(priceFile("BHM")), std::string(40, 'x'));
}

// A line with no end in sight (a binary file, a file of one endless line) is given up every
// 64 KB as a skipped line; the lines after it are read as ever.
TEST_F(QuoteImport, ALineLongerThan64KBIsGivenUpAsSkippedLines) {
    useLayout("YYYY-MM-DD", "2", "1", "", "", "3", "", true);
    const std::string endless = "BHM,2003-02-26,1" + std::string(3 * 65536 + 100, 'x');
    const ImportResult r = import(endless + "\nBHM,2003-02-27,2\n");
    EXPECT_EQ(r.skippedFor(SkipReason::LineTooLong), 3);
    EXPECT_EQ(r.skippedTotal(), 4);  // and the line's last 100 characters: no date there
    EXPECT_EQ(r.added, 1);
    EXPECT_EQ(datesOf("BHM"), (std::vector<std::string>{"27-02-2003"}));
    ASSERT_FALSE(r.skippedLines.empty());
    EXPECT_EQ(r.skippedLines.front().reason, SkipReason::LineTooLong);
}

TEST_F(QuoteImport, FilesThatCannotBeReadAsTextAreNotOpened) {
    std::filesystem::create_directory(dir.path() / "folder");
    EXPECT_FALSE(importQuoteFile(dir.prefix() + "folder", options).opened);
    EXPECT_FALSE(importQuoteFile(dir.prefix() + "missing.txt", options).opened);
    // Opening a pipe for reading normally waits for a writer, and none comes here, so an import
    // that did not look at the file type first would hang. The ASSERT matters too: without the
    // pipe, the next check would pass merely because the file is missing.
    ASSERT_EQ(::mkfifo((dir.prefix() + "pipe").c_str(), 0600), 0);
    EXPECT_FALSE(importQuoteFile(dir.prefix() + "pipe", options).opened);
}

TEST_F(QuoteImport, BadInputGivesSkippedLinesAndNoCrash) {
    useLayout("DD/MM/YY", "1", "10", "", "", "17", "", false);
    std::string binary;
    // 37 is odd, so its multiples run through all 256 byte values before repeating; 4096 bytes
    // hold each value 16 times, among them zero bytes and line ends.
    for (int i = 0; i < 4096; ++i) binary.push_back(static_cast<char>((i * 37) & 0xFF));
    ImportResult r = import(binary + "\n" + std::string(100000, '9') + "\n05/06/95 ABC    12.5");
    EXPECT_TRUE(r.opened);
    EXPECT_EQ(r.added, 1);
    // Each line read is either added or skipped, so with one record added the skipped count is one
    // less than the lines read.
    EXPECT_EQ(r.skippedTotal(), r.linesRead - 1);
    // The line of 100000 digits must not be kept whole in the report; the text is limited to 255
    // characters.
    for (const SkippedLine& s : r.skippedLines) EXPECT_LE(s.text.size(), 255u);
    EXPECT_EQ(datesOf("ABC"), (std::vector<std::string>{"05-06-1995"}));

    options.format = ImportFormat::CompuServe;
    // The heading opens a block, so that the binary data is met inside one instead of being passed
    // over before it.
    r = import(" Ticker\n" + binary);
    EXPECT_TRUE(r.opened);
    EXPECT_EQ(r.ioError, 0);
}

TEST_F(QuoteImport, ADryRunCountsWhatWouldBeAddedAndWritesNothing) {
    useLayout("YYYY-MM-DD", "2", "1", "", "", "3", "", true);
    options.dryRun = true;
    ImportResult r =
        import(JoinLines({"BHM,2003-02-27,1", "BHM,2003-02-27,2", "NEW,2003-02-28,3"}));
    EXPECT_EQ(r.added, 2);
    EXPECT_EQ(r.skippedFor(SkipReason::AlreadyOnFile), 1);
    EXPECT_EQ(r.tickersNotInList, (std::vector<TickerLines>{{"NEW", 1}}));
    EXPECT_FALSE(std::filesystem::exists(priceFile("BHM")));
    EXPECT_FALSE(std::filesystem::exists(priceFile("NEW")));
}

TEST_F(QuoteImport, ProgressRisesToOneHundred) {
    useLayout("YYYY-MM-DD", "2", "1", "", "", "3", "", true);
    std::vector<std::string> lines;
    // February 2003 has 28 days, so all the lines are valid and have different dates.
    for (int d = 1; d <= 28; ++d)
        lines.push_back("BHM,2003-02-" + std::string(d < 10 ? "0" : "") + std::to_string(d) + ",1");
    std::vector<int> seen;
    importQuoteFile(dir.write("q.txt", JoinLines(lines)), options,
                    [&seen](int p) { seen.push_back(p); });
    // Calling back() on an empty vector is undefined, so the test has to stop here if no progress
    // was told.
    ASSERT_FALSE(seen.empty());
    // The same percentage may be told twice, but it must not fall.
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_EQ(seen.back(), 100);
}

TEST_F(QuoteImport, SavingTheFilesWrittenToIsToldFromNoneToAll) {
    writePrices("BHM", {price("05-03-2003", MakeDateSerial(2003, 3, 5), 5)});
    useLayout("YYYY-MM-DD", "2", "1", "", "", "3", "", true);
    // BHM out of date order (sorted when saved), FCO and NEW new files in order.
    const std::string file =
        JoinLines({"BHM,2003-02-27,1", "FCO,2003-02-27,2", "NEW,2003-02-28,3", "BHM,2003-03-05,4"});
    std::vector<std::pair<std::size_t, std::size_t>> told;
    auto saving = [&told](std::size_t saved, std::size_t files) {
        told.emplace_back(saved, files);
    };
    // The empty braces stand for no progress callback. Four lines give three records, as BHM has 5
    // March on file already.
    ImportResult r = importQuoteFile(dir.write("q.txt", file), options, {}, saving);
    EXPECT_EQ(r.added, 3);
    ASSERT_GE(told.size(), 2u);
    // The first call comes before any file is saved and already gives the total: three files, not
    // four lines.
    EXPECT_EQ(told.front(), (std::pair<std::size_t, std::size_t>{0, 3}));
    EXPECT_EQ(told.back(), (std::pair<std::size_t, std::size_t>{3, 3}));
    // The saved count must grow at each call, though it may jump by more than one.
    for (std::size_t i = 1; i < told.size(); ++i) EXPECT_GT(told[i].first, told[i - 1].first);
    EXPECT_EQ(datesOf("BHM"), (std::vector<std::string>{"27-02-2003", "05-03-2003"}));

    // Nothing written, nothing saved: a second run and a dry run tell nothing.
    told.clear();
    importQuoteFile(dir.write("q.txt", file), options, {}, saving);
    options.dryRun = true;
    // ZZZ would be a new record, so here it is the dry run that keeps the callback silent, not a
    // lack of new quotes.
    importQuoteFile(dir.write("q.txt", "ZZZ,2003-02-27,1\n"), options, {}, saving);
    EXPECT_TRUE(told.empty());
}

TEST_F(QuoteImport, UserDefIsReadWholeOrNotAtAll) {
    const std::string path = dataDir + "user.def";
    const UserLayout l{"DD/MM/YY", "1", "10", "", "", "17", "", 1};
    ASSERT_TRUE(WriteUserLayout(path, l));
    EXPECT_EQ(readFileBytes(path).size(), 51u);
    EXPECT_EQ(ReadUserLayout(path), l);
    EXPECT_EQ(workingCopiesIn(dataDir), "");
    // Long: the first record; short or missing: nothing; garbage: fields cut to capacity.
    writeFileBytes(path, readFileBytes(path) + "more");
    EXPECT_EQ(ReadUserLayout(path), l);
    writeFileBytes(path, "short");
    EXPECT_FALSE(ReadUserLayout(path).has_value());
    EXPECT_FALSE(ReadUserLayout(dataDir + "none.def").has_value());
    writeFileBytes(path, std::string(51, '\xFF'));
    auto garbage = ReadUserLayout(path);
    ASSERT_TRUE(garbage.has_value());
    EXPECT_EQ(garbage->DateLayout.size(), 12u);
    EXPECT_EQ(garbage->DatePos.size(), 5u);
    EXPECT_EQ(PositionValue(garbage->DatePos), 0);
}

}  // namespace
}  // namespace vantrel::test
