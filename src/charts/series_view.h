// The line and bar charts as a chart view draws them once a key has changed them: every record
// of the window up to one a pixel (detail), a fitted or logarithmic axis, moving averages, the
// buy/sell analysis' turning points and trend lines, and relative strength to the market index.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "charts/chart_drawing.h"
#include "charts/chart_series.h"
#include "charts/chart_view.h"
#include "db/price_record.h"
#include "gfx/chart_display.h"
#include "reports/trend_advice.h"

namespace vantrel {

// What every drawing of one stock's view shares, worked out once.
struct SeriesChart {
    ChartKind kind = ChartKind::Line;
    ChartTitle title;
    bool marketIndex = false;  // no volume bars, no relative strength
    SoundSeries series;
    std::vector<double> average50, average200, volume50;
    std::vector<double> strength;  // not a number on dates without an index value
    bool indexHasPrices = false;
    // The turning points of the buy/sell analysis over the whole price file, as positions in
    // series.records; nothing when the analysis found no pairs.
    std::optional<TurningPoints> turns;
    AdviceCode advice = 'H';
    std::string trendText;  // the legend's words for the trend lines
};

// The view data of a price file (`file`, in file order) and the market index's records
// (`index`, may be empty). The turning points and the advice come from the buy/sell analysis
// itself, over the file as it stands, so they agree with its report.
SeriesChart PrepareSeriesChart(ChartKind kind, std::span<const PriceRecord> file,
                               std::span<const PriceRecord> index, const ChartTitle& title,
                               bool marketIndex);

// The window over chart.series.records of the dates fromSerial to toSerial (both included);
// the last record alone when none falls there.
ChartWindow WindowForDates(const SeriesChart& chart, double fromSerial, double toSerial);

// The x position of record i of a window of n records: in detail spread over the plot's
// pixels (54 to 634 on the chart screen), otherwise at the 30 charted points' places (20
// pixels apart there) and between them.
double SeriesX(std::size_t i, std::size_t n, bool detail, std::span<const std::size_t> anchors,
               const ChartGeometry& geometry = {});

// Draws the view on the drawing page of `g` without pauses and makes it the displayed page.
// Answers the value at the top of the price scale.
double DrawSeriesView(gfx::ChartDisplay& g, const SeriesChart& chart, const ChartView& view);

// The colours of what a view adds (the price line is 11, as in every chart).
inline constexpr int Average50Colour = 14;
inline constexpr int Average200Colour = 13;
inline constexpr int ResistanceColour = 12;
inline constexpr int SupportColour = 10;
inline constexpr int StrengthColour = 9;

}  // namespace vantrel
