// The point and figure chart.
#include "charts/point_figure_chart.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "charts/chart_frame.h"
#include "charts/price_scale.h"

namespace vantrel {

namespace {

// Closes are first condensed into columns, then each column is written as a vertical string of
// marks. BuildPFColumns keeps one reference close and ignores a record until its close lies more
// than the reversal fraction away from it. DrawPointFigureChart takes the finished columns, scales
// them to their highest end price and turns each one's height into a number of marks. It works on
// its own copy, because it nudges prices to give one-close columns a direction.
bool moved(double ref, double close) {
    return std::fabs(ref - close) > ReversalFraction * ref;
}

// The first test is written as a negation so that a NaN also ends at -32768 and never reaches the
// cast.
int roundToInt(double v) {
    const double r = std::round(v);
    if (!(r > -32768.0)) return -32768;
    if (r > 32767.0) return 32767;
    return static_cast<int>(r);
}

}  // namespace

// Closes 100, 104, 106, 112, 105 give two columns. 104 is within 5 % of 100 and is ignored; 106
// opens a rising column at 100, and 112 extends it. 105 lies more than 5.6 below 112, so the first
// column ends as 100 to 112 and a second starts at 105.
std::vector<PFColumn> BuildPFColumns(std::span<const PriceRecord> records) {
    enum class Stage { NoRecord, ReferenceOnly, Columns };
    Stage stage = Stage::NoRecord;
    std::vector<PFColumn> columns;
    double ref = 0;
    bool rising = false;
    auto open = [&columns](double start) {
        if (columns.size() == MaxPFColumns) columns.erase(columns.begin());
        columns.push_back({start, 0});
    };
    for (const PriceRecord& r : records) {
        const double c = r.Close;
        // The first counted move only opens the column here. The same record then goes on to the
        // last test below, where its direction matches and its close becomes the column's end.
        if (stage == Stage::ReferenceOnly && moved(ref, c)) {
            rising = ref < c;
            columns.push_back({ref, 0});
            stage = Stage::Columns;
        }
        if (stage == Stage::NoRecord) {
            ref = c;
            stage = Stage::ReferenceOnly;
        }
        if (stage == Stage::Columns && moved(ref, c)) {
            const bool rise = c > ref;
            if (rise != rising) {
                columns.back().EndPrice = ref;
                open(c);
            } else {
                columns.back().EndPrice = c;
            }
            rising = rise;
            ref = c;
        }
    }
    // A new column has an end price of 0 until a later close extends or ends it. If the records
    // stop first, it becomes a column of one close.
    if (!columns.empty() && columns.back().EndPrice == 0)
        columns.back().EndPrice = columns.back().StartPrice;
    return columns;
}

double DrawPointFigureChart(gfx::ChartDisplay& g, std::span<const PFColumn> given,
                            const ChartTitle& title, const ChartPause& pause) {
    std::vector<PFColumn> columns(given.begin(),
                                  given.begin() + std::min(given.size(), MaxPFColumns));
    DrawChartFrame(g, false, title.name);

    // Only the ends count: the first column's opening close may lie above the scale.
    double largest = 0;
    for (const PFColumn& c : columns) largest = std::max(largest, c.EndPrice);
    const double axisTop = AxisTopFor(largest);
    DrawPriceLabels(g, axisTop, PriceLabelLayout::BarChart, title.country);

    g.setColor(11);
    int x = 50;
    g.setDisplayedPage(g.drawingPage());
    for (std::size_t i = 0; i < columns.size(); ++i) {
        PFColumn& column = columns[i];
        // A column without a positive start, NaN included, is skipped before x advances, so it
        // leaves no gap.
        if (!(column.StartPrice > 0)) continue;
        const double ys = column.StartPrice / axisTop * 250;
        const double ye = column.EndPrice / axisTop * 250;
        // One mark stands for 4 pixels of height. On a scale up to 113, a column from 100 to 112
        // spans about 26.5 pixels, which gives 6.6 and so 7 marks, starting at row 52.
        double n = std::fabs(ys - ye) / 4;
        if (!(n >= 1)) n = 1;
        // A column of one close alternates its direction with the column before it; it keeps
        // the place and size it has.
        if (i > 0 && column.StartPrice == column.EndPrice) {
            // The column before has already had its own nudge, so a run of one-close columns after
            // a rising one comes out as o, x, o.
            const PFColumn& before = columns[i - 1];
            if (before.StartPrice > before.EndPrice)
                column.EndPrice += 0.1;
            else
                column.StartPrice += 0.1;
        }
        const bool falling = column.StartPrice > column.EndPrice;
        const int marks = std::min(roundToInt(n), MaxPFMarks);
        std::string text(static_cast<std::size_t>(marks), falling ? 'o' : 'x');

        // The pen stands at the column's higher price; the marks run down from it.
        int y = roundToInt(300 - (falling ? ys : ye));
        y = std::max(y, 40);
        if (falling) y = std::min(y, 295);
        g.moveTo(x, y);
        g.setTextStyle(gfx::FontId::Small, gfx::TextDirection::Vertical, 2);
        while (!text.empty() && g.textWidth(text) + y > 299) text.pop_back();
        g.outTextXY(x, y, text);
        x += 5;
        if (pause) pause(100);
    }
    return axisTop;
}

}  // namespace vantrel
