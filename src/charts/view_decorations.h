// What a chart view draws around its chart beyond the frame: the labels and ticks of its price
// axis, the legend under the title, the key hint and notes in the band under the chart, and
// lines kept inside the plot area.
#pragma once

#include <string>
#include <vector>

#include "charts/chart_frame.h"
#include "charts/chart_view.h"
#include "charts/price_axis.h"
#include "gfx/chart_display.h"

namespace vantrel {

// The rows of the price area: value at the bottom of the scale at `base`, the top `span` rows
// above.
struct PriceArea {
    int base = 300;
    int span = 250;
};
PriceArea AreaOf(PriceLabelLayout layout, const ChartGeometry& geometry = {});

// The labels of `axis` (at least a label's height apart) with a y tick at each, left of the
// price axis, in the layout's rows.
void DrawAxisLabels(gfx::ChartDisplay& g, const PriceAxis& axis, PriceLabelLayout layout,
                    int country, const ChartGeometry& geometry = {});

struct LegendItem {
    std::string text;
    int colour = 15;
};
// One line under the title (y 30), the items after each other in their colours.
void DrawChartLegend(gfx::ChartDisplay& g, const std::vector<LegendItem>& items);
inline constexpr int LegendY = 30;

// The band under the chart (y 341 on the chart screen): the keys of the view when view.hint is
// set, left of the "Dates" caption, and `note` (what was left out) right of it.
void DrawChartHint(gfx::ChartDisplay& g, const ChartView& view, ChartKind kind,
                   const std::string& note);
// The hint's text for a kind of chart.
std::string ChartHintText(ChartKind kind);

// A line cut to the rectangle left..right, top..bottom (all inclusive); nothing when it lies
// wholly outside.
void ClippedLine(gfx::ChartDisplay& g, double x0, double y0, double x1, double y1, int left,
                 int top, int right, int bottom);

}  // namespace vantrel
