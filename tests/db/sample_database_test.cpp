// The sample database of the first run: its two stocks, their dates, and the ranges every
// drawn price and volume keeps, over many seeds.
#include "db/sample_database.h"

#include "db/dates.h"
#include "db/program_state.h"
#include "db/session.h"
#include "db_fixture.h"

namespace vantrel::test {
namespace {

// Creates the sample database behind a one-record index and reads the index and the price files
// back. CreateSampleDatabase appends to an existing index, so SetUp writes one, and the tests
// write it afresh before they create the samples again. It takes its date format from the shared
// settings and, optionally, its random seeds from a caller's function. One test fixes the exact
// records, one checks ranges over many seeds, and one checks that the default seeds vary.
class SampleDatabaseTest : public DbTest {
  protected:
    void SetUp() override {
        DbTest::SetUp();
        writeIndex({StockEntry::padded("Market Index", "######")});
    }
};

TEST_F(SampleDatabaseTest, AppendsTheTwoStocksWithThirtyDaysOfJuneInTheDateFormat) {
    for (std::uint16_t format : {0, 1}) {
        SCOPED_TRACE(format);
        writeIndex({StockEntry::padded("Market Index", "######")});
        session.State.Settings.DateFormat = format;
        ASSERT_TRUE(CreateSampleDatabase(session.State));
        auto index = readIndex();
        ASSERT_EQ(index.size(), 3u);
        EXPECT_EQ(index[1], StockEntry::padded("Big Hill Mining Co.", "BHM"));
        EXPECT_EQ(index[2], StockEntry::padded("Flounder Corporation", "FCO"));
        for (const char* ticker : {"BHM", "FCO"}) {
            auto prices = readPrices(ticker);
            ASSERT_EQ(prices.size(), 30u);
            for (std::uint16_t d = 1; d <= 30; ++d) {
                const auto& p = prices[d - 1];
                std::string day = TwoDigits(d);
                EXPECT_EQ(p.DateText, format == 1 ? "06-" + day + "-1993" : day + "-06-1993");
                EXPECT_EQ(p.DateSerial, 4900 + d);
            }
        }
    }
}

// What the records on file hold, read back through their Real6 bytes.
struct Range {
    const char* ticker;
    double highFrom, highBelow, lowAbove;  // highFrom <= High < highBelow, Low > lowAbove
    std::int32_t volumeFrom, volumeTo;
    // The limits fit together: for BHM a High of at least 20 less a drop under 2 stays above 18.
    double lowestDrop;  // Low > High - lowestDrop
};

TEST_F(SampleDatabaseTest, EveryDrawStaysInItsRangeOverManySeeds) {
    const Range ranges[] = {
        {"BHM", 20.0, 25.0, 18.0, 3000, 4999, 2.0},
        {"FCO", 40.0, 50.0, 30.0, 4500, 9499, 10.0},
    };
    std::uint64_t seed = 1;
    for (int run = 0; run < 300; ++run) {
        writeIndex({StockEntry::padded("Market Index", "######")});
        ASSERT_TRUE(CreateSampleDatabase(session.State,
                                         [&seed] { return seed++ * 0x2545F4914F6CDD1Dull; }));
        for (const auto& r : ranges) {
            for (const auto& p : readPrices(r.ticker)) {
                SCOPED_TRACE(std::string(r.ticker) + " seed run " + std::to_string(run));
                ASSERT_GE(p.High, r.highFrom);
                ASSERT_LT(p.High, r.highBelow);
                ASSERT_GT(p.Low, r.lowAbove);
                ASSERT_GT(p.Low, p.High - r.lowestDrop);
                ASSERT_LE(p.Low, p.Close);
                ASSERT_LE(p.Close, p.High);
                ASSERT_GE(p.Volume, r.volumeFrom);
                ASSERT_LE(p.Volume, r.volumeTo);
            }
        }
    }
}

TEST_F(SampleDatabaseTest, TheClockSeedsGiveDifferentMonthsOnDifferentRuns) {
    ASSERT_TRUE(CreateSampleDatabase(session.State));
    auto first = readPrices("BHM");
    writeIndex({StockEntry::padded("Market Index", "######")});
    ASSERT_TRUE(CreateSampleDatabase(session.State));
    EXPECT_NE(readPrices("BHM"), first);
}

}  // namespace
}  // namespace vantrel::test
