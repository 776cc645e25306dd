// The drawing around every chart: axes, title, ticks, the price labels and the date labels.
#pragma once

#include <span>
#include <string_view>

#include "charts/chart_view.h"
#include "db/price_record.h"
#include "gfx/chart_display.h"

namespace vantrel {

enum class PriceLabelLayout {
    LineChart,  // top label at y 44, zero label at 244, steps of 8 pixels
    BarChart,   // bar and point and figure charts: 46, 296, steps of 10
};

// Each drawing goes to the drawing page of `g`.

// Whether a chart frame has the date and price captions and the x ticks.
enum class FrameLabels { Shown, LeftOut };

// The frame of the bar and point and figure charts, titled with `name` (the stock's Name with
// its trailing blanks), with or without its `labels`.
void DrawChartFrame(gfx::ChartDisplay& g, FrameLabels labels, std::string_view name);
// The frame without its y ticks, for a chart view whose ticks stand at its labels, on a page of
// the geometry's size (the chart screen's by default).
void DrawChartFrameWithoutTicks(gfx::ChartDisplay& g, FrameLabels labels, std::string_view name,
                                const ChartGeometry& geometry = {});
// The frame of the line chart: as DrawChartFrame with labels, y ticks every 8 pixels.
void DrawLineChartFrame(gfx::ChartDisplay& g, std::string_view name);
// The 26 labels of the price axis for the scale's top value `axisTop`.
void DrawPriceLabels(gfx::ChartDisplay& g, double axisTop, PriceLabelLayout layout, int country);
// The labels under the x axis from the chart's 30 entries (more are ignored; missing ones are
// empty): the date text's first 6 characters and its 9th and 10th.
void DrawDateLabels(gfx::ChartDisplay& g, std::span<const PriceRecord> points);

// The text of one date label ("21-06-1993" gives "21-06-93").
std::string DateLabel(std::string_view dateText);

}  // namespace vantrel
