// The point and figure chart.
#include "charts/point_figure_chart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "charts/chart_frame.h"
#include "charts/price_axis.h"
#include "charts/price_scale.h"
#include "charts/view_decorations.h"

namespace vantrel {

namespace {

// The first test is written as a negation so that a NaN also ends at -32768 and never reaches the
// cast.
int roundToInt(double v) {
    const double r = std::round(v);
    if (!(r > -32768.0)) return -32768;
    if (r > 32767.0) return 32767;
    return static_cast<int>(r);
}

}  // namespace

std::vector<PFColumn> BuildPFColumns(std::span<const PriceRecord> records) {
    return BuildPFColumns(records, PFOptions{}, 0, MaxPFColumns);
}

std::vector<PFColumn> BuildPFColumns(std::span<const PriceRecord> records, const PFOptions& options,
                                     double atrBox, std::size_t maxColumns) {
    enum class Stage { NoRecord, ReferenceOnly, Columns };
    Stage stage = Stage::NoRecord;
    std::vector<PFColumn> columns;
    double ref = 0;
    bool rising = false;
    auto box = [&](double reference) {
        switch (options.box) {
            case BoxMode::Percent:
                return options.boxValue / 100 * reference;
            case BoxMode::Amount:
                return options.boxValue;
            case BoxMode::Atr:
                return atrBox;
        }
        return 0.0;
    };
    const double reversal = std::clamp(options.reversal, 1, 9);
    auto open = [&columns, maxColumns](double start) {
        if (maxColumns > 0 && columns.size() == maxColumns) columns.erase(columns.begin());
        columns.push_back({start, 0});
    };
    for (const PriceRecord& r : records) {
        const double c = r.Close;
        // By close both tests look at the close; by high and low, rises at the high and falls
        // at the low.
        double up = c, down = c;
        if (options.highLow) {
            if (std::isfinite(r.High)) up = r.High;
            if (std::isfinite(r.Low)) down = r.Low;
        }
        if (stage == Stage::ReferenceOnly) {
            const double b = box(ref);
            if (up - ref > b || ref - down > b) {
                rising = up - ref > b;
                columns.push_back({ref, 0});
                stage = Stage::Columns;
            }
        }
        if (stage == Stage::NoRecord) {
            ref = c;
            stage = Stage::ReferenceOnly;
            continue;
        }
        if (stage != Stage::Columns) continue;
        const double b = box(ref);
        const double ahead = rising ? up - ref : ref - down;
        const double against = rising ? ref - down : up - ref;
        if (ahead > b) {
            ref = rising ? up : down;
            columns.back().EndPrice = ref;
        } else if (against > reversal * b) {
            columns.back().EndPrice = ref;
            rising = !rising;
            ref = rising ? up : down;
            open(ref);
        }
    }
    if (!columns.empty() && columns.back().EndPrice == 0)
        columns.back().EndPrice = columns.back().StartPrice;
    return columns;
}

double AverageTrueRange(std::span<const PriceRecord> records, std::size_t days) {
    if (records.size() < 2 || days == 0) return 0;
    const std::size_t count = std::min(days, records.size() - 1);
    double sum = 0;
    for (std::size_t i = records.size() - count; i < records.size(); ++i) {
        const PriceRecord& r = records[i];
        const double before = records[i - 1].Close;
        sum += std::max({r.High - r.Low, std::fabs(r.High - before), std::fabs(r.Low - before)});
    }
    const double atr = sum / static_cast<double>(count);
    return std::isfinite(atr) ? atr : 0;
}

std::string PFOptionsText(const PFOptions& options, double atrBox) {
    char buffer[96];
    if (options.box == BoxMode::Atr)
        std::snprintf(buffer, sizeof buffer, "Box %.4g (ATR 14)", atrBox);
    else
        std::snprintf(buffer, sizeof buffer, "Box %s", PFBoxText(options).c_str());
    return std::string(buffer) + ", reversal " + std::to_string(options.reversal) +
           (options.highLow ? ", by high and low" : ", by close");
}

namespace {

// The columns from x = 50, 5 pixels apart; heightOf gives a price's height in pixels above the
// x axis at row axisY (300 on the chart screen).
template <typename HeightOf>
void drawColumns(gfx::ChartDisplay& g, std::vector<PFColumn> columns, HeightOf heightOf,
                 const ChartPause& pause, int axisY = 300) {
    g.setColor(11);
    int x = 50;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        PFColumn& column = columns[i];
        if (!(column.StartPrice > 0)) continue;
        const double ys = heightOf(column.StartPrice);
        const double ye = heightOf(column.EndPrice);
        double n = std::fabs(ys - ye) / 4;
        if (!(n >= 1)) n = 1;
        // A column of one close alternates its direction with the column before it; it keeps
        // the place and size it has.
        if (i > 0 && column.StartPrice == column.EndPrice) {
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
        int y = roundToInt(axisY - (falling ? ys : ye));
        y = std::max(y, 40);
        if (falling) y = std::min(y, axisY - 5);
        g.moveTo(x, y);
        g.setTextStyle(gfx::FontId::Small, gfx::TextDirection::Vertical, 2);
        while (!text.empty() && g.textWidth(text) + y > axisY - 1) text.pop_back();
        g.outTextXY(x, y, text);
        x += 5;
        if (pause) pause(100);
    }
}

}  // namespace

double DrawPointFigureChart(gfx::ChartDisplay& g, std::span<const PFColumn> given,
                            const ChartTitle& title, const ChartPause& pause) {
    std::vector<PFColumn> columns(given.begin(),
                                  given.begin() + std::min(given.size(), MaxPFColumns));
    DrawChartFrame(g, FrameLabels::LeftOut, title.name);

    // Only the ends count: the first column's opening close may lie above the scale.
    double largest = 0;
    for (const PFColumn& c : columns) largest = std::max(largest, c.EndPrice);
    const double axisTop = AxisTopFor(largest);
    DrawPriceLabels(g, axisTop, PriceLabelLayout::BarChart, title.country);

    g.setDisplayedPage(g.drawingPage());
    drawColumns(
        g, std::move(columns), [axisTop](double price) { return price / axisTop * 250; }, pause);
    return axisTop;
}

double DrawPointFigureView(gfx::ChartDisplay& g, std::span<const PFColumn> all,
                           const ChartTitle& title, const ChartView& view, double atrBox,
                           const std::string& note) {
    const ChartWindow w = ClampWindow(view.window, all.size());
    const std::span<const PFColumn> shown = all.subspan(w.first, w.count);
    const ChartGeometry& at = view.geometry;
    DrawChartFrameWithoutTicks(g, FrameLabels::LeftOut, title.name, at);

    double lowest = 0, highest = 0;
    bool any = false;
    for (const PFColumn& c : shown) {
        for (double v : {c.StartPrice, c.EndPrice}) {
            if (!(v > 0) || !std::isfinite(v)) continue;
            lowest = any ? std::min(lowest, v) : v;
            highest = any ? std::max(highest, v) : v;
            any = true;
        }
    }
    if (view.axis == AxisMode::Zero) {  // as the chart starts: the ends of the columns count
        highest = 0;
        for (const PFColumn& c : shown) highest = std::max(highest, c.EndPrice);
    }
    const PriceAxis axis = MakePriceAxis(view.axis, lowest, highest);
    DrawAxisLabels(g, axis, PriceLabelLayout::BarChart, title.country, at);

    DrawChartLegend(g, {{PFOptionsText(view.pf, atrBox), 15}});
    DrawChartHint(g, view, ChartKind::PointFigure, note);
    drawColumns(g, std::vector<PFColumn>(shown.begin(), shown.end()),
                [&axis](double price) { return axis.fraction(price) * 250; }, {});
    g.setDisplayedPage(g.drawingPage());
    return axis.high;
}

}  // namespace vantrel
