// The point and figure chart: a stock's whole closing-price history as columns of "x" marks
// (rising) and "o" marks (falling). A close counts only when it moves more than 5 % from the
// last one counted; a move against the column's direction starts a new column.
#pragma once

#include <span>
#include <vector>

#include "charts/chart_drawing.h"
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

// Draws the chart on the drawing page of `g`, which becomes the displayed page once the frame
// and the price labels stand; the columns then appear one every 100 ms, 5 pixels apart from
// x = 50 (the last two of 120 lie beyond the screen's right edge). Answers the scale's top value.
double DrawPointFigureChart(gfx::ChartDisplay& g, std::span<const PFColumn> columns,
                            const ChartTitle& title, const ChartPause& pause = {});

}  // namespace vantrel
