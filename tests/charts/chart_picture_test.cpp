// The finished charts as pictures, over the sample database and over a long generated
// history, written as PNG files to look at (build/chart-snapshots).
#include "charts/chart_picture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>

#include "chart_snapshots.h"
#include "db/dates.h"
#include "db/program_state.h"
#include "db/sample_database.h"
#include "db/session.h"
#include "gfx/headless_presenter.h"
#include "gfx/png_writer.h"
#include "support/data_folder.h"

namespace vantrel {
namespace {

using test::ink;
using test::kSnapshots;
using test::snapshot;

// Ten years of weekdays wandering from 40 with a steady rise, volumes up and down.
std::vector<PriceRecord> longHistory() {
    std::vector<PriceRecord> out;
    double close = 40;
    // Weekdays from Monday 3 January 2000 on, with their dates written as the program writes them.
    std::chrono::sys_days day = std::chrono::year{2000} / 1 / 3;
    for (int i = 0; i < 2600; ++i) {
        PriceRecord r;
        const std::chrono::year_month_day ymd{day};
        r.DateText = FormatDate(DateOrder::DayFirst,
                                static_cast<std::uint16_t>(static_cast<int>(ymd.year())),
                                static_cast<std::uint16_t>(static_cast<unsigned>(ymd.month())),
                                static_cast<std::uint16_t>(static_cast<unsigned>(ymd.day())));
        r.DateSerial =
            MakeDateSerial(static_cast<std::uint16_t>(static_cast<int>(ymd.year())),
                           static_cast<std::uint16_t>(static_cast<unsigned>(ymd.month())),
                           static_cast<std::uint16_t>(static_cast<unsigned>(ymd.day())));
        day += std::chrono::days{i % 5 == 4 ? 3 : 1};
        close *= 1 + 0.03 * std::sin(i * 0.7) * std::sin(i / 31.0) + 0.0004;
        r.Close = close;
        r.High = close * 1.02;
        r.Low = close * 0.97;
        r.Volume = 10000 + (i * 7919) % 50000;
        out.push_back(r);
    }
    return out;
}

class ChartPictureTest : public testing::Test, public test::DataFolder {
  protected:
    Session session;

    void SetUp() override {
        session.State.Settings.DataPath = data();
        std::filesystem::create_directories(data());
        writeIndex({StockEntry::padded("Market Index", "######")});
        ASSERT_TRUE(CreateSampleDatabase(session.State, [] { return std::uint64_t{1993}; }));
    }
    void TearDown() override {}
};

TEST_F(ChartPictureTest, TheThreeChartsOfTheSampleStock) {
    const std::vector<PriceRecord> prices = readPrices("BHM");
    ASSERT_EQ(prices.size(), 30u);
    const StockEntry stock = readIndex()[1];
    for (ChartKind kind : {ChartKind::Line, ChartKind::Bar, ChartKind::PointFigure}) {
        std::optional<gfx::IndexedImage> chart = DrawFinishedChart(kind, prices, stock, 61);
        ASSERT_TRUE(chart);
        EXPECT_EQ(chart->width, 640);
        EXPECT_EQ(chart->height, 350);
        EXPECT_GT(ink(*chart, 12), 200);  // the title
        EXPECT_GT(ink(*chart, 11), 30);   // the line, the bars or the marks
        snapshot(*chart, std::string("sample-") + (kind == ChartKind::Line  ? "line"
                                                   : kind == ChartKind::Bar ? "bar"
                                                                            : "pf"));
    }
    // Volume bars for a stock, none for the market index.
    EXPECT_GT(ink(*DrawFinishedChart(ChartKind::Line, prices, stock, 61), 4), 100);
    // Prices and the other arguments match the call above, so the stock entry alone accounts for
    // the difference. Exactly 0 also requires that no other part of the chart uses index 4.
    EXPECT_EQ(ink(*DrawFinishedChart(ChartKind::Line, prices,
                                     StockEntry::padded("Market Index", "######"), 61),
                  4),
              0);
}

TEST_F(ChartPictureTest, TheThreeChartsOfATenYearHistory) {
    const std::vector<PriceRecord> prices = longHistory();
    const StockEntry stock = StockEntry::padded("Long Haul Holdings", "LHH");
    for (ChartKind kind : {ChartKind::Line, ChartKind::Bar, ChartKind::PointFigure}) {
        std::optional<gfx::IndexedImage> chart = DrawFinishedChart(kind, prices, stock, 27);
        ASSERT_TRUE(chart);
        EXPECT_GT(ink(*chart, 11), 100);
        snapshot(*chart, std::string("long-") + (kind == ChartKind::Line  ? "line"
                                                 : kind == ChartKind::Bar ? "bar"
                                                                          : "pf"));
    }
    // The range ends on the first record's date, and the result is an empty optional. The same
    // stock and prices gave a bar chart in the loop, so the range is the cause.
    EXPECT_FALSE(DrawFinishedChart(ChartKind::Bar, prices, stock, 27, 0,
                                   prices.front().DateSerial));  // one record
}

}  // namespace
}  // namespace vantrel
