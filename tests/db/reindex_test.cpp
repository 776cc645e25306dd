// Re-indexing stock.idx: the sort order, the market index first, the safe rewrite, and damaged
// or missing index files.
#include "db/reindex.h"

#include <sys/stat.h>

#include <filesystem>

#include "db/program_state.h"
#include "db/session.h"
#include "db/text_field.h"
#include "db_fixture.h"
#include "platform/io_result.h"

namespace vantrel::test {
namespace {

using Entries = std::vector<StockEntry>;

// Writes an index in a chosen order, runs ReindexStocks on it and compares the order, the bytes
// and the prompts that result. The sort key comes from State().Settings.SortOrder, which a test
// sets before the call: 'N' for the name, 'T' for the ticker. The first record is held in place
// and the rest are sorted behind it. Failure cases check that the old index survives and that the
// cause is shown once. The last test calls SortStockEntries alone, without a file.
StockEntry e(const std::string& name, const std::string& ticker) {
    return StockEntry::padded(name, ticker);
}

// Index names are padded with blanks to 30 characters; trimming them lets the expected lists hold
// plain names.
std::vector<std::string> names(const Entries& entries) {
    std::vector<std::string> out;
    for (const auto& x : entries) out.push_back(trimTrailingBlanks(x.Name));
    return out;
}

class ReindexTest : public DbTest {};

// One index before sorting and the names expected after it; the tickers are not compared.
struct SortCase {
    const char* what;
    char order;
    Entries before;
    std::vector<std::string> after;
};

TEST_F(ReindexTest, OrdersStocksByTheUpperCasedKeyKeepingEqualKeysAndTheMarketIndexFirst) {
    const SortCase cases[] = {
        {"case is ignored",
         'N',
         {e("Market Index", "######"), e("Beta", "BBB"), e("alpha", "AAA")},
         {"Market Index", "alpha", "Beta"}},
        {"equal keys keep their order",
         'N',
         {e("Dow Jones Index", "######"), e("zeta", "Z2"), e("Alpha", "A"), e("Zeta", "Z1")},
         {"Dow Jones Index", "Alpha", "zeta", "Zeta"}},
        {"the market index stays first though it sorts last",
         'N',
         {e("Zzz Index", "######"), e("Flounder Corporation", "FCO"),
          e("Big Hill Mining Co.", "BHM")},
         {"Zzz Index", "Big Hill Mining Co.", "Flounder Corporation"}},
        {"by ticker reverses names that sort the other way",
         'T',
         {e("Market Index", "######"), e("Zinc Ltd", "BHM"), e("Apple", "FCO")},
         {"Market Index", "Zinc Ltd", "Apple"}},
        {"a shorter name sorts before a longer one it begins",
         'N',
         {e("Market Index", "######"), e("ABC Co", "X"), e("ABC", "Y")},
         {"Market Index", "ABC", "ABC Co"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        session.State.Settings.SortOrder = c.order;
        writeIndex(c.before);
        ReindexStocks(session.State);
        EXPECT_EQ(names(readIndex()), c.after);
        EXPECT_TRUE(prompts.messages().empty());
    }
}

TEST_F(ReindexTest, ShowsTheWaitBoxAndLeavesNoWorkingFilesBehind) {
    writeIndex({e("Market Index", "######"), e("Beta", "B"), e("Alpha", "A")});
    writeFileBytes(data() + "OLD.IDX", "left over from an interrupted run");
    ReindexStocks(session.State);
    ASSERT_FALSE(prompts.shown.empty());
    EXPECT_EQ(prompts.shown.front(),
              (Shown{"wait", "Re-indexing data files - please wait...", "Sorting"}));
    EXPECT_EQ(prompts.waitBoxOpen, 0);
    EXPECT_FALSE(std::filesystem::exists(data() + "OLD.IDX"));
    EXPECT_EQ(workingCopiesIn(data()), "");
    EXPECT_FALSE(session.State.IndexFile.isOpen());
    EXPECT_EQ(session.State.IndexFile.name(), data() + "stock.idx");
}

TEST_F(ReindexTest, AnIndexOfOnlyTheMarketIndexIsRewrittenUnchanged) {
    Entries only = {e("FTSE 100", "######")};
    writeIndex(only);
    ReindexStocks(session.State);
    EXPECT_EQ(readFileBytes(data() + "stock.idx"), bytesOf(only));
}

TEST_F(ReindexTest, AMissingIndexIsReportedAndNothingIsWritten) {
    ReindexStocks(session.State);
    EXPECT_EQ(prompts.messages(),
              (std::vector<Shown>{{"message", "*** I/O Error #2 : File Not Found", "Error"}}));
    EXPECT_FALSE(std::filesystem::exists(data() + "stock.idx"));
    EXPECT_EQ(prompts.waitBoxOpen, 0);
}

TEST_F(ReindexTest, ARecordCutShortAtTheEndIsTakenBackAndTheWholeOnesSorted) {
    writeFileBytes(data() + "stock.idx",
                   bytesOf({e("Market Index", "######"), e("Beta", "B"), e("Alpha", "A")}) + "xyz");
    ReindexStocks(session.State);
    EXPECT_EQ(prompts.messages(), std::vector<Shown>{});
    EXPECT_EQ(readFileBytes(data() + "stock.idx"),
              bytesOf({e("Market Index", "######"), e("Alpha", "A"), e("Beta", "B")}));
}

TEST_F(ReindexTest, GarbageRecordsAreSortedWithoutLosingOneAndLongLengthBytesAreCut) {
    std::string garbage;
    for (int i = 0; i < 38 * 20; ++i) garbage.push_back(static_cast<char>((i * 97 + 13) & 0xFF));
    writeFileBytes(data() + "stock.idx", garbage);
    ReindexStocks(session.State);
    Entries after = readIndex();
    ASSERT_EQ(after.size(), 20u);
    StockEntry::Bytes first{};
    std::copy_n(garbage.begin(), StockEntry::Size, first.begin());
    EXPECT_EQ(after[0], StockEntry::decode(first));
    for (const auto& x : after) {
        EXPECT_LE(x.Name.size(), 30u);
        EXPECT_LE(x.Ticker.size(), 6u);
    }
}

// An index in order, each record as the program writes it, is not written again (the same file
// stays); one in order whose bytes are not as written is written the program's way.
TEST_F(ReindexTest, AnIndexInOrderIsLeftAsItIsUnlessItsBytesAreNotAsWritten) {
    // Texts shorter than their fields, so that the fields have unused bytes.
    const Entries inOrder = {{"Market Index", "######"}, {"Alpha", "A"}, {"Beta", "B"}};
    const std::string written = bytesOf(inOrder);
    struct Case {
        const char* what;
        std::size_t at;  // the byte changed, or npos
        char value;
        bool rewritten;
    };
    const Case cases[] = {
        {"as written", std::string::npos, 0, false},
        {"a byte after a name", 38 + 1 + 5, 'x', true},
        {"a byte after a ticker", 2 * 38 + 31 + 1 + 1, 'y', true},
        {"a ticker's length byte past its field", 2 * 38 + 31, 9, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string bytes = written;
        if (c.at != std::string::npos) bytes[c.at] = c.value;
        const std::string path = data() + "stock.idx";
        writeFileBytes(path, bytes);
        struct stat st {};
        ASSERT_EQ(::stat(path.c_str(), &st), 0);
        const ino_t inode = st.st_ino;
        ReindexStocks(session.State);
        ASSERT_EQ(::stat(path.c_str(), &st), 0);
        EXPECT_EQ(st.st_ino != inode, c.rewritten);
        EXPECT_EQ(readFileBytes(path),
                  c.rewritten ? bytesOf(decodeRecords<StockEntry>(bytes)) : bytes);
        EXPECT_EQ(prompts.messages(), std::vector<Shown>{});
    }
}

TEST_F(ReindexTest, AFailedRewriteLeavesTheOldIndexWhole) {
    Entries before = {e("Market Index", "######"), e("Beta", "B"), e("Alpha", "A")};
    writeIndex(before);
    // A directory in the way of the working copy makes its creation fail.
    std::filesystem::create_directory(data() + "stock.idx.$$$");
    ReindexStocks(session.State);
    EXPECT_EQ(readFileBytes(data() + "stock.idx"), bytesOf(before));
    ASSERT_EQ(prompts.messages().size(), 1u);
    EXPECT_EQ(prompts.messages()[0].text, "*** I/O Error #5 : File Access Denied");
}

TEST(SortStockEntries, KeysCompareByCodeWithOnlyATtoZUpperCased) {
    // "idx" stays in front though its key "IDX" would follow "A" and "B". The byte 0x84 must
    // compare as 132; taken as a signed char it would be -124 and sort before everything else.
    Entries entries = {e("idx", "######"), e("b", "1"), e("_", "2"), e("A", "3"), e("\x84", "4")};
    SortStockEntries(entries, 'N');
    // '_' (95) lies between 'A'..'Z' and 'a'..'z': upper-cased b (66) sorts before it, and the
    // code-page letter 0x84 is not upper-cased and sorts last.
    EXPECT_EQ(names(entries), (std::vector<std::string>{"idx", "A", "b", "_", "\x84"}));
}

}  // namespace
}  // namespace vantrel::test
