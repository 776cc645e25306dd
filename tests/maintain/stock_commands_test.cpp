// Adding and deleting stocks in headless sessions: the dialog, the ticker rules, the retries
// with the rejected values, the limit, and damaged or missing index files.
#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "db/program_state.h"
#include "db/session.h"
#include "db/text_field.h"
#include "dialogs/stock_list_item.h"
#include "maintain/add_stock.h"
#include "maintain/delete_stock.h"
#include "platform/file_seam.h"
#include "session_fixture.h"

namespace vantrel::test {
namespace {

namespace fs = std::filesystem;

using StockCommands = MaintainSession;

// Scripts the commands that add and delete stocks, then compares the index and the price files on
// disk. Keys and screen checks are queued first, and the command called afterwards works through
// them. The fixture writes no index by itself, so each test writes the one it needs or leaves it
// missing. Record 0 belongs to the market index throughout; the stocks follow it and are what gets
// sorted and offered for deletion. The last test calls the list's line function directly, without
// a command.
std::vector<std::string> tickers(const std::vector<StockEntry>& entries) {
    std::vector<std::string> out;
    for (const auto& e : entries) out.push_back(e.Ticker);
    return out;
}

TEST_F(StockCommands, TheAddDialogLiesWhereItShouldWithItsCaptionsAndButtons) {
    writeSampleIndex();
    // The dialog's frame starts at column 19 of the desktop, which begins on screen row 1.
    term.expect([](ui::HeadlessBackend& t) {
        EXPECT_EQ(t.text(23, 4, 10), "Stock Name") << t.dump();
        EXPECT_EQ(t.text(23, 7, 11), "Ticker Code");
        EXPECT_TRUE(t.row(2).find("Add new stock") != std::string::npos);
        EXPECT_TRUE(t.row(11).find("Ok") != std::string::npos);
        EXPECT_TRUE(t.row(11).find("Cancel") != std::string::npos);
    });
    term.keys("Esc");
    AddStockCommand(session);
    EXPECT_EQ(readIndex().size(), 3u);
}

TEST_F(StockCommands, ABlankAndLowerCaseTickerIsStoredPackedAndUpperCasedThenReindexed) {
    writeSampleIndex();
    term.keys("'Ajax Holdings' Tab ' b h p' Enter");
    seeAndClose("The new stock has been added.", "Success");
    AddStockCommand(session);
    auto index = readIndex();
    ASSERT_EQ(index.size(), 4u);
    // Re-indexed by name: Ajax before Big Hill.
    EXPECT_EQ(index[1], StockEntry::padded("Ajax Holdings", "BHP"));
    EXPECT_EQ(index[1].Ticker, "BHP   ");
    EXPECT_EQ(tickers(index), (std::vector<std::string>{"######", "BHP   ", "BHM   ", "FCO   "}));
    EXPECT_FALSE(fs::exists(priceFile("BHP")));  // no price file until prices are added
}

TEST_F(StockCommands, ADuplicateTickerIsRefusedAndTheDialogOffersTheRejectedValues) {
    writeSampleIndex();
    const std::string before = readFileBytes(data() + "stock.idx");
    for (const char* typed : {"bhm", "######"}) {
        SCOPED_TRACE(typed);
        term.keys("'Bee Aitch' Tab '" + std::string(typed) + "' Enter");
        seeAndClose("A stock with that ticker symbol already exists!", "Error");
        see("Bee Aitch");
        // Ok on the values offered again: they are the rejected ones, so refused again.
        term.keys("Enter");
        seeAndClose("A stock with that ticker symbol already exists!", "Error");
        term.keys("Esc");
        AddStockCommand(session);
        EXPECT_EQ(readFileBytes(data() + "stock.idx"), before);
        EXPECT_FALSE(session.State.RetryPending);
    }
}

TEST_F(StockCommands, ATickerStoredShortInAnOldIndexStillCountsAsADuplicate) {
    // An index not written by this program may hold a ticker field of length 3 ("GBX"): it
    // names GBX.pce all the same, so a new "GBX" would share that stock's price file.
    std::string index = bytesOf({StockEntry::padded("FTSE 100", "######")});
    std::string shortTicker = bytesOf({StockEntry::padded("Old Gold", "GBX")});
    shortTicker[31] = 3;  // the ticker's length byte
    index += shortTicker;
    writeFileBytes(data() + "stock.idx", index);
    term.keys("'New Gold' Tab 'gbx' Enter");
    seeAndClose("A stock with that ticker symbol already exists!", "Error");
    term.keys("Esc");
    AddStockCommand(session);
    EXPECT_EQ(readFileBytes(data() + "stock.idx"), index);
}

TEST_F(StockCommands, AMissingTickerIsAskedForAgainWithTheNameKept) {
    writeSampleIndex();
    term.keys("'Acme Rockets' Tab Enter");
    seeAndClose("Each stock must have a ticker code - please re-enter...", "Missing ticker code");
    see("Acme Rockets");
    term.keys("Tab 'acr' Enter");
    seeAndClose("The new stock has been added.", "Success");
    AddStockCommand(session);
    EXPECT_EQ(readIndex().at(1), StockEntry::padded("Acme Rockets", "ACR"));
}

TEST_F(StockCommands, AnEmptyNameOrCancelAddsNothingAndSaysNothing) {
    writeSampleIndex();
    const std::string before = readFileBytes(data() + "stock.idx");
    term.keys("Tab 'XYZ' Enter");
    notSee("The new stock has been added.");
    AddStockCommand(session);
    term.keys("'Name' Tab 'NEW' Tab Tab Enter");  // Tab to "Cancel" and press it
    AddStockCommand(session);
    EXPECT_EQ(readFileBytes(data() + "stock.idx"), before);
}

TEST_F(StockCommands, ATickerOutsideTheTickerRuleIsRefused) {
    writeSampleIndex();
    const std::string before = readFileBytes(data() + "stock.idx");
    for (const char* typed : {"../x", "a\\b", ".hid", "-rf", "a*", "a?b", "~x", "a:b"}) {
        SCOPED_TRACE(typed);
        term.keys("'Sneaky' Tab '" + std::string(typed) + "' Enter");
        seeAndClose("Ticker codes may hold only letters, digits and . - & (not first)", "Error");
        see("Sneaky");
        term.keys("Esc");
        AddStockCommand(session);
        EXPECT_EQ(readFileBytes(data() + "stock.idx"), before);
    }
}

TEST_F(StockCommands, AFullIndexRefusesBeforeTheDialogOpens) {
    std::vector<StockEntry> full = {StockEntry::padded("FTSE 100", "######")};
    for (int i = 1; i < 1500; ++i) full.push_back(StockEntry::padded("S", "T" + std::to_string(i)));
    writeIndex(full);
    seeInBox("There are too many stocks on file - no more may be added...", "Reached Limit");
    notSee("Add new stock");
    term.keys("Enter");
    AddStockCommand(session);
    EXPECT_EQ(readIndex().size(), 1500u);

    // One fewer takes one more.
    full.pop_back();
    writeIndex(full);
    term.keys("'Last' Tab 'LAST' Enter");
    seeAndClose("The new stock has been added.", "Success");
    AddStockCommand(session);
    EXPECT_EQ(readIndex().size(), 1500u);
}

TEST_F(StockCommands, AStockAddedToAMissingIndexNeverTakesTheMarketIndexSlot) {
    term.keys("'Lonely Ltd' Tab 'LON' Enter");
    seeAndClose("The new stock has been added.", "Success");
    AddStockCommand(session);
    auto index = readIndex();
    ASSERT_EQ(index.size(), 2u);
    EXPECT_EQ(index[0], StockEntry::padded("FTSE 100", "######"));
    EXPECT_EQ(index[1], StockEntry::padded("Lonely Ltd", "LON"));
}

// A record cut short at the end of the index (an append a crash interrupted) is taken back;
// the whole entries stay and both commands work on them.
TEST_F(StockCommands, ARecordCutShortAtTheEndOfTheIndexIsTakenBack) {
    const std::string whole = bytesOf({StockEntry::padded("FTSE 100", "######"),
                                       StockEntry::padded("Big Hill Mining Co.", "BHM")});
    writeFileBytes(data() + "stock.idx", whole + "xyz");
    term.keys("'Ajax' Tab 'AJX' Enter");
    seeAndClose("The new stock has been added.", "Success");
    AddStockCommand(session);
    EXPECT_EQ(tickers(readIndex()), (std::vector<std::string>{"######", "AJX   ", "BHM   "}));
    writeFileBytes(data() + "stock.idx", whole + "xyz");
    term.keys("Enter Alt+Y");
    seeAndClose("The stock has been deleted.", "Success");
    DeleteStockCommand(session);
    EXPECT_EQ(readFileBytes(data() + "stock.idx"),
              bytesOf({StockEntry::padded("FTSE 100", "######")}));
}

TEST_F(StockCommands, GarbageRecordsAreListedAndKeptWithoutHarm) {
    std::string garbage = bytesOf({StockEntry::padded("FTSE 100", "######")});
    for (int i = 0; i < 38 * 6; ++i) garbage.push_back(static_cast<char>((i * 131 + 7) & 0xFF));
    writeFileBytes(data() + "stock.idx", garbage);
    see("Please select stock to delete");
    term.keys("Esc");
    DeleteStockCommand(session);
    term.keys("'Real Stock' Tab 'REAL' Enter");
    seeAndClose("The new stock has been added.", "Success");
    AddStockCommand(session);
    auto index = readIndex();
    ASSERT_EQ(index.size(), 8u);
    EXPECT_EQ(index[0], StockEntry::padded("FTSE 100", "######"));
    EXPECT_EQ(std::count(index.begin(), index.end(), StockEntry::padded("Real Stock", "REAL")), 1);
}

TEST_F(StockCommands, DeletingAStockRemovesItsEntryAndItsPriceFileOnly) {
    writeIndex({StockEntry::padded("FTSE 100", "######"),
                StockEntry::padded("Big Hill Mining Co.", "BHM"), StockEntry::padded("Twin", "TW1"),
                StockEntry::padded("Twin", "TW2"),
                StockEntry::padded("Flounder Corporation", "FCO")});
    for (const char* t : {"######", "BHM", "TW1", "TW2", "FCO"}) writePrices(t, {price("x", 1)});
    // The list starts at record 1: the market index is not offered.
    see("Please select stock to delete");
    term.expect([](ui::HeadlessBackend& t) {
        EXPECT_TRUE(t.contains("Stock Name                         Ticker")) << t.dump();
        EXPECT_TRUE(t.contains(padBlanks("Big Hill Mining Co.", 35) + "BHM"));
        EXPECT_FALSE(t.contains("FTSE 100"));
    });
    term.keys("Down Down Enter");
    seeInBox("Delete the stock \"Twin\".  Are you sure?", "Query");
    term.keys("Alt+Y");
    seeAndClose("The stock has been deleted.", "Success");
    DeleteStockCommand(session);
    EXPECT_EQ(tickers(readIndex()),
              (std::vector<std::string>{"######", "BHM   ", "TW1   ", "FCO   "}));
    EXPECT_FALSE(fs::exists(priceFile("TW2")));
    for (const char* t : {"######", "BHM", "TW1", "FCO"}) EXPECT_TRUE(fs::exists(priceFile(t)));
    EXPECT_EQ(workingCopiesIn(data()), "");
}

TEST_F(StockCommands, TheConfirmationShowsTheNameWithoutItsBlanksAndNoKeepsTheStock) {
    writeSampleIndex();
    const std::string before = readFileBytes(data() + "stock.idx");
    term.keys("Enter");
    see("Delete the stock \"Big Hill Mining Co.\".  Are you sure?");
    term.keys("Enter");  // "~N~o" is the default
    notSee("The stock has been deleted.");
    DeleteStockCommand(session);
    EXPECT_EQ(readFileBytes(data() + "stock.idx"), before);
}

TEST_F(StockCommands, AStockWithoutAPriceFileIsDeletedAllTheSame) {
    writeSampleIndex();
    term.keys("Enter Alt+Y");
    seeAndClose("The stock has been deleted.", "Success");
    DeleteStockCommand(session);
    EXPECT_EQ(tickers(readIndex()), (std::vector<std::string>{"######", "FCO   "}));
}

TEST_F(StockCommands, AFailedRewriteOfTheIndexKeepsTheIndexAndThePriceFile) {
    writeSampleIndex();
    writePrices("BHM", {price("x", 1)});
    const std::string before = readFileBytes(data() + "stock.idx");
    fs::create_directory(data() + "stock.idx.$$$");  // the working copy cannot be made
    term.keys("Enter Alt+Y");
    seeAndClose("*** I/O Error #5 : File Access Denied", "Error");
    notSee("The stock has been deleted.");
    DeleteStockCommand(session);
    EXPECT_EQ(readFileBytes(data() + "stock.idx"), before);
    EXPECT_TRUE(fs::exists(priceFile("BHM")));
}

TEST_F(StockCommands, AFailedWriteOfTheNewEntryIsReportedAndNotReindexed) {
    // The disk fills as the entry is written: every write to stock.idx fails with ENOSPC.
    // (A link to /dev/full no longer reaches a write: a device is refused as damaged first.)
    writeSampleIndex();
    const std::string before = readFileBytes(data() + "stock.idx");
    platform::setFileOpHook([](platform::FileOp op, const std::string& path) {
        return op == platform::FileOp::Write && path.ends_with("stock.idx") ? ENOSPC : 0;
    });
    term.keys("'Full Stop' Tab 'FS' Enter");
    seeAndClose("*** I/O Error #101 : Disk Full", "Error");
    seeAndClose("The add was unsuccessful.", "Error");  // the branch that does not re-index
    AddStockCommand(session);
    platform::setFileOpHook({});
    EXPECT_TRUE(term.scriptDone()) << "the boxes checked were never shown";
    EXPECT_EQ(readFileBytes(data() + "stock.idx"), before);
}

TEST_F(StockCommands, AnIndexThatCannotBeCreatedIsReportedByItsOwnCause) {
    fs::remove_all(dir.path() / "data");  // the data directory itself is gone
    term.keys("'Gone Ltd' Tab 'GON' Enter");
    seeAndClose("*** I/O Error #3 : Path Not Found", "Error");
    seeAndClose("The add was unsuccessful.", "Error");
    notSee("The new stock has been added.");
    AddStockCommand(session);
    EXPECT_FALSE(fs::exists(dir.path() / "data"));
}

TEST_F(StockCommands, AnIndexOfOnlyTheMarketIndexHasNoStocksToDelete) {
    writeIndex({StockEntry::padded("FTSE 100", "######")});
    seeAndClose("There are no stocks on file!", "Error");
    DeleteStockCommand(session);
    EXPECT_EQ(readIndex().size(), 1u);
}

TEST_F(StockCommands, AStockListLineIsNameFiveBlanksTickerAndEndsWithTheFile) {
    const std::string name30 = "Thirty Character Company Name.";
    writeIndex({StockEntry::padded("FTSE 100", "######"), StockEntry::padded(name30, "SIXSIX"),
                StockEntry::padded("Short", "S")});
    BindIndexFile(session.State);
    ASSERT_TRUE(session.State.IndexFile.open());
    ASSERT_TRUE(session.State.IndexFile.seek(1));
    EXPECT_EQ(StockListItem(session.State.IndexFile, 1), name30 + "     SIXSIX");
    EXPECT_EQ(StockListItem(session.State.IndexFile, 1).size(),
              41u);  // the next record: line numbers do not choose
    EXPECT_EQ(StockListItem(session.State.IndexFile, 3), "");  // at the end
    ASSERT_TRUE(session.State.IndexFile.seek(0));
    EXPECT_EQ(StockListItem(session.State.IndexFile, 1).substr(0, 8), "FTSE 100");
    EXPECT_EQ(StockListItem(session.State.IndexFile, 4), "");  // beyond the number of records
    session.State.IndexFile.close();
    EXPECT_EQ(StockListItem(session.State.IndexFile, 1), "");  // not open
    EXPECT_EQ(std::string(StockListHeader).size(), 41u);
}

}  // namespace
}  // namespace vantrel::test
