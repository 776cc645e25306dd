// The buy/sell analysis of a stock across a split: on the prices as typed, the split day's
// cliff decides the advice; once the history is adjusted, the advice is the one of the same
// stock typed in the new shares from the start.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "db/database.h"
#include "db/program_state.h"
#include "db/session.h"
#include "db/split_adjustment.h"
#include "platform/io_result.h"
#include "reports/advice_table.h"
#include "reports/trend_advice.h"
#include "support/data_folder.h"

namespace vantrel::test {
namespace {

class SplitAnalysis : public ::testing::Test, public DataFolder {
  protected:
    Session session;

    SplitAnalysis() {
        std::filesystem::create_directory(data());
        session.State.Settings.DataPath = data();
    }
    ~SplitAnalysis() override {}

    // A hundred and twenty days of a gently waving close in the new shares, with the volume of each
    // day; the days before `splitDay` typed in the old shares (`ratio` times the price, volume
    // divided).
    std::vector<PriceRecord> history(int splitDay, double ratio) const {
        std::vector<PriceRecord> out;
        for (int i = 0; i < 120; ++i) {
            const double close = 10.0 + 1.5 * std::sin(i / 3.0) + i * 0.02;
            const double factor = i < splitDay ? ratio : 1.0;
            PriceRecord r = price("day", 5000 + i, close * factor);
            r.High = (close + 0.25) * factor;
            r.Low = (close - 0.25) * factor;
            r.Volume = static_cast<std::int32_t>((1000 + 40 * (i % 7)) / factor);
            out.push_back(r);
        }
        // The newest day breaks out above the resistance line, on a volume that backs it.
        out.back().Close = 14.0;
        out.back().High = 14.25;
        out.back().Volume = 4000;
        return out;
    }
};

TEST_F(SplitAnalysis, AfterTheAdjustmentTheAdviceIsThatOfTheHistoryTypedInNewShares) {
    writePrices("TYP", history(0, 1.0));
    const auto typedAdjusted = readPrices("TYP");
    const AdviceCode truth = adviceForRecords(typedAdjusted);
    ASSERT_EQ(truth, AdviceCode('B')) << "the shape must give a signal to compare";

    writePrices("ZED", history(100, 2.0));
    const AdviceCode beforeAdjustment = adviceForRecords(readPrices("ZED"));
    EXPECT_NE(beforeAdjustment, truth) << "the cliff of the split alone changes the advice";

    SplitPlan plan;
    ASSERT_TRUE(AdjustForSplit(session.State, session.Clock.today(), "ZED", 5100, {2, 1},
                               WriteMode::Write, plan));
    EXPECT_EQ(plan.changed, 100);
    const auto adjusted = readPrices("ZED");
    EXPECT_EQ(adviceForRecords(adjusted), truth);
    for (std::size_t i = 0; i < adjusted.size(); ++i) {
        EXPECT_EQ(adjusted[i].Close, typedAdjusted[i].Close) << i;
        EXPECT_EQ(adjusted[i].Volume, typedAdjusted[i].Volume) << i;
    }
}

}  // namespace
}  // namespace vantrel::test
