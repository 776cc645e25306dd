// Adding and deleting prices in headless sessions: the stock lists, the trading date, the
// checks of the day's prices with the command starting over, date-ordered insertion, the
// limit, and damaged or missing price files.
#include <filesystem>

#include "db/dates.h"
#include "db/program_state.h"
#include "db/real6.h"
#include "db/session.h"
#include "maintain/add_prices.h"
#include "maintain/delete_prices.h"
#include "maintain/price_date_item.h"
#include "maintain/price_entry_dialog.h"
#include "session_fixture.h"

namespace vantrel::test {
namespace {

namespace fs = std::filesystem;

// Scripts the commands that add and delete prices, then reads the price files back from disk.
// Apart from the last test, which asks the list of dates directly, a test first queues its keys
// and screen checks and then calls the command, which works through them as it runs. The sample
// index is written before every test, so in the add list Big Hill comes first, and in the delete
// list it comes second, behind the market index. Texts typed into the price dialog are kept in the
// program state between dialogs, which is why tests that loop over cases clear them.
class PriceCommands : public MaintainSession {
  protected:
    // The base constructor has already made the data directory and set up the state by the time
    // the index is written.
    PriceCommands() { writeSampleIndex(); }
    // Picks Big Hill (the first line of the add list) and types the trading date.
    void pickBigHillOn(const std::string& date) {
        see("Enter stock to add prices for");
        term.keys("Enter");
        see("Please enter trading date");
        // Text inside single quotes is typed as it stands; words outside them name keys.
        term.keys("'" + date + "' Enter");
        // Seeing this field shows that the date was accepted, so the keys a test queues next go to
        // the price dialog.
        see("Day's High");
    }
    // Returns the volumes in file order. The tests give each record its own volume as a label,
    // since records of one day cannot be told apart by their date.
    std::vector<std::int32_t> volumes(const std::string& ticker) const {
        std::vector<std::int32_t> out;
        for (const auto& r : readPrices(ticker)) out.push_back(r.Volume);
        return out;
    }
};

TEST_F(PriceCommands, OnlyACloseGivesHighLowAndCloseEqualAndNoVolume) {
    see("Stock Name                         Ticker");
    notSee("FTSE 100");  // the market index is not offered here
    term.keys("Enter");
    see("Format: DD-MM-YYYY");
    see("05-07-1994");  // today as the default
    term.keys("'1-6-94' Enter");
    see("Add New Stock Prices");
    term.keys("Tab Tab '12.5' Enter");
    seeAndClose("The new stock prices have been added.", "Successful");
    AddPricesCommand(session);

    auto prices = readPrices("BHM");
    ASSERT_EQ(prices.size(), 1u);
    EXPECT_EQ(prices[0].DateText, "01-06-1994");
    EXPECT_EQ(prices[0].DateSerial, MakeDateSerial(1994, 6, 1));
    EXPECT_EQ(prices[0].High, 12.5);
    EXPECT_EQ(prices[0].Low, 12.5);
    EXPECT_EQ(prices[0].Close, 12.5);
    EXPECT_EQ(prices[0].Volume, 0);
}

TEST_F(PriceCommands, AMonthFirstCountryIsAskedAndStoredMonthFirst) {
    session.State.Settings.DateFormat = 1;
    term.keys("Enter");
    see("Format: MM-DD-YYYY");
    see("07-05-1994");
    term.keys("'6-1-94' Enter Tab Tab '3' Enter");
    seeAndClose("The new stock prices have been added.", "Successful");
    AddPricesCommand(session);
    ASSERT_EQ(readPrices("BHM").size(), 1u);
    EXPECT_EQ(readPrices("BHM")[0].DateText, "06-01-1994");
    EXPECT_EQ(readPrices("BHM")[0].DateSerial, MakeDateSerial(1994, 6, 1));
}

TEST_F(PriceCommands, TheFormatLabelNamesTheOrderTheDateIsReadIn) {
    // A damaged startup.dat may hold a date format other than 0 or 1: dates are then read day
    // first, and the label must say so.
    session.State.Settings.DateFormat = 2;
    term.keys("Enter");
    see("Format: DD-MM-YYYY");
    notSee("Format: MM-DD-YYYY");
    term.keys("'2-6-94' Enter Tab Tab '3' Enter");
    seeAndClose("The new stock prices have been added.", "Successful");
    AddPricesCommand(session);
    ASSERT_EQ(readPrices("BHM").size(), 1u);
    EXPECT_EQ(readPrices("BHM")[0].DateSerial, MakeDateSerial(1994, 6, 2));
}

TEST_F(PriceCommands, BlanksInsideHighLowAndVolumeAreDroppedAndTheFieldsAreRead) {
    pickBigHillOn("2-6-1994");
    term.keys("' 1 1' Tab '9 .5' Tab '10' Tab '1 000' Enter");
    seeAndClose("The new stock prices have been added.", "Successful");
    AddPricesCommand(session);
    auto prices = readPrices("BHM");
    ASSERT_EQ(prices.size(), 1u);
    EXPECT_EQ(prices[0].High, 11.0);
    EXPECT_EQ(prices[0].Low, 9.5);
    EXPECT_EQ(prices[0].Close, 10.0);
    EXPECT_EQ(prices[0].Volume, 1000);
}

// One inconsistent day: the keys typed into the price dialog and the message that must refuse
// them. The first member only labels a failure.
struct RejectCase {
    const char* what;
    const char* typed;  // high Tab low Tab close
    const char* message;
};

TEST_F(PriceCommands, AnInconsistentDayStartsTheCommandOverAndOffersTheRejectedPrices) {
    const RejectCase cases[] = {
        {"low above high", "'10' Tab '11' Tab '10.5'", "Low price cannot exceed High price"},
        {"close above high", "'10' Tab '9' Tab '11'",
         "Closing price must be between the High and Low prices"},
        {"close below low", "'10' Tab '9' Tab '8.5'",
         "Closing price must be between the High and Low prices"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        session.State.PriceEntryData = PriceEntryTexts{};
        pickBigHillOn("01-06-1994");
        term.keys(std::string(c.typed) + " Enter");
        seeAndClose(c.message, "Error");
        // Over again from the stock list; Ok on the prices offered again refuses them again.
        pickBigHillOn("01-06-1994");
        term.keys("Enter");
        seeAndClose(c.message, "Error");
        see("Enter stock to add prices for");
        term.keys("Esc");
        AddPricesCommand(session);
        EXPECT_FALSE(fs::exists(priceFile("BHM")));
    }
}

TEST_F(PriceCommands, AnInvalidOrFutureDateIsAskedForAgainWithoutAMessage) {
    term.keys("Enter");
    see("Please enter trading date");
    term.keys("'31-13-1994' Enter");
    see("05-07-1994");                // asked again with today's date
    term.keys("'06-07-1994' Enter");  // tomorrow
    see("Please enter trading date");
    term.keys("'30-06-1994' Enter");
    see("Day's High");
    term.keys("Tab Tab '5' Enter");
    seeAndClose("The new stock prices have been added.", "Successful");
    AddPricesCommand(session);
    auto prices = readPrices("BHM");
    ASSERT_EQ(prices.size(), 1u);
    EXPECT_EQ(prices[0].DateText, "30-06-1994");
}

TEST_F(PriceCommands, AnEmptyDateOrCancelEndsWithoutWriting) {
    term.keys("Enter Esc");
    AddPricesCommand(session);
    pickBigHillOn("01-06-1994");
    term.keys("'10' Tab Tab Tab Tab Enter");  // Tab to "Cancel"
    AddPricesCommand(session);
    EXPECT_FALSE(fs::exists(priceFile("BHM")));
}

TEST_F(PriceCommands, NumbersThatDoNotConvertAreRefusedAndTheirFieldsEmptied) {
    struct Case {
        const char* typed;
        bool highKept, closeKept;
    };
    const Case cases[] = {
        {"'12' Tab Tab '1,234'", true, false},               // thousands separator
        {"'12' Tab Tab '12 '", true, false},                 // a blank after the close
        {"'1e99' Tab Tab '12'", false, true},                // beyond what a price can hold
        {"'12' Tab Tab '12' Tab '9999999999'", true, true},  // volume beyond 32 bits
        {"'12' Tab Tab 'ten'", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        session.State.PriceEntryData = PriceEntryTexts{};
        pickBigHillOn("01-06-1994");
        term.keys(std::string(c.typed) + " Enter");
        seeAndClose("Invalid characters entered - record not added", "Error");
        AddPricesCommand(session);
        EXPECT_FALSE(fs::exists(priceFile("BHM")));
        EXPECT_EQ(!session.State.PriceEntryData.HighText.empty(), c.highKept);
        EXPECT_EQ(!session.State.PriceEntryData.CloseText.empty(), c.closeKept);
    }
}

TEST_F(PriceCommands, AHighOfZeroWritesNothingAndSaysNothing) {
    pickBigHillOn("01-06-1994");
    term.keys("Tab Tab '0' Enter");
    notSee("The new stock prices have been added.");
    AddPricesCommand(session);
    EXPECT_FALSE(fs::exists(priceFile("BHM")));
}

TEST_F(PriceCommands, AnEarlierDateGoesToItsPlaceAndADateOnFileIsReplacedWhenTheUserSaysSo) {
    auto on = [](std::uint16_t day, std::int32_t volume) {
        PriceRecord r =
            price(FormatDate(DateOrder::DayFirst, 1994, 6, day), MakeDateSerial(1994, 6, day), 10);
        r.Volume = volume;
        return r;
    };
    writePrices("BHM", {on(1, 1), on(3, 3), on(5, 5)});
    pickBigHillOn("2-6-94");
    term.keys("Tab Tab '10' Tab '2' Enter");
    seeAndClose("The new stock prices have been added.", "Successful");
    // A day already on file: No goes back to the dialog with what was typed, Yes replaces the
    // day's record in its place.
    pickBigHillOn("3-6-94");
    term.keys("Tab Tab '10' Tab '33' Enter");
    see("Prices for that date are already on file - replace them?");
    term.keys("n");
    see("Day's High");
    see("33");
    term.keys("Tab Tab Tab '34' Enter");
    see("Prices for that date are already on file - replace them?");
    term.keys("y");
    seeAndClose("The new stock prices have been added.", "Successful");
    pickBigHillOn("1-5-94");
    term.keys("Tab Tab '10' Tab '0' Enter");
    seeAndClose("The new stock prices have been added.", "Successful");
    for (int i = 0; i < 3; ++i) AddPricesCommand(session);
    EXPECT_EQ(volumes("BHM"), (std::vector<std::int32_t>{0, 1, 2, 34, 5}));
    EXPECT_EQ(workingCopiesIn(data()), "");
}

TEST_F(PriceCommands, AFullPriceFileStopsTheCommandBeforeTheDateIsAsked) {
    std::vector<PriceRecord> many(MaxPriceRecords - 1, price("01-01-1990", 3654));
    writePrices("BHM", many);
    pickBigHillOn("01-06-1994");
    term.keys("Tab Tab '10' Enter");
    seeAndClose("The new stock prices have been added.", "Successful");
    AddPricesCommand(session);
    EXPECT_EQ(readPrices("BHM").size(), static_cast<std::size_t>(MaxPriceRecords));

    term.keys("Enter");
    seeAndClose("There are too many prices on file - no more may be added...", "Reached Limit");
    notSee("Please enter trading date");
    AddPricesCommand(session);
    EXPECT_EQ(readPrices("BHM").size(), static_cast<std::size_t>(MaxPriceRecords));
}

// A record cut short at the end (an append a crash interrupted) is taken back by the next
// write, and every whole record before it kept.
TEST_F(PriceCommands, ARecordCutShortAtTheEndIsTakenBackAndTheWholeRecordsKept) {
    const std::vector<PriceRecord> whole{price("01-06-1994", 5266), price("02-06-1994", 5267)};
    writeFileBytes(priceFile("BHM"), encodeRecords(whole) + "tail");
    pickBigHillOn("03-06-1994");
    term.keys("Tab Tab '10' Enter");
    seeAndClose("The new stock prices have been added.", "Successful");
    AddPricesCommand(session);
    auto after = readPrices("BHM");
    ASSERT_EQ(readFileBytes(priceFile("BHM")).size(), 3 * PriceRecord::Size);
    EXPECT_EQ(after[0], whole[0]);
    EXPECT_EQ(after[1], whole[1]);
    EXPECT_EQ(after[2].DateText, "03-06-1994");

    writeFileBytes(priceFile("BHM"), encodeRecords(whole) + "tail");
    term.keys("Down Enter Enter Alt+Y");
    seeAndClose("The stock price has been deleted.", "Success");
    DeletePricesCommand(session);
    EXPECT_EQ(readPrices("BHM"), std::vector<PriceRecord>{whole[1]});
    EXPECT_EQ(readFileBytes(priceFile("BHM")).size(), PriceRecord::Size);
}

// Every date of a full price file can be picked, the last one too.
TEST_F(PriceCommands, TheDatesListOffersEveryDateOfAFullPriceFile) {
    std::vector<PriceRecord> many(MaxPriceRecords - 1, price("01-01-1990", 3654));
    many.push_back(price("02-01-1990", 3655));
    writePrices("BHM", many);
    term.keys("Down Enter End Enter");
    seeInBox("Delete the prices on 02-01-1990.  Are you sure?", "Query");
    term.keys("Alt+Y");
    seeAndClose("The stock price has been deleted.", "Success");
    DeletePricesCommand(session);
    EXPECT_EQ(readPrices("BHM").size(), static_cast<std::size_t>(MaxPriceRecords - 1));
}

// Imports have no limit: a file longer than a pick list's 32,767 lines still offers its newest
// dates, and each line stands for its own record.
TEST_F(PriceCommands, TheDatesListOfAFileImportsMadeLongerThanAPickListReachesItsLastDate) {
    constexpr int kRecords = 40000;
    std::vector<PriceRecord> many;
    for (int i = 0; i < kRecords; ++i)
        many.push_back(price(i + 1 == kRecords ? "02-01-2099" : "01-01-1990", 3654 + i));
    many[32767].DateText = "15-05-2050";
    writePrices("BHM", many);
    term.keys("Down Enter End Enter");
    seeInBox("Delete the prices on 02-01-2099.  Are you sure?", "Query");
    term.keys("Alt+Y");
    seeAndClose("The stock price has been deleted.", "Success");
    DeletePricesCommand(session);
    std::vector<PriceRecord> after = readPrices("BHM");
    ASSERT_EQ(after.size(), static_cast<std::size_t>(kRecords - 1));
    EXPECT_EQ(after.back().DateText, "01-01-1990");

    // Line 32,768 is record 32,767: reached from the end, one line up at a time.
    term.keys("Down Enter End");
    for (int i = 0; i < kRecords - 1 - 32768; ++i) term.keys("Up");
    term.keys("Enter");
    seeInBox("Delete the prices on 15-05-2050.  Are you sure?", "Query");
    term.keys("Alt+N");
    DeletePricesCommand(session);
    EXPECT_EQ(readPrices("BHM").size(), static_cast<std::size_t>(kRecords - 1));
}

TEST_F(PriceCommands, AnIndexOfOnlyTheMarketIndexHasNoStocksToAddPricesTo) {
    writeIndex({StockEntry::padded("FTSE 100", "######")});
    seeAndClose("There are no stocks to add prices to!", "Error");
    AddPricesCommand(session);
}

TEST_F(PriceCommands, DeletingADateRemovesEveryRecordOfThatDateAndKeepsTheOrder) {
    PriceRecord a1 = price("01-06-1994", 5266), b = price("02-06-1994", 5267);
    PriceRecord a2 = price("01-06-1994", 5266), c = price("03-06-1994", 5268);
    a1.Volume = 1, b.Volume = 2, a2.Volume = 3, c.Volume = 4;
    writePrices("BHM", {a1, b, a2, c});
    // The market index is the first line of this list.
    term.expect([](ui::HeadlessBackend& t) {
        auto index = t.find("FTSE 100");
        auto bhm = t.find("Big Hill Mining Co.");
        ASSERT_TRUE(index && bhm) << t.dump();
        EXPECT_LT(index->y, bhm->y);
        EXPECT_TRUE(t.contains("Enter stock to delete prices for"));
    });
    term.keys("Down Enter");
    see("Enter date of prices to");  // the narrow box wraps its text
    see("Dates");
    term.keys("Down Down Enter");  // the second 01-06-1994
    seeInBox("Delete the prices on 01-06-1994.  Are you sure?", "Query");
    term.keys("Alt+Y");
    seeAndClose("The stock price has been deleted.", "Success");
    DeletePricesCommand(session);
    EXPECT_EQ(volumes("BHM"), (std::vector<std::int32_t>{2, 4}));
    EXPECT_EQ(workingCopiesIn(data()), "");
}

TEST_F(PriceCommands, AFailedRewriteOfThePriceFileKeepsItWhole) {
    writePrices("BHM", {price("01-06-1994", 5266), price("02-06-1994", 5267)});
    const std::string before = readFileBytes(priceFile("BHM"));
    fs::create_directory(priceFile("BHM") + ".$$$");
    term.keys("Down Enter Enter Alt+Y");
    seeAndClose("*** I/O Error #5 : File Access Denied", "Error");
    notSee("The stock price has been deleted.");
    DeletePricesCommand(session);
    EXPECT_EQ(readFileBytes(priceFile("BHM")), before);
}

TEST_F(PriceCommands, AFailedInsertionIsReportedWithoutTheSuccessMessage) {
    writePrices("BHM", {price("01-06-1994", 5266), price("03-06-1994", 5268)});
    const std::string before = readFileBytes(priceFile("BHM"));
    fs::create_directory(priceFile("BHM") + ".$$$");
    pickBigHillOn("2-6-94");
    term.keys("Tab Tab '10' Enter");
    seeAndClose("*** I/O Error #5 : File Access Denied", "Error");
    notSee("The new stock prices have been added.");
    AddPricesCommand(session);
    EXPECT_EQ(readFileBytes(priceFile("BHM")), before);
}

TEST_F(PriceCommands, APriceFileThatCannotBeCreatedIsReportedByItsOwnCause) {
    // BHM.pce names a file in a directory that does not exist: it can be neither opened nor
    // created, and the box names that cause rather than a later step's.
    fs::create_symlink(dir.path() / "gone" / "BHM.pce", priceFile("BHM"));
    pickBigHillOn("2-6-94");
    term.keys("Tab Tab '10' Enter");
    seeAndClose("*** I/O Error #2 : File Not Found", "Error");
    notSee("Unknown Cause.");
    notSee("The new stock prices have been added.");
    AddPricesCommand(session);
    EXPECT_FALSE(fs::exists(dir.path() / "gone"));
}

TEST_F(PriceCommands, TheMarketIndexPricesCanBeDeletedAndNoKeepsThem) {
    writePrices("######", {price("01-06-1994", 5266), price("02-06-1994", 5267)});
    const std::string before = readFileBytes(priceFile("######"));
    term.keys("Enter Enter");
    seeInBox("Delete the prices on 01-06-1994.  Are you sure?", "Query");
    term.keys("Enter");  // No
    DeletePricesCommand(session);
    EXPECT_EQ(readFileBytes(priceFile("######")), before);

    term.keys("Enter Down Enter Alt+Y");
    seeAndClose("The stock price has been deleted.", "Success");
    DeletePricesCommand(session);
    ASSERT_EQ(readPrices("######").size(), 1u);
    EXPECT_EQ(readPrices("######")[0].DateText, "01-06-1994");
}

TEST_F(PriceCommands, AStockWithoutPricesHasNoPricesToDelete) {
    writePrices("FCO", {});
    for (const char* keys : {"Down Enter", "Down Down Enter"}) {
        SCOPED_TRACE(keys);
        term.keys(keys);
        seeAndClose("There are no prices to delete!", "Error");
        DeletePricesCommand(session);
    }
}

TEST_F(PriceCommands, TheDatesListShowsEachRecordsDateText) {
    writePrices("BHM", {price("01-06-1994", 5266), price("", 5267), price("03-06-1994", 5268)});
    session.State.CurrentStock = StockEntry::padded("Big Hill Mining Co.", "BHM");
    BindPriceFile(session.State);
    ASSERT_TRUE(session.State.PriceFile.open());
    PriceDateSource dates(session.State.PriceFile);
    dates.findTo(4);
    ASSERT_EQ(dates.known(), 3u);
    EXPECT_EQ(dates.line(0), "01-06-1994");
    EXPECT_EQ(dates.line(1), " ");  // an empty date text does not end the list
    EXPECT_EQ(dates.line(2), "03-06-1994");
    EXPECT_TRUE(dates.complete());
    session.State.PriceFile.close();
}

}  // namespace
}  // namespace vantrel::test
