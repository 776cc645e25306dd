// Deleting records through the safe rewrite: what stays, in which order, and that a failure
// leaves the file as it was.
#include "db/record_deletion.h"

#include <filesystem>

#include "db/stock_entry.h"
#include "db/text_field.h"
#include "db/ticker_rules.h"
#include "db_fixture.h"
#include "platform/io_result.h"

namespace vantrel::test {
namespace {

namespace fs = std::filesystem;

// Runs the two deletions, by record number in the index and by date in a price file, against real
// files in the fixture's data directory, and compares the bytes or records left behind. Both work
// through a temporary copy named temp.$$$, which gives the tests a way to force a failure: a
// directory of that name. Failures show as a false result with a pending I/O code, which the tests
// take so that it does not linger. The ticker rule that guards file names is checked last.
class RecordDeletionTest : public DbTest {
  protected:
    std::vector<StockEntry> three = {StockEntry::padded("Market Index", "######"),
                                     StockEntry::padded("Alpha", "A"),
                                     StockEntry::padded("Beta", "B")};
};

TEST_F(RecordDeletionTest, AnIndexRecordGoesAndTheOthersKeepTheirOrderAndBytes) {
    writeIndex(three);
    ASSERT_TRUE(DeleteIndexRecord(session.State, 1));
    EXPECT_EQ(readFileBytes(data() + "stock.idx"), bytesOf({three[0], three[2]}));
    EXPECT_EQ(workingCopiesIn(data()), "");
}

TEST_F(RecordDeletionTest, AnIndexThatCannotBeDeletedFromIsLeftAsItWas) {
    struct Case {
        const char* what;
        std::string bytes;
        std::int64_t record;
        int code;
    };
    const Case cases[] = {
        {"no such record", bytesOf(three), 3, 145},
        {"negative record", bytesOf(three), -1, 145},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeFileBytes(data() + "stock.idx", c.bytes);
        EXPECT_EQ(DeleteIndexRecord(session.State, c.record).code, c.code);
        EXPECT_EQ(readFileBytes(data() + "stock.idx"), c.bytes);
    }
    // A record cut short at the end is taken back; the whole ones are kept.
    writeFileBytes(data() + "stock.idx", bytesOf(three) + "zz");
    ASSERT_TRUE(DeleteIndexRecord(session.State, 1));
    EXPECT_EQ(readFileBytes(data() + "stock.idx"), bytesOf({three[0], three[2]}));

    fs::remove(data() + "stock.idx");
    EXPECT_EQ(DeleteIndexRecord(session.State, 1).code, 2);
    EXPECT_FALSE(fs::exists(data() + "stock.idx"));
}

TEST_F(RecordDeletionTest, EveryPriceOfTheDateGoesAndTheRestKeepTheirOrder) {
    // Date "a" stands first and third, so a deletion that stopped at the first match would leave
    // three records.
    writePrices("ACME", {price("a", 1), price("b", 2), price("a", 3), price("c", 4)});
    ASSERT_TRUE(DeletePricesOfDate(priceFile("ACME"), "a"));
    auto left = readPrices("ACME");
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left[0].DateText, "b");
    EXPECT_EQ(left[1].DateText, "c");
    // The last date going leaves an empty file, not a missing one.
    ASSERT_TRUE(DeletePricesOfDate(priceFile("ACME"), "b"));
    ASSERT_TRUE(DeletePricesOfDate(priceFile("ACME"), "c"));
    EXPECT_TRUE(fs::exists(priceFile("ACME")));
    EXPECT_TRUE(readPrices("ACME").empty());
}

TEST_F(RecordDeletionTest, AFailedPriceRewriteLeavesTheFileWhole) {
    writePrices("ACME", {price("a", 1), price("b", 2)});
    const std::string before = readFileBytes(priceFile("ACME"));
    fs::create_directory(priceFile("ACME") + ".$$$");
    EXPECT_FALSE(DeletePricesOfDate(priceFile("ACME"), "a"));
    EXPECT_EQ(readFileBytes(priceFile("ACME")), before);
}

TEST(IsSafeTicker, TakesLettersDigitsAndDotDashAmpersandAfterTheFirst) {
    const std::pair<const char*, bool> cases[] = {
        {"BHM   ", true}, {"######", true}, {"A.B", true},   {"AT&T", true}, {"BRK-B", true},
        {"9984", true},   {"bhm", true},    {"../x", false}, {"a/b", false}, {"a\\b", false},
        {".hid", false},  {"..", false},    {"-RF", false},  {"&A", false},  {"A*", false},
        {"A?", false},    {"A:B", false},   {"~A", false},   {"A B", false}, {"\x1b[2J", false},
        {"A\x7f", false}, {"A\xe9", false}, {"", false},     {"   ", false}, {"#####", false},
    };
    for (const auto& [ticker, safe] : cases) EXPECT_EQ(IsSafeTicker(ticker), safe) << ticker;
    EXPECT_FALSE(IsSafeTicker(std::string("A\0B", 3)));
}

// A new ticker is kept in one form, whichever way it came in; one on file keeps its own.
TEST(Ticker, ANewTickerIsKeptUpperCaseWithoutBlanksAndAnOldOneAsItWasKept) {
    const std::pair<const char*, const char*> made[] = {
        {"BHM   ", "BHM"}, {" bhm", "BHM"}, {"b h m", "BHM"}, {"at&t", "AT&T"}, {"brk.b", "BRK.B"},
    };
    for (const auto& [text, kept] : made) {
        const std::optional<Ticker> t = Ticker::Parse(text);
        ASSERT_TRUE(t) << text;
        EXPECT_EQ(t->text(), kept);
        EXPECT_EQ(t->padded(), padBlanks(kept, StockEntry::TickerCapacity));
    }
    for (const char* refused : {"ABCDEFG", "A*", "", "   ", "-RF", "a/b"})
        EXPECT_EQ(Ticker::Parse(refused), std::nullopt) << refused;
    EXPECT_EQ(TickerFaultOf(""), TickerFault::Empty);
    EXPECT_EQ(TickerFaultOf("A*"), TickerFault::Unsafe);
    EXPECT_EQ(TickerFaultOf("ABCDEFG"), TickerFault::TooLong);
    // Unsafe comes first: a long ticker with a "/" is refused for the "/".
    EXPECT_EQ(TickerFaultOf("ABC/EFG"), TickerFault::Unsafe);

    // A stock added under the older rule is still found by its ticker, as kept.
    const std::optional<Ticker> old = Ticker::OnFile("a b*  ");
    ASSERT_TRUE(old);
    EXPECT_EQ(old->text(), "a b*");
    EXPECT_EQ(Ticker::OnFile("../x"), std::nullopt);
    EXPECT_EQ(Ticker::OnFile("      "), std::nullopt);
}

}  // namespace
}  // namespace vantrel::test
