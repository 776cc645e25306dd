// The point and figure chart: a stock's whole closing-price history as columns of "x" marks
// (rising) and "o" marks (falling). A close counts only when it moves more than 5 % from the
// last one counted; a move against the column's direction starts a new column.
#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "charts/chart_drawing.h"
#include "charts/chart_view.h"
#include "db/price_record.h"
#include "gfx/chart_display.h"

namespace vantrel {

struct PFColumn {
    double StartPrice = 0;  // the close that opened the column
    double EndPrice = 0;    // the last close counted in the column's direction
    bool operator==(const PFColumn&) const = default;
};

// At most the 120 most recent columns are kept.
inline constexpr std::size_t MaxPFColumns = 120;
inline constexpr double ReversalFraction = 0.05;
// The most marks one column is written with (only a first column opening far above the rest
// of the history could need more; the marks are cut at the x axis in any case).
inline constexpr int MaxPFMarks = 255;

// The columns of the closes of `records` in file order, oldest first.
std::vector<PFColumn> BuildPFColumns(std::span<const PriceRecord> records);

// The columns under other options, at most `maxColumns` of the most recent (0: all). A move in
// the column's direction counts when it is more than one box; a move against it starts a new
// column when it is more than `reversal` boxes. A percentage box is that share of the last
// price counted; by high and low, a rising column grows with the highs and turns on the lows,
// a falling one the other way round. The default options give BuildPFColumns(records).
// `atrBox` is the box of BoxMode::Atr (see AverageTrueRange).
std::vector<PFColumn> BuildPFColumns(std::span<const PriceRecord> records, const PFOptions& options,
                                     double atrBox, std::size_t maxColumns);

// The average of the last `days` true ranges (the larger of the day's high less its low and
// the distances of both from the close before): 0 when fewer than two records are given or a
// range is not a number.
double AverageTrueRange(std::span<const PriceRecord> records, std::size_t days = 14);

// What the view's title line says of the options: "Box 5%, reversal 1, by close".
std::string PFOptionsText(const PFOptions& options, double atrBox);

// Draws the chart on the drawing page of `g`, which becomes the displayed page once the frame
// and the price labels stand; the columns then appear one every 100 ms, 5 pixels apart from
// x = 50 (the last two of 120 lie beyond the screen's right edge). Answers the scale's top value.
double DrawPointFigureChart(gfx::ChartDisplay& g, std::span<const PFColumn> columns,
                            const ChartTitle& title, const ChartPause& pause = {});

// The columns a point and figure view shows, the most recent: as many as the width has room for,
// 118 on the chart screen.
inline std::size_t VisiblePFColumnsIn(const ChartGeometry& geometry) {
    return static_cast<std::size_t>(std::max(1, (geometry.width - 50) / 5));
}

// Draws the columns in view.window (all the columns of the history) on the drawing page with
// the view's axis, the options in the line under the title and the key hint, without pauses,
// and makes it the displayed page. Answers the value at the top of the scale.
double DrawPointFigureView(gfx::ChartDisplay& g, std::span<const PFColumn> columns,
                           const ChartTitle& title, const ChartView& view, double atrBox,
                           const std::string& note);

}  // namespace vantrel
