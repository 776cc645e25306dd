// The line chart: closing prices as a line of at most 30 points, with the traded volume of
// each point as a small 3-D bar along the bottom.
#pragma once

#include <span>

#include "charts/chart_drawing.h"
#include "db/price_record.h"
#include "gfx/chart_display.h"

namespace vantrel {

// Draws the whole chart on the drawing page of `g`, which becomes the displayed page once the
// frame and labels stand, so that the line and the bars grow in view: a segment every 100 ms,
// then a bar every 50 ms. `points` are the charted records (at most 30 are used). The market
// index has no volume bars. Answers the scale's top value.
double DrawLineChart(gfx::ChartDisplay& g, std::span<const PriceRecord> points,
                     const ChartTitle& title, bool volumeBars, const ChartPause& pause = {});

// The height of the volume bar of `volume` against the largest volume: 0 to 50 pixels. A
// negative volume (a damaged file) gives a flat bar, never one below the axis.
int VolumeBarHeight(std::int32_t volume, std::int32_t largest);

}  // namespace vantrel
