// Adjust for Split and Change Prices in headless sessions: the questions, the confirmation with
// the count and the closes, the refusals, and the files afterwards; and the stock the user
// picked gone by the time the change is made.
#include <filesystem>

#include "db/dates.h"
#include "db/program_state.h"
#include "db/session.h"
#include "db/splits_journal.h"
#include "maintain/adjust_for_split.h"
#include "maintain/change_prices.h"
#include "session_fixture.h"
#include "support/file_bytes.h"

namespace vantrel::test {
namespace {

namespace fs = std::filesystem;

class SplitAndChange : public MaintainSession {
  protected:
    SplitAndChange() {
        writeSampleIndex();
        writePrices("BHM", {day(1, 20.0), day(2, 21.0), day(3, 10.5)});
    }
    static PriceRecord day(int d, double close) {
        PriceRecord r =
            price(FormatDate(DateOrder::DayFirst, 1994, 6, d), MakeDateSerial(1994, 6, d), close);
        r.Volume = 100 * d;
        return r;
    }
};

TEST_F(SplitAndChange, AdjustForSplitShowsWhatChangesAndAdjustsOnYes) {
    see("Enter stock to adjust for a split");
    notSee("FTSE 100");  // the market index has no shares
    term.keys("Enter");
    see("Please enter the first day of trading in the new shares");
    see("05-07-1994");
    term.keys("'3-6-94' Enter");
    see("Please enter the split ratio");
    term.keys("'2-1' Enter");
    seeAndClose("The ratio is the new shares for the old ones, such as 2:1, 3:2 or 1:10.", "Error");
    see("Please enter the split ratio");
    term.keys("'2:1' Enter");
    seeInBox("2 records before 03-06-1994 will change.", "Query");
    see("Last close: 21.000 now, 10.500 after.");
    see("Adjust for the 2:1 split?");
    term.keys("Alt+Y");
    seeAndClose("The prices have been adjusted for the split.", "Success");
    AdjustForSplitCommand(session);

    const auto after = readPrices("BHM");
    ASSERT_EQ(after.size(), 3u);
    EXPECT_EQ(after[0].Close, 10.0);
    EXPECT_EQ(after[0].High, 10.5);
    EXPECT_EQ(after[0].Volume, 200);
    EXPECT_EQ(after[1].Close, 10.5);
    EXPECT_EQ(after[2], day(3, 10.5));
    EXPECT_EQ(readFileBytes(SplitsJournalPath(session.State)), "1994-07-05 BHM 1994-06-03 2:1 2\n");
}

TEST_F(SplitAndChange, AdjustForSplitAnsweredNoOrWithNothingBeforeTheDayChangesNothing) {
    const std::string before = readFileBytes(priceFile("BHM"));
    term.keys("Enter '3-6-94' Enter '2:1' Enter");
    seeInBox("2 records before 03-06-1994 will change.", "Query");
    term.keys("Alt+N");
    AdjustForSplitCommand(session);
    term.keys("Enter '1-6-94' Enter '2:1' Enter");
    seeAndClose("There are no prices before 01-06-1994 - nothing to adjust.", "Error");
    AdjustForSplitCommand(session);
    // A volume that would not fit is refused before the question.
    auto big = readPrices("BHM");
    big[0].Volume = 2'000'000'000;
    writePrices("BHM", big);
    const std::string withBig = readFileBytes(priceFile("BHM"));
    term.keys("Enter '3-6-94' Enter '2:1' Enter");
    seeAndClose("its field after the split - nothing was changed.", "Error");
    AdjustForSplitCommand(session);
    EXPECT_EQ(readFileBytes(priceFile("BHM")), withBig);
    EXPECT_NE(before, withBig);
    EXPECT_FALSE(fs::exists(SplitsJournalPath(session.State)));
}

TEST_F(SplitAndChange, ChangePricesOffersTheDaysValuesAndReplacesTheRecordInPlace) {
    see("Enter stock to change prices for");
    see("FTSE 100");  // the market index's values can be corrected too
    term.keys("Down Enter");
    see("Enter date of prices to");
    term.keys("Down Enter");
    see("Day's High");
    see("22");  // the high of the second day
    see("200");
    // The checks of price entry: a low above the high goes back to the dialog.
    term.keys("Tab '23' Enter");
    seeAndClose("Low price cannot exceed High price", "Error");
    see("Day's High");
    term.keys("Tab '20.5' Tab '21.25' Tab '250' Enter");
    seeAndClose("The stock prices have been changed.", "Success");
    ChangePricesCommand(session);
    const auto after = readPrices("BHM");
    ASSERT_EQ(after.size(), 3u);
    EXPECT_EQ(after[0], day(1, 20.0));
    EXPECT_EQ(after[1].DateText, "02-06-1994");
    EXPECT_EQ(after[1].High, 22.0);
    EXPECT_EQ(after[1].Low, 20.5);
    EXPECT_EQ(after[1].Close, 21.25);
    EXPECT_EQ(after[1].Volume, 250);
    EXPECT_EQ(after[2], day(3, 10.5));
}

TEST_F(SplitAndChange, AStockDeletedBetweenThePickAndTheChangeIsChosenAgain) {
    const std::string bhm = readFileBytes(priceFile("BHM"));
    term.keys("Down Enter Down Enter");
    see("Day's High");
    // Another program deletes the stock while the dialog is open.
    term.expect([this](ui::HeadlessBackend&) {
        writeIndex({StockEntry::padded("FTSE 100", "######"),
                    StockEntry::padded("Flounder Corporation", "FCO")});
    });
    term.keys("Enter");
    seeAndClose("The stock list has changed - please choose again", "Error");
    ChangePricesCommand(session);
    EXPECT_EQ(readFileBytes(priceFile("BHM")), bhm);
}

TEST_F(SplitAndChange, AValueLeftAsShownKeepsAllItsDigits) {
    auto days = readPrices("BHM");
    days[0].High = 21.123456789;
    days[0].Close = 20.987654321;
    writePrices("BHM", days);
    const PriceRecord stored = readPrices("BHM")[0];
    term.keys("Down Enter Enter");
    see("21.123");
    term.keys("Tab '19.5' Enter");  // only the low is changed
    seeAndClose("The stock prices have been changed.", "Success");
    ChangePricesCommand(session);
    const PriceRecord after = readPrices("BHM")[0];
    EXPECT_EQ(after.High, stored.High);
    EXPECT_EQ(after.Close, stored.Close);
    EXPECT_EQ(after.Low, 19.5);
}

TEST(PriceEntryTextsOf, FitsEachPriceInItsField) {
    PriceRecord r;
    r.High = 1234.5678;
    r.Low = 12345678.9;
    r.Close = 0.1;
    r.Volume = 2147483647;
    const PriceEntryTexts t = PriceEntryTextsOf(r);
    EXPECT_EQ(t.HighText, "1234.568");
    EXPECT_EQ(t.LowText, "12345679");
    EXPECT_EQ(t.CloseText, "0.1");
    EXPECT_EQ(t.VolumeText, "2147483647");
}

}  // namespace
}  // namespace vantrel::test
