// The high-low-close bar chart: at most 30 bars, each a line from the day's high to its low
// with a short tick to the right at the close.
#pragma once

#include <span>

#include "charts/chart_drawing.h"
#include "db/price_record.h"
#include "gfx/chart_display.h"

namespace vantrel {

// Draws the whole chart on the drawing page of `g`, which becomes the displayed page once the
// frame and labels stand; the bars then appear one every 100 ms. Answers the scale's top value.
double DrawBarChart(gfx::ChartDisplay& g, std::span<const PriceRecord> points,
                    const ChartTitle& title, const ChartPause& pause = {});

}  // namespace vantrel
