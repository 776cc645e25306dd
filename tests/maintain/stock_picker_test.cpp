// The one stock picker of the commands: which records it offers, what the chosen line answers,
// the empty list, a cancel, and tickers that would name a file outside the data directory.
#include "dialogs/stock_picker.h"

#include <filesystem>
#include <optional>

#include "db/program_state.h"
#include "db/session.h"
#include "session_fixture.h"

namespace vantrel::test {
namespace {

using StockPicker = MaintainSession;

TEST_F(StockPicker, TheChosenLineAnswersItsRecordCountedFromTheFirstOffered) {
    struct Case {
        MarketIndexChoice marketIndex;
        const char* keys;
        std::int64_t record;
        const char* ticker;
    };
    constexpr auto offered = MarketIndexChoice::Offered, leftOut = MarketIndexChoice::LeftOut;
    for (const Case& c :
         {Case{offered, "Enter", 0, "######"}, Case{offered, "Down Enter", 1, "BHM   "},
          Case{leftOut, "Enter", 1, "BHM   "}, Case{leftOut, "Down Enter", 2, "FCO   "},
          Case{leftOut, "Down Down Down Enter", 2, "FCO   "}}) {
        SCOPED_TRACE(c.keys);
        writeSampleIndex();
        session.State.CurrentStock = StockEntry::padded("Untouched", "UNT");
        term.expect([&c](ui::HeadlessBackend& t) {
            EXPECT_TRUE(t.contains("Stock Name                         Ticker")) << t.dump();
            EXPECT_EQ(t.contains("FTSE 100"), c.marketIndex == offered) << t.dump();
        });
        term.keys(c.keys);
        const auto picked =
            pickStock(session, c.marketIndex, "Choose one", "Picking", "None here!");
        ASSERT_TRUE(picked.has_value());
        EXPECT_EQ(picked->Record, c.record);
        EXPECT_EQ(picked->Entry.Ticker, c.ticker);
        EXPECT_FALSE(session.State.IndexFile.isOpen());
        EXPECT_EQ(session.State.CurrentStock, StockEntry::padded("Untouched", "UNT"));
    }
}

TEST_F(StockPicker, AListThatWouldBeEmptyShowsTheGivenMessageOrNothing) {
    writeIndex({StockEntry::padded("FTSE 100", "######")});
    seeAndClose("None here!", "Error");
    EXPECT_FALSE(
        pickStock(session, MarketIndexChoice::LeftOut, "Choose one", "Picking", "None here!"));
    // The market index alone is a list of one when it is offered.
    term.keys("Enter");
    EXPECT_TRUE(
        pickStock(session, MarketIndexChoice::Offered, "Choose one", "Picking", "None here!"));
    notSee("Error");
    EXPECT_FALSE(pickStock(session, MarketIndexChoice::LeftOut, "Choose one", "Picking", ""));
    EXPECT_FALSE(session.State.IndexFile.isOpen());
}

TEST_F(StockPicker, AMissingIndexIsCreatedEmptyAndOffersNothing) {
    seeAndClose("None here!", "Error");
    EXPECT_FALSE(
        pickStock(session, MarketIndexChoice::Offered, "Choose one", "Picking", "None here!"));
    EXPECT_TRUE(std::filesystem::exists(data() + "stock.idx"));
    EXPECT_TRUE(readIndex().empty());
}

TEST_F(StockPicker, CancelAnswersNothing) {
    writeSampleIndex();
    see("Choose one").keys("Esc");
    EXPECT_FALSE(
        pickStock(session, MarketIndexChoice::LeftOut, "Choose one", "Picking", "None here!"));
    EXPECT_FALSE(session.State.IndexFile.isOpen());
}

TEST_F(StockPicker, ATickerNamingAFileOutsideTheDataDirectoryIsRefusedUnlessAllowed) {
    writeIndex({StockEntry::padded("FTSE 100", "######"), StockEntry::padded("Sneaky", "../x")});
    term.keys("Enter");
    seeAndClose("Ticker codes may hold only letters, digits and . - & (not first)", "Error");
    EXPECT_FALSE(
        pickStock(session, MarketIndexChoice::LeftOut, "Choose one", "Picking", "None here!"));
    term.keys("Enter");
    notSee("Ticker codes may hold only");
    const auto picked = pickStock(session, MarketIndexChoice::LeftOut, "Choose one", "Picking", "",
                                  UnsafeTicker::Allow);
    ASSERT_TRUE(picked.has_value());
    EXPECT_EQ(picked->Entry.Ticker, "../x  ");
}

}  // namespace
}  // namespace vantrel::test
