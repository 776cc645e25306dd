// Adjusting a price file for a split: the ratios against hand-computed records, the records on
// and after the split day untouched, the volume that would no longer fit refused with nothing
// written, the journal's lines and an adjustment undone by the inverse ratio.
#include "db/split_adjustment.h"

#include <filesystem>

#include "db/dates.h"
#include "db/real6.h"
#include "db/session.h"
#include "db/splits_journal.h"
#include "db_fixture.h"
#include "platform/clock.h"
#include "platform/io_result.h"

namespace vantrel::test {
namespace {

PriceRecord record(const std::string& text, double serial, double high, double low, double close,
                   std::int32_t volume) {
    PriceRecord r;
    r.DateText = text;
    r.DateSerial = serial;
    r.High = high;
    r.Low = low;
    r.Close = close;
    r.Volume = volume;
    return r;
}

class SplitAdjustment : public DbTest {
  protected:
    // Two days before the split day (5000), the split day and one after it.
    std::vector<PriceRecord> days{record("01-09-1993", 4998, 21.0, 19.5, 20.25, 1001),
                                  record("02-09-1993", 4999, 30.0, 24.0, 27.0, 3000),
                                  record("03-09-1993", 5000, 11.0, 10.0, 10.5, 5000),
                                  record("04-09-1993", 5001, 12.0, 10.5, 11.0, 7000)};
    // The day the adjustments are made on, as the journal dates them.
    static constexpr platform::CalendarDate kMadeOn{1994, 7, 5, 2};
    std::string today() const { return "1994-07-05"; }
};

TEST(SplitRatio, ReadsNewForOldSharesAndRefusesTheRest) {
    struct Case {
        const char* text;
        std::optional<SplitRatio> ratio;
    };
    const Case cases[] = {{"2:1", SplitRatio{2, 1}},       {"3:2", SplitRatio{3, 2}},
                          {"1:10", SplitRatio{1, 10}},     {" 4 : 1 ", SplitRatio{4, 1}},
                          {"1000:1", SplitRatio{1000, 1}}, {"1001:1", std::nullopt},
                          {"2:2", std::nullopt},           {"0:1", std::nullopt},
                          {"-2:1", std::nullopt},          {"2", std::nullopt},
                          {"2/1", std::nullopt},           {"2:1:1", std::nullopt},
                          {"1.5:1", std::nullopt},         {"", std::nullopt}};
    for (const Case& c : cases) {
        EXPECT_EQ(ParseSplitRatio(c.text), c.ratio) << c.text;
    }
    EXPECT_EQ(SplitRatioText({3, 2}), "3:2");
    EXPECT_EQ(InverseRatio({3, 2}), (SplitRatio{2, 3}));
}

TEST_F(SplitAdjustment, EachRatioAgainstHandComputedRecords) {
    struct Case {
        SplitRatio ratio;
        // The first two days afterwards: high, low, close, volume.
        std::array<double, 4> first, second;
    };
    const Case cases[] = {
        {{2, 1}, {10.5, 9.75, 10.125, 2002}, {15.0, 12.0, 13.5, 6000}},
        {{3, 2}, {14.0, 13.0, 13.5, 1502}, {20.0, 16.0, 18.0, 4500}},  // 1501.5 rounds up
        {{1, 10}, {210.0, 195.0, 202.5, 100}, {300.0, 240.0, 270.0, 300}},
        {{3, 1}, {7.0, 6.5, roundToReal6(20.25 / 3), 3003}, {10.0, 8.0, 9.0, 9000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(SplitRatioText(c.ratio));
        writePrices("ZED", days);
        SplitPlan plan;
        ASSERT_TRUE(AdjustForSplit(session.State, kMadeOn, "ZED   ", 5000, c.ratio,
                                   WriteMode::Write, plan));
        EXPECT_EQ(plan.changed, 2);
        const auto after = readPrices("ZED");
        ASSERT_EQ(after.size(), 4u);
        const std::array<std::array<double, 4>, 2> want = {c.first, c.second};
        for (std::size_t i = 0; i < 2; ++i) {
            EXPECT_EQ(after[i].DateText, days[i].DateText);
            EXPECT_EQ(after[i].DateSerial, days[i].DateSerial);
            EXPECT_EQ(after[i].High, want[i][0]);
            EXPECT_EQ(after[i].Low, want[i][1]);
            EXPECT_EQ(after[i].Close, want[i][2]);
            EXPECT_EQ(after[i].Volume, want[i][3]);
        }
        // The split day and after are in the new shares already.
        EXPECT_EQ(after[2], days[2]);
        EXPECT_EQ(after[3], days[3]);
        EXPECT_EQ(*plan.lastCloseBefore, 27.0);
        EXPECT_EQ(*plan.lastCloseAfter, c.second[2]);
    }
}

TEST_F(SplitAdjustment, AVolumeThatWouldNotFitIsRefusedNamingItsDayAndNothingIsWritten) {
    days[1].Volume = 1'500'000'000;
    writePrices("ZED", days);
    const std::string before = readFileBytes(priceFile("ZED"));
    SplitPlan plan;
    ASSERT_TRUE(
        AdjustForSplit(session.State, kMadeOn, "ZED", 5000, {2, 1}, WriteMode::Write, plan));
    EXPECT_EQ(plan.refusal,
              "The volume of 02-09-1993 (1500000000) would not fit\rits field after the split - "
              "nothing was changed.");
    EXPECT_EQ(plan.changed, 0);
    EXPECT_EQ(readFileBytes(priceFile("ZED")), before);
    EXPECT_FALSE(std::filesystem::exists(SplitsJournalPath(session.State)));
    // One that still fits, at the very top of the field, goes through.
    days[1].Volume = 1'073'741'823;
    writePrices("ZED", days);
    ASSERT_TRUE(
        AdjustForSplit(session.State, kMadeOn, "ZED", 5000, {2, 1}, WriteMode::Write, plan));
    EXPECT_EQ(plan.refusal, "");
    EXPECT_EQ(readPrices("ZED")[1].Volume, 2'147'483'646);
}

TEST_F(SplitAdjustment, ADryRunAndANoOpWriteNothing) {
    writePrices("ZED", days);
    const std::string before = readFileBytes(priceFile("ZED"));
    SplitPlan plan;
    ASSERT_TRUE(
        AdjustForSplit(session.State, kMadeOn, "ZED", 5000, {2, 1}, WriteMode::DryRun, plan));
    EXPECT_EQ(plan.changed, 2);
    ASSERT_TRUE(AdjustForSplit(session.State, kMadeOn, "ZED", 4998, {2, 1}, WriteMode::Write,
                               plan));  // nothing before it
    EXPECT_EQ(plan.changed, 0);
    EXPECT_FALSE(plan.lastCloseBefore);
    ASSERT_TRUE(AdjustForSplit(session.State, kMadeOn, "NONE", 4998, {2, 1}, WriteMode::Write,
                               plan));  // no price file at all
    EXPECT_EQ(plan.changed, 0);
    EXPECT_EQ(readFileBytes(priceFile("ZED")), before);
    EXPECT_FALSE(std::filesystem::exists(SplitsJournalPath(session.State)));
    EXPECT_FALSE(std::filesystem::exists(priceFile("NONE")));
}

TEST_F(SplitAdjustment, TheJournalGetsOneLinePerAdjustmentAndTheInverseRatioUndoesIt) {
    writePrices("ZED", days);
    const std::string before = readFileBytes(priceFile("ZED"));
    SplitPlan plan;
    ASSERT_TRUE(
        AdjustForSplit(session.State, kMadeOn, "ZED   ", 5000, {2, 1}, WriteMode::Write, plan));
    ASSERT_TRUE(
        AdjustForSplit(session.State, kMadeOn, "ZED   ", 5000, {1, 2}, WriteMode::Write, plan));
    // Halving and doubling are exact in the stored numbers: the file is as it was.
    EXPECT_EQ(readFileBytes(priceFile("ZED")), before);
    EXPECT_EQ(readFileBytes(SplitsJournalPath(session.State)),
              today() + " ZED 1993-09-08 2:1 2\n" + today() + " ZED 1993-09-08 1:2 2\n");
    // A line edited by hand is counted and left out; the others are read back.
    writeFileBytes(SplitsJournalPath(session.State),
                   readFileBytes(SplitsJournalPath(session.State)) +
                       "garbage line\n\n2027-02-30 X 1993-09-08 2:1 1\n");
    const SplitJournalReading journal = ReadSplitJournal(SplitsJournalPath(session.State));
    EXPECT_EQ(journal.code, 0);
    ASSERT_EQ(journal.entries.size(), 2u);
    EXPECT_EQ(journal.entries[0].ticker, "ZED");
    EXPECT_EQ(journal.entries[0].splitSerial, 5000);
    EXPECT_EQ(journal.entries[0].ratio, (SplitRatio{2, 1}));
    EXPECT_EQ(journal.entries[1].ratio, (SplitRatio{1, 2}));
    EXPECT_EQ(journal.entries[1].records, 2);
    EXPECT_EQ(journal.unreadable, 2);
}

TEST_F(SplitAdjustment, AJournalThatIsALinkIsNotWrittenThrough) {
    writePrices("ZED", days);
    writeFileBytes(dir.prefix() + "victim", "keep");
    std::filesystem::create_symlink(dir.prefix() + "victim", SplitsJournalPath(session.State));
    SplitPlan plan;
    EXPECT_EQ(
        AdjustForSplit(session.State, kMadeOn, "ZED", 5000, {2, 1}, WriteMode::Write, plan).code,
        platform::io::AccessDenied);
    EXPECT_EQ(readFileBytes(dir.prefix() + "victim"), "keep");
}

}  // namespace
}  // namespace vantrel::test
