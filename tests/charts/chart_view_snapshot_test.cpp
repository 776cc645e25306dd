// Every view of the charts for a ten-year stock trading between about 16,000 and 19,500, written
// as PNG files to look at (build/chart-snapshots/view-*.png), with the checks that each view
// drew what it adds.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>

#include "chart_snapshots.h"
#include "charts/chart_picture.h"
#include "charts/series_view.h"
#include "db/dates.h"
#include "gfx/headless_presenter.h"
#include "gfx/picture_fit.h"
#include "gfx/png_writer.h"

namespace vantrel {
namespace {

using test::ink;
using test::kSnapshots;
using test::snapshot;

// Ten years of weekdays from Monday 3 January 2011, swinging between about 16,000 and 19,500,
// and an index that trades on all but every 17th of those days.
struct History {
    std::vector<PriceRecord> stock, index;
};

History tenYears() {
    History h;
    std::chrono::sys_days day = std::chrono::year{2011} / 1 / 3;
    for (int i = 0; i < 2520; ++i) {
        const std::chrono::year_month_day ymd{day};
        const auto y = static_cast<std::uint16_t>(static_cast<int>(ymd.year()));
        const auto m = static_cast<std::uint16_t>(static_cast<unsigned>(ymd.month()));
        const auto d = static_cast<std::uint16_t>(static_cast<unsigned>(ymd.day()));
        PriceRecord r;
        r.DateText = FormatDate(DateOrder::DayFirst, y, m, d);
        r.DateSerial = MakeDateSerial(y, m, d);
        const double close = 17750 + 1500 * std::sin(i / 160.0) + 250 * std::sin(i / 9.0) +
                             0.2 * i * std::sin(i / 600.0);
        r.Close = std::round(close * 100) / 100;
        r.High = r.Close * 1.006;
        r.Low = r.Close * 0.994;
        r.Volume = 200000 + (i * 7919) % 150000;
        h.stock.push_back(r);
        if (i % 17 != 5) {
            PriceRecord x = r;
            x.Close = 3000 + 400 * std::sin(i / 300.0) + 0.3 * i;
            x.Volume = 0;
            h.index.push_back(x);
        }
        day += std::chrono::days{i % 5 == 4 ? 3 : 1};
    }
    return h;
}

gfx::IndexedImage draw(ChartKind kind, const History& h, const ChartView& view,
                       const std::string& name) {
    const StockEntry stock = StockEntry::padded("Northwind Heavy Industries", "NWH");
    std::optional<gfx::IndexedImage> image =
        DrawChartInView(kind, h.stock, h.index, stock, 61, view);
    EXPECT_TRUE(image);
    if (!image) return {};
    snapshot(*image, "view-" + name);
    return *image;
}

ChartView changed(ChartView v) {
    v.changed = true;
    return v;
}

TEST(ChartViewSnapshots, EveryViewOfATenYearStock) {
    const History h = tenYears();
    draw(ChartKind::Line, h, {}, "line-default");
    ChartView v;
    v.detail = true;
    const gfx::IndexedImage detail = draw(ChartKind::Line, h, changed(v), "line-detail");
    EXPECT_GT(ink(detail, 11), 800);
    v.axis = AxisMode::Fit;
    draw(ChartKind::Line, h, changed(v), "line-detail-fit");
    v.axis = AxisMode::Log;
    draw(ChartKind::Line, h, changed(v), "line-detail-log");
    v.axis = AxisMode::Fit;
    v.averages = 2;
    const gfx::IndexedImage averages = draw(ChartKind::Line, h, changed(v), "line-averages");
    EXPECT_GT(ink(averages, Average50Colour), 500);
    EXPECT_GT(ink(averages, Average200Colour), 500);
    v.averages = 0;
    v.trend = true;
    const gfx::IndexedImage trend = draw(ChartKind::Line, h, changed(v), "line-trend");
    EXPECT_GT(ink(trend, ResistanceColour), 20);
    EXPECT_GT(ink(trend, SupportColour), 20);
    v.trend = false;
    v.relativeStrength = true;
    const gfx::IndexedImage strength = draw(ChartKind::Line, h, changed(v), "line-strength");
    EXPECT_GT(ink(strength, StrengthColour), 500);
    v.averages = 2;
    v.trend = true;
    v.hint = true;
    draw(ChartKind::Line, h, changed(v), "line-everything");

    ChartView bar;
    bar.detail = true;
    bar.axis = AxisMode::Fit;
    bar.averages = 1;
    draw(ChartKind::Bar, h, changed(bar), "bar-detail-fit");
    ChartView barFew;
    barFew.axis = AxisMode::Fit;
    draw(ChartKind::Bar, h, changed(barFew), "bar-fit");

    draw(ChartKind::PointFigure, h, {}, "pf-default");
    ChartView pf;
    pf.axis = AxisMode::Fit;
    pf.pf = PFOptions{BoxMode::Percent, 1, 3, false};
    draw(ChartKind::PointFigure, h, changed(pf), "pf-1pct-rev3");
    pf.pf = PFOptions{BoxMode::Atr, 0, 2, true};
    draw(ChartKind::PointFigure, h, changed(pf), "pf-atr-hl");
}

TEST(ChartViewSnapshots, ALogarithmicAxisForAHundredfoldRise) {
    History h = tenYears();
    for (std::size_t i = 0; i < h.stock.size(); ++i) {
        const double c = 5 * std::exp(static_cast<double>(i) / 547) *
                         (1 + 0.08 * std::sin(static_cast<double>(i) / 40));
        h.stock[i].Close = c;
        h.stock[i].High = c * 1.01;
        h.stock[i].Low = c * 0.99;
    }
    ChartView v;
    v.detail = true;
    v.averages = 1;
    draw(ChartKind::Line, h, changed(v), "line-growth-zero");
    v.axis = AxisMode::Log;
    draw(ChartKind::Line, h, changed(v), "line-growth-log");
}

TEST(ChartViewSnapshots, AFullHdPicture) {
    const History h = tenYears();
    ChartView v;
    v.changed = true;
    v.detail = true;
    v.axis = AxisMode::Fit;
    v.averages = 2;
    v.trend = true;
    v.relativeStrength = true;
    v.geometry = {1920, 788};  // 1080 rows once stretched as the chart screen's are
    const StockEntry stock = StockEntry::padded("Northwind Heavy Industries", "NWH");
    std::optional<gfx::IndexedImage> image =
        DrawChartInView(ChartKind::Line, h.stock, h.index, stock, 61, v);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 1920);
    std::filesystem::create_directories(kSnapshots);
    EXPECT_TRUE(gfx::writePng(kSnapshots + "view-line-1920x1080.png",
                              gfx::scalePicture(*image, 1920, 1080)));
}

TEST(ChartViewSnapshots, TheLastYearZoomedIn) {
    const History h = tenYears();
    ChartView v;
    v.detail = true;
    v.axis = AxisMode::Fit;
    v.averages = 2;
    v.trend = true;
    v.hint = true;
    const double from = h.stock[h.stock.size() - 252].DateSerial;
    const StockEntry stock = StockEntry::padded("Northwind Heavy Industries", "NWH");
    std::optional<gfx::IndexedImage> image =
        DrawChartInView(ChartKind::Line, h.stock, h.index, stock, 61, changed(v), from);
    ASSERT_TRUE(image);
    snapshot(*image, "view-line-last-year");
}

}  // namespace
}  // namespace vantrel
