// The market index update in headless sessions, and the cutting of the typed value.
#include <filesystem>

#include "db/dates.h"
#include "db/program_state.h"
#include "db/real6.h"
#include "db/session.h"
#include "maintain/market_index_update.h"
#include "session_fixture.h"

namespace vantrel::test {
namespace {

namespace fs = std::filesystem;

class MarketIndexUpdate : public MaintainSession {
  protected:
    MarketIndexUpdate() { writeSampleIndex(); }
    void update(const std::string& typed) {
        see("Update Market Index");
        see("Today's Index Value");
        term.keys("'" + typed + "' Enter");
        seeAndClose("Market index has been updated.", "Success");
        UpdateMarketIndexCommand(session);
    }
};

TEST_F(MarketIndexUpdate, TheValueIsCutNotRoundedAndWrittenAsTodaysRecord) {
    struct Case {
        const char* typed;
        double stored;
    };
    const Case cases[] = {
        {"1234.56789", 1234.567},
        {"1234", 1234.0},
        {"1234567890123", 123456789012.0},  // 13 digits without a point: the first 12 kept
        {"  -5.5", -5.5},
        {"3.9999", 3.999},
        {"1.5e2", 150.0},
    };
    std::size_t n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        update(c.typed);
        auto records = readPrices("######");
        ASSERT_EQ(records.size(), ++n);  // appended; the same day again adds another record
        const PriceRecord& r = records.back();
        EXPECT_EQ(r.DateText, "05-07-1994");
        EXPECT_EQ(r.DateSerial, MakeDateSerial(1994, 7, 5));
        // The expected value goes through the same rounding as the stored one, since a Real6 is
        // coarser than a double and 1234.567 would not compare equal.
        EXPECT_EQ(r.Close, roundToReal6(c.stored));
        EXPECT_EQ(r.High, r.Close);
        EXPECT_EQ(r.Low, r.Close);
        EXPECT_EQ(r.Volume, 0);
    }
}

TEST_F(MarketIndexUpdate, TheRecordOfAMonthFirstCountryHasAMonthFirstDate) {
    session.State.Settings.DateFormat = 1;
    update("100");
    EXPECT_EQ(readPrices("######").at(0).DateText, "07-05-1994");
}

TEST_F(MarketIndexUpdate, TextThatIsNotANumberWritesNothing) {
    for (const char* typed : {"1,234.5", "12a", "1.2.3", ".", "1e3"}) {
        SCOPED_TRACE(typed);
        term.keys("'" + std::string(typed) + "' Enter");
        seeAndClose("Invalid characters entered - record not added", "Error");
        UpdateMarketIndexCommand(session);
        EXPECT_FALSE(fs::exists(priceFile("######")));
    }
}

TEST_F(MarketIndexUpdate, CancelOrAnEmptyFieldDoesNothing) {
    term.keys("'123' Esc");
    UpdateMarketIndexCommand(session);
    term.keys("Enter");
    notSee("Market index has been updated.");
    UpdateMarketIndexCommand(session);
    EXPECT_FALSE(fs::exists(priceFile("######")));
}

// A record cut short at the end (an append a crash interrupted) is taken back before the new
// one is appended.
TEST_F(MarketIndexUpdate, ARecordCutShortAtTheEndIsTakenBackBeforeTheAppend) {
    const std::string whole = std::string(39, 'q');
    writeFileBytes(priceFile("######"), whole + std::string(7, 'q'));
    term.keys("'100' Enter");
    seeAndClose("Market index has been updated.", "Success");
    UpdateMarketIndexCommand(session);
    const std::string now = readFileBytes(priceFile("######"));
    ASSERT_EQ(now.size(), 2 * PriceRecord::Size);
    EXPECT_EQ(now.substr(0, 39), whole);
    EXPECT_EQ(readPrices("######").back().Close, 100.0);
}

TEST_F(MarketIndexUpdate, AFileThatCannotBeCreatedIsReported) {
    fs::remove_all(dir.path() / "data");  // the data directory itself is gone
    term.keys("'100' Enter");
    seeAndClose("*** I/O Error #3 : Path Not Found", "Error");
    notSee("Market index has been updated.");
    UpdateMarketIndexCommand(session);
}

TEST(TrimIndexValue, CutsTheDecimalsOrAppendsThemAndCutsTo12) {
    // With a point, three characters after the first one are kept, digits or not. Without one,
    // ".00" is appended before the cut to 12: nine digits just fit with it, thirteen lose it and
    // their last digit.
    const std::pair<const char*, const char*> cases[] = {
        {"1234.56789", "1234.567"},
        {"1234.5", "1234.5"},
        {"1.", "1."},
        {"1234", "1234.00"},
        {"123456789", "123456789.00"},
        {"1234567890123", "123456789012"},
        {"1.2.3456", "1.2.3"},
        {"", ".00"},
    };
    for (const auto& [typed, trimmed] : cases) EXPECT_EQ(TrimIndexValue(typed), trimmed) << typed;
}

}  // namespace
}  // namespace vantrel::test
