// The line chart.
#include "charts/line_chart.h"

#include <algorithm>
#include <cmath>

#include "charts/chart_frame.h"
#include "charts/chart_points.h"
#include "charts/price_scale.h"

namespace vantrel {

namespace {

// Closes and volumes are each scaled to their own largest value, then drawn as a line and a row of
// bars. The frame and labels go onto the drawing page first; that page is then made the displayed
// one, and the pause callback runs after each segment and bar. Volume bars come after the whole
// line. An empty pause callback draws straight through.
int closeRow(double close, double axisTop) {
    return OnScreenRow(PriceRow(close, axisTop, 250, 200));
}

void pauseFor(const ChartPause& pause, int ms) {
    if (pause) pause(ms);
}

}  // namespace

// A volume of 30000 against a largest of 40000 gives 37.5, rounded to 38 pixels. The test for zero
// comes before the division, so a chart without volumes gets flat bars.
int VolumeBarHeight(std::int32_t volume, std::int32_t largest) {
    if (largest <= 0 || volume <= 0) return 0;
    const double h = std::round(static_cast<double>(volume) / largest * 50);
    return static_cast<int>(std::min(h, 50.0));
}

double DrawLineChart(gfx::ChartDisplay& g, std::span<const PriceRecord> points,
                     const ChartTitle& title, bool volumeBars, const ChartPause& pause) {
    points = points.first(std::min(points.size(), MaxChartPoints));
    DrawLineChartFrame(g, title.name);

    double largest = 0;
    for (const PriceRecord& r : points) largest = std::max(largest, r.Close);
    const double axisTop = AxisTopFor(largest);
    DrawPriceLabels(g, axisTop, PriceLabelLayout::LineChart, title.country);
    DrawDateLabels(g, points);

    g.setColor(11);
    if (!points.empty()) g.moveTo(54, closeRow(points[0].Close, axisTop));
    g.setDisplayedPage(g.drawingPage());
    if (points.size() == 1) g.putPixel(g.currentX(), g.currentY(), 15);
    for (std::size_t p = 1; p < points.size(); ++p) {
        // Points stand 20 pixels apart, so a 30th lands at x = 54 + 580 = 634, still inside the
        // 640 columns.
        g.lineTo(54 + 20 * static_cast<int>(p), closeRow(points[p].Close, axisTop));
        pauseFor(pause, 100);
    }

    if (volumeBars) {
        std::int32_t largestVolume = 0;
        for (const PriceRecord& r : points) largestVolume = std::max(largestVolume, r.Volume);
        g.setFillStyle(gfx::FillStyle::Solid, 12);
        g.setColor(4);
        for (std::size_t p = 0; p < points.size(); ++p) {
            const int x = 54 + 20 * static_cast<int>(p);
            const int h = VolumeBarHeight(points[p].Volume, largestVolume);
            g.bar3d(x - 4, 300, x + 4, 300 - h, 2, true);
            pauseFor(pause, 50);
        }
    }
    return axisTop;
}

}  // namespace vantrel
