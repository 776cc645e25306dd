// Date-ordered insertion of a new price record.
#include "db/insert_price.h"

#include <filesystem>

#include "db/program_state.h"
#include "db/session.h"
#include "db_fixture.h"
#include "platform/file_seam.h"
#include "platform/io_result.h"

namespace vantrel::test {
namespace {

class InsertPriceTest : public DbTest {
  protected:
    // Binds and opens ACME's price file (creating it when missing) as price entry does.
    void openAcme() {
        session.State.CurrentStock = StockEntry::padded("Acme", "ACME");
        BindPriceFile(session.State);
        if (!session.State.PriceFile.open()) {
            ASSERT_TRUE(session.State.PriceFile.rewrite());
        }
    }
    std::vector<std::string> datesOnFile() const {
        std::vector<std::string> out;
        for (const auto& r : readPrices("ACME")) out.push_back(r.DateText);
        return out;
    }
};

struct InsertCase {
    const char* what;
    double serial;
    std::vector<std::string> expected;
};

TEST_F(InsertPriceTest, TheNewRecordGoesAfterEveryRecordNotLaterThanItself) {
    const InsertCase cases[] = {
        {"later than all: appended", 50, {"a10", "b20", "c20", "d30", "NEW"}},
        {"earlier than all: record 0", 5, {"NEW", "a10", "b20", "c20", "d30"}},
        {"equal: after the last of that date", 20, {"a10", "b20", "c20", "NEW", "d30"}},
        {"equal to the last: appended", 30, {"a10", "b20", "c20", "d30", "NEW"}},
        {"between", 15, {"a10", "NEW", "b20", "c20", "d30"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writePrices("ACME",
                    {price("a10", 10), price("b20", 20), price("c20", 20), price("d30", 30)});
        openAcme();
        session.State.NewPriceRecord = price("NEW", c.serial, 7.25);
        EXPECT_TRUE(InsertPriceRecord(session.State, session.State.PriceFile,
                                      session.State.NewPriceRecord));
        EXPECT_TRUE(session.State.PriceFile.isOpen());  // left for the caller to close
        session.State.PriceFile.close();
        EXPECT_EQ(datesOnFile(), c.expected);
        EXPECT_EQ(workingCopiesIn(data()), "");
    }
    EXPECT_TRUE(prompts.messages().empty());
}

TEST_F(InsertPriceTest, ADayOnFileIsRefusedUnchangedWhereverItStandsAndANewDayIsInserted) {
    const InsertCase cases[] = {
        {"the first day", 10, {"a10", "b20", "d30"}},
        {"a day between", 20, {"a10", "b20", "d30"}},
        {"the last day", 30, {"a10", "b20", "d30"}},
        {"a new day at the front", 5, {"NEW", "a10", "b20", "d30"}},
        {"a new day between", 25, {"a10", "b20", "NEW", "d30"}},
        {"a new day at the end", 40, {"a10", "b20", "d30", "NEW"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writePrices("ACME", {price("a10", 10), price("b20", 20), price("d30", 30)});
        const std::string before = readFileBytes(priceFile("ACME"));
        openAcme();
        const PriceDayInsertion done =
            InsertPriceDay(session.State, session.State.PriceFile, price("NEW", c.serial, 7.25),
                           WhenDayOnFile::Refuse);
        session.State.PriceFile.close();
        const bool onFile = c.expected.size() == 3;
        EXPECT_TRUE(done.result);
        EXPECT_EQ(done.dayOnFile, onFile);
        EXPECT_EQ(datesOnFile(), c.expected);
        if (onFile) {
            EXPECT_EQ(readFileBytes(priceFile("ACME")), before);
        }
    }
    EXPECT_TRUE(prompts.messages().empty());
}

TEST_F(InsertPriceTest, TheInsertedRecordKeepsEveryFieldAndTheOthersStayByteForByte) {
    std::vector<PriceRecord> before = {price("02-06-1993", 4902, 20.5), price("03-06-1993", 4903)};
    writePrices("ACME", before);
    std::string oldBytes = readFileBytes(priceFile("ACME"));
    openAcme();
    session.State.NewPriceRecord = price("01-06-1993", 4901, 19.125);
    session.State.NewPriceRecord.Volume = 123456;
    ASSERT_TRUE(
        InsertPriceRecord(session.State, session.State.PriceFile, session.State.NewPriceRecord));
    session.State.PriceFile.close();
    auto after = readPrices("ACME");
    ASSERT_EQ(after.size(), 3u);
    EXPECT_EQ(after[0], session.State.NewPriceRecord);
    EXPECT_EQ(readFileBytes(priceFile("ACME")).substr(39), oldBytes);
}

TEST_F(InsertPriceTest, AnEmptyFileGetsTheRecordAsRecord0AndTheWaitBoxIsShown) {
    openAcme();
    session.State.NewPriceRecord = price("NEW", 100);
    ASSERT_TRUE(
        InsertPriceRecord(session.State, session.State.PriceFile, session.State.NewPriceRecord));
    session.State.PriceFile.close();
    EXPECT_EQ(datesOnFile(), std::vector<std::string>{"NEW"});
    ASSERT_FALSE(prompts.shown.empty());
    EXPECT_EQ(prompts.shown.front(),
              (Shown{"wait", "Re-indexing data files - please wait...", "Sorting"}));
    EXPECT_EQ(prompts.waitBoxOpen, 0);
}

// The insertion works through the handle the caller opened: the price file is not opened again
// to be checked, read or followed after its rewrite; only the new working copy is opened (once),
// and the handle is left on the file now under the name.
TEST_F(InsertPriceTest, TheRewriteOpensOnlyItsWorkingCopy) {
    writePrices("ACME", {price("a10", 10), price("b20", 20)});
    openAcme();
    std::vector<std::string> opened;
    platform::setFileOpHook([&opened](platform::FileOp op, const std::string& path) {
        if (op == platform::FileOp::Open || op == platform::FileOp::OpenForWriting)
            opened.push_back(path);
        return 0;
    });
    session.State.NewPriceRecord = price("NEW", 5);
    const bool inserted =
        InsertPriceRecord(session.State, session.State.PriceFile, session.State.NewPriceRecord);
    platform::setFileOpHook({});
    EXPECT_TRUE(inserted);
    // The folder is opened too, to flush the rename.
    std::erase(opened, data());
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_NE(opened[0], priceFile("ACME"));
    PriceRecord first;
    ASSERT_TRUE(session.State.PriceFile.seek(0));
    ASSERT_TRUE(session.State.PriceFile.read(first));
    EXPECT_EQ(first.DateText, "NEW");
    session.State.PriceFile.close();
    EXPECT_EQ(datesOnFile(), (std::vector<std::string>{"NEW", "a10", "b20"}));
}

TEST_F(InsertPriceTest, AFileNotInDateOrderTakesTheRecordAfterTheLastNotLaterFromTheEnd) {
    // Imports append in the order of their files, so a file need not be sorted.
    writePrices("ACME", {price("a30", 30), price("b10", 10), price("c40", 40)});
    openAcme();
    session.State.NewPriceRecord = price("NEW", 20);
    ASSERT_TRUE(
        InsertPriceRecord(session.State, session.State.PriceFile, session.State.NewPriceRecord));
    session.State.PriceFile.close();
    EXPECT_EQ(datesOnFile(), (std::vector<std::string>{"a30", "b10", "NEW", "c40"}));
}

// A record cut short at the end (an append a crash interrupted) is taken back; the whole
// records before it stay.
TEST_F(InsertPriceTest, ARecordCutShortAtTheEndIsTakenBackBeforeTheInsertion) {
    const std::string whole = std::string(39 * 2, 'x');
    writeFileBytes(priceFile("ACME"), whole + "tail");
    openAcme();
    session.State.NewPriceRecord = price("NEW", 1);
    EXPECT_TRUE(
        InsertPriceRecord(session.State, session.State.PriceFile, session.State.NewPriceRecord));
    session.State.PriceFile.close();
    const auto added = session.State.NewPriceRecord.encode();
    EXPECT_EQ(readFileBytes(priceFile("ACME")), whole + std::string(added.begin(), added.end()));
    EXPECT_EQ(prompts.messages(), std::vector<Shown>{});
    EXPECT_EQ(prompts.waitBoxOpen, 0);
}

TEST_F(InsertPriceTest, AnErrorPendingBeforeTheCallIsReportedAndNothingIsWritten) {
    writePrices("ACME", {price("a10", 10)});
    session.State.CurrentStock = StockEntry::padded("Acme", "ACME");
    BindPriceFile(session.State);  // bound but never opened
    session.State.NewPriceRecord = price("NEW", 5);
    EXPECT_FALSE(
        InsertPriceRecord(session.State, session.State.PriceFile, session.State.NewPriceRecord));
    EXPECT_EQ(datesOnFile(), std::vector<std::string>{"a10"});
    EXPECT_EQ(prompts.messages(),
              (std::vector<Shown>{{"message", "*** I/O Error #103 : Unknown Cause.", "Error"}}));
}

TEST_F(InsertPriceTest, AFailedRewriteLeavesTheOldFileWhole) {
    writePrices("ACME", {price("a10", 10), price("b20", 20)});
    std::string before = readFileBytes(priceFile("ACME"));
    // A directory in the way of the working copy makes its creation fail.
    std::filesystem::create_directory(priceFile("ACME") + ".$$$");
    openAcme();
    session.State.NewPriceRecord = price("NEW", 5);
    EXPECT_FALSE(
        InsertPriceRecord(session.State, session.State.PriceFile, session.State.NewPriceRecord));
    session.State.PriceFile.close();
    EXPECT_EQ(readFileBytes(priceFile("ACME")), before);
    ASSERT_EQ(prompts.messages().size(), 1u);
}

}  // namespace
}  // namespace vantrel::test
