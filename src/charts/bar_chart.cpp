// The high-low-close bar chart.
#include "charts/bar_chart.h"

#include <algorithm>

#include "charts/chart_frame.h"
#include "charts/chart_points.h"
#include "charts/price_scale.h"

namespace vantrel {

double DrawBarChart(gfx::ChartDisplay& g, std::span<const PriceRecord> points,
                    const ChartTitle& title, const ChartPause& pause) {
    points = points.first(std::min(points.size(), MaxChartPoints));
    DrawChartFrame(g, FrameLabels::Shown, title.name);

    // The highs first, then any close above them all (a close above its day's high is possible
    // in imported data, and its tick must stay on the scale).
    double largest = 0;
    for (const PriceRecord& r : points) largest = std::max(largest, r.High);
    for (const PriceRecord& r : points) largest = std::max(largest, r.Close);
    const double axisTop = AxisTopFor(largest);
    DrawPriceLabels(g, axisTop, PriceLabelLayout::BarChart, title.country);
    DrawDateLabels(g, points);

    g.setDisplayedPage(g.drawingPage());
    g.setColor(11);
    auto row = [axisTop](double price) { return OnScreenRow(PriceRow(price, axisTop, 300, 250)); };
    for (std::size_t p = 0; p < points.size(); ++p) {
        const int x = 54 + 20 * static_cast<int>(p);
        const int close = row(points[p].Close);
        g.line(x, close, x + 4, close);
        g.line(x, row(points[p].High), x, row(points[p].Low));
        if (pause) pause(100);
    }
    return axisTop;
}

}  // namespace vantrel
