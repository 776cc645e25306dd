// The line and bar chart views.
#include "charts/series_view.h"

#include <algorithm>
#include <cmath>

#include "charts/chart_frame.h"
#include "charts/chart_points.h"
#include "charts/line_chart.h"
#include "charts/price_axis.h"
#include "charts/view_decorations.h"
#include "db/database.h"
#include "db/text_field.h"
#include "reports/advice_table.h"

namespace vantrel {

namespace {

// Lines stay right of the price axis, below the legend and left of the x axis' end.
constexpr int kClipLeft = 51;
constexpr int kClipTop = 40;

std::optional<std::size_t> positionOf(const SoundSeries& s, std::int64_t fileIndex) {
    if (fileIndex < 0) return std::nullopt;
    auto it = std::lower_bound(s.fileIndex.begin(), s.fileIndex.end(),
                               static_cast<std::size_t>(fileIndex));
    if (it == s.fileIndex.end() || *it != static_cast<std::size_t>(fileIndex)) return std::nullopt;
    return static_cast<std::size_t>(it - s.fileIndex.begin());
}

// The drawing of one view: the window, where its records stand and the axis.
struct Layout {
    std::span<const PriceRecord> records;  // the window
    std::size_t first = 0;                 // the window's first record in the series
    bool detail = false;
    std::vector<std::size_t> anchors;  // without detail: the charted records (in the window)
    std::vector<PixelColumn> columns;  // with detail
    PriceAxis axis;
    PriceArea area;
    ChartGeometry at;
    int clipRight = 638;

    double x(std::size_t i) const { return SeriesX(i, records.size(), detail, anchors, at); }
    double row(double price) const { return axis.row(price, area.base, area.span); }
    // The window's records a drawing goes through: every anchor, or each column's last.
    template <typename Visit>
    void eachPoint(Visit visit) const {
        if (detail)
            for (const PixelColumn& c : columns) visit(c.last);
        else
            for (std::size_t a : anchors) visit(a);
    }
};

// A polyline through the values that are numbers; a value that is not breaks it.
template <typename ValueOf>
void drawPolyline(gfx::ChartDisplay& g, const Layout& l, int colour, ValueOf valueOf,
                  const PriceArea& area, const PriceAxis& axis) {
    g.setColor(colour);
    bool have = false;
    double px = 0, py = 0;
    l.eachPoint([&](std::size_t i) {
        const double v = valueOf(i);
        if (!std::isfinite(v)) {
            have = false;
            return;
        }
        const double x = l.x(i), y = axis.row(v, area.base, area.span);
        if (have)
            ClippedLine(g, px, py, x, y, kClipLeft, kClipTop, l.clipRight, area.base);
        else
            ClippedLine(g, x, y, x, y, kClipLeft, kClipTop, l.clipRight, area.base);
        px = x;
        py = y;
        have = true;
    });
}

void drawDateLabels(gfx::ChartDisplay& g, const Layout& l) {
    g.setColor(15);
    g.setTextStyle(gfx::FontId::Small, gfx::TextDirection::Vertical, 2);
    const std::size_t n = l.records.size();
    const int y = l.at.xAxisY() + 5;
    if (!l.detail) {
        // One label at each charted record, as the charts label their 30 points.
        for (std::size_t p = 0; p < MaxChartPoints; ++p) {
            const int x =
                static_cast<int>(SeriesX(0, 1, false, {}, l.at)) - 4 +
                static_cast<int>(std::lround(static_cast<double>(p) * (l.at.plotWidth() - 1) /
                                             (MaxChartPoints - 1)));
            g.outTextXY(x, y,
                        p < l.anchors.size() ? DateLabel(l.records[l.anchors[p]].DateText) : "");
        }
        return;
    }
    const int left = l.at.plotLeft(), width = l.at.plotWidth();
    for (int p = 0; p < l.at.dateTicks(); ++p) {
        const int tick = left + 20 * p;
        std::optional<std::size_t> at;
        if (n > 0) {
            // The record nearest the tick, if one stands within half a label's distance.
            const double guess = n == 1 ? 0
                                 : n <= static_cast<std::size_t>(width)
                                     ? (tick - left) * static_cast<double>(n - 1) / (width - 1)
                                     : (tick - left + 0.5) * static_cast<double>(n) / width;
            const std::size_t i =
                std::min(n - 1, static_cast<std::size_t>(std::max(0.0, std::round(guess))));
            if (std::fabs(l.x(i) - tick) <= 10) at = i;
        }
        g.outTextXY(tick - 4, y, at ? DateLabel(l.records[*at].DateText) : "");
    }
}

void drawVolume(gfx::ChartDisplay& g, const Layout& l, const SeriesChart& chart, bool average) {
    std::int32_t largest = 0;
    l.eachPoint([&](std::size_t i) { largest = std::max(largest, l.records[i].Volume); });
    if (l.detail)
        for (const PixelColumn& c : l.columns) largest = std::max(largest, c.largestVolume);
    g.setFillStyle(gfx::FillStyle::Solid, 12);
    g.setColor(4);
    const int axisY = l.at.xAxisY();
    const bool wide = !l.detail || l.records.size() <= 30;
    if (wide) {
        l.eachPoint([&](std::size_t i) {
            const int x = static_cast<int>(std::lround(l.x(i)));
            g.bar3d(x - 4, axisY, x + 4, axisY - VolumeBarHeight(l.records[i].Volume, largest), 2,
                    true);
        });
    } else {
        for (const PixelColumn& c : l.columns)
            g.line(c.x, axisY, c.x, axisY - VolumeBarHeight(c.largestVolume, largest));
    }
    if (!average || largest <= 0) return;
    g.setColor(Average50Colour);
    bool have = false;
    int px = 0, py = 0;
    l.eachPoint([&](std::size_t i) {
        const double v = chart.volume50[l.first + i];
        if (!std::isfinite(v)) {
            have = false;
            return;
        }
        const int x = static_cast<int>(std::lround(l.x(i)));
        const int y = axisY - static_cast<int>(std::lround(std::min(v / largest * 50, 50.0)));
        if (have) g.line(px, py, x, y);
        px = x;
        py = y;
        have = true;
    });
}

// A trend line through two turning points (older `a`, newer `b`, series positions), carried
// on to the last record of the window, as the analysis carries it to the newest date.
void drawTrendLine(gfx::ChartDisplay& g, const Layout& l, const SeriesChart& chart, std::size_t a,
                   std::size_t b, int colour) {
    const std::vector<PriceRecord>& all = chart.series.records;
    const double c1 = all[b].Close, s1 = all[b].DateSerial;
    const double c2 = all[a].Close, s2 = all[a].DateSerial;
    if (s1 == s2) return;
    const double slope = (c1 - c2) / std::fabs(s1 - s2);
    const std::size_t from = std::max(std::min(a, b), l.first);
    const std::size_t to = l.first + l.records.size();
    if (from >= to) return;
    g.setColor(colour);
    double px = 0, py = 0;
    bool have = false;
    for (std::size_t k = from; k < to; ++k) {
        const double x = l.x(k - l.first);
        if (have && std::lround(x) == std::lround(px) && k + 1 < to) continue;
        const double y = l.row(c1 + (all[k].DateSerial - s1) * slope);
        if (have) ClippedLine(g, px, py, x, y, kClipLeft, kClipTop, l.clipRight, l.area.base);
        px = x;
        py = y;
        have = true;
    }
}

// A peak's name stands above its point, a trough's below.
enum class TurnKind { Peak, Trough };

void drawTurningPoint(gfx::ChartDisplay& g, const Layout& l, const SeriesChart& chart,
                      std::size_t at, const char* name, TurnKind kind) {
    if (at < l.first || at >= l.first + l.records.size()) return;
    const int x = static_cast<int>(std::lround(l.x(at - l.first)));
    const int y = static_cast<int>(l.row(chart.series.records[at].Close));
    if (y < kClipTop || y > l.area.base) return;
    g.setColor(15);
    g.line(x - 3, y, x + 3, y);
    g.line(x, y - 3, x, y + 3);
    g.setTextStyle(gfx::FontId::Small, gfx::TextDirection::Horizontal, 2);
    g.outTextXY(x - g.textWidth(name) / 2, kind == TurnKind::Peak ? y - 12 : y + 5, name);
}

// False when no day shown has an index value: nothing is drawn.
bool drawStrength(gfx::ChartDisplay& g, const Layout& l, const SeriesChart& chart) {
    double lowest = 0, highest = 0;
    bool any = false;
    l.eachPoint([&](std::size_t i) {
        const double v = chart.strength[l.first + i];
        if (!std::isfinite(v)) return;
        lowest = any ? std::min(lowest, v) : v;
        highest = any ? std::max(highest, v) : v;
        any = true;
    });
    if (!any) return false;
    const PriceAxis axis = MakePriceAxis(AxisMode::Fit, lowest, highest);
    drawPolyline(
        g, l, StrengthColour, [&](std::size_t i) { return chart.strength[l.first + i]; }, l.area,
        axis);
    // Its own scale at the right edge, inside the plot.
    g.setTextStyle(gfx::FontId::Small, gfx::TextDirection::Horizontal, 2);
    g.setColor(StrengthColour);
    for (const AxisLabel& label : AxisLabels(axis, l.area.base, l.area.span, 40)) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.4g", label.value);
        g.line(l.clipRight - 2, label.row, l.clipRight, label.row);
        g.outTextXY(l.clipRight - 4 - g.textWidth(buffer), label.row - 3, buffer);
    }
    return true;
}

}  // namespace

SeriesChart PrepareSeriesChart(ChartKind kind, std::span<const PriceRecord> file,
                               std::span<const PriceRecord> index, const ChartTitle& title,
                               bool marketIndex) {
    SeriesChart c;
    c.kind = kind;
    c.title = title;
    c.marketIndex = marketIndex;
    c.series = SoundRecords(file);
    const std::vector<double> closes = Closes(c.series.records);
    c.average50 = MovingAverage(closes, 50);
    c.average200 = MovingAverage(closes, 200);
    c.volume50 = MovingAverage(Volumes(c.series.records), 50);
    c.strength = RelativeStrength(c.series.records, index);
    c.indexHasPrices = !index.empty();

    const std::vector<PriceRecord> whole(file.begin(), file.end());
    c.advice = adviceForRecords(whole);
    const std::string word = trimTrailingBlanks(AdviceText(c.advice));
    bool finite = true;
    for (const PriceRecord& r : whole)
        finite = finite && std::isfinite(r.Close) && std::isfinite(r.DateSerial);
    std::optional<TurningPoints> turns =
        finite ? findTurningPoints(whole) : std::optional<TurningPoints>{};
    if (turns) {
        std::optional<std::size_t> p1 = positionOf(c.series, turns->P1),
                                   p2 = positionOf(c.series, turns->P2),
                                   t1 = positionOf(c.series, turns->T1),
                                   t2 = positionOf(c.series, turns->T2);
        if (p1 && p2 && t1 && t2) {
            c.turns = TurningPoints{static_cast<std::int64_t>(*p1), static_cast<std::int64_t>(*p2),
                                    static_cast<std::int64_t>(*t1), static_cast<std::int64_t>(*t2)};
        }
    }
    if (file.size() < 30)
        c.trendText = "No trend lines: fewer than 30 prices. Advice " + word;
    else if (!turns)
        c.trendText = "No trend lines: no two peaks and troughs. Advice " + word;
    else
        c.trendText = "Advice " + word;
    return c;
}

ChartWindow WindowForDates(const SeriesChart& chart, double fromSerial, double toSerial) {
    const std::vector<PriceRecord>& r = chart.series.records;
    if (r.empty()) return {};
    auto first = std::lower_bound(r.begin(), r.end(), fromSerial,
                                  [](const PriceRecord& a, double s) { return a.DateSerial < s; });
    auto last = std::upper_bound(r.begin(), r.end(), toSerial,
                                 [](double s, const PriceRecord& a) { return s < a.DateSerial; });
    if (first >= last) return {r.size() - 1, 1};
    return {static_cast<std::size_t>(first - r.begin()), static_cast<std::size_t>(last - first)};
}

double SeriesX(std::size_t i, std::size_t n, bool detail, std::span<const std::size_t> anchors,
               const ChartGeometry& geometry) {
    const int left = geometry.plotLeft(), width = geometry.plotWidth();
    if (detail) {
        if (n <= 1) return left;
        if (n <= static_cast<std::size_t>(width))
            return std::round(left +
                              static_cast<double>(i) * (width - 1) / static_cast<double>(n - 1));
        return left + static_cast<double>(i * static_cast<std::size_t>(width) / n);
    }
    // The 30 points 20 pixels apart on the chart screen, spread wider on a wider page.
    const double step = static_cast<double>(width - 1) / (MaxChartPoints - 1);
    if (anchors.empty()) return left;
    auto it = std::upper_bound(anchors.begin(), anchors.end(), i);
    const std::size_t p = static_cast<std::size_t>(it - anchors.begin());  // anchors[p-1] <= i
    if (p == 0) return left;
    const double x0 = std::round(left + step * static_cast<double>(p - 1));
    if (p == anchors.size()) {
        if (anchors.size() < 2) return x0;
        const double gap = static_cast<double>(anchors[p - 1] - anchors[p - 2]);
        return x0 + step * static_cast<double>(i - anchors[p - 1]) / gap;
    }
    const double x1 = std::round(left + step * static_cast<double>(p));
    return x0 + (x1 - x0) * static_cast<double>(i - anchors[p - 1]) /
                    static_cast<double>(anchors[p] - anchors[p - 1]);
}

double DrawSeriesView(gfx::ChartDisplay& g, const SeriesChart& chart, const ChartView& view) {
    const bool line = chart.kind == ChartKind::Line;
    const PriceLabelLayout layout = line ? PriceLabelLayout::LineChart : PriceLabelLayout::BarChart;
    const ChartWindow w = ClampWindow(view.window, chart.series.records.size());

    Layout l;
    l.records = std::span<const PriceRecord>(chart.series.records).subspan(w.first, w.count);
    l.first = w.first;
    l.detail = view.detail;
    l.at = view.geometry;
    l.clipRight = l.at.rightEdge();
    l.area = AreaOf(layout, l.at);
    if (l.detail) {
        l.columns = DetailColumns(l.records, l.at.plotLeft(), l.at.plotWidth());
    } else {
        RecordNumberList list(l.records.size());
        for (std::size_t i = 0; i < list.size(); ++i) list[i] = static_cast<std::uint32_t>(i);
        ThinRecordList(list);
        l.anchors.assign(list.begin(), list.end());
    }

    // The scale covers the prices and the averages shown.
    double lowest = 0, highest = 0;
    bool any = false;
    auto take = [&](double v) {
        if (!std::isfinite(v) || (view.axis == AxisMode::Log && !(v > 0))) return;
        lowest = any ? std::min(lowest, v) : v;
        highest = any ? std::max(highest, v) : v;
        any = true;
    };
    l.eachPoint([&](std::size_t i) {
        const PriceRecord& r = l.records[i];
        take(r.Close);
        if (!line) {
            take(r.High);
            take(r.Low);
        }
        if (view.averages >= 1) take(chart.average50[w.first + i]);
        if (view.averages >= 2) take(chart.average200[w.first + i]);
    });
    if (l.detail)
        for (const PixelColumn& c : l.columns) {
            take(line ? c.highestClose : c.highestHigh);
            take(line ? c.lowestClose : c.lowestLow);
        }
    l.axis = MakePriceAxis(view.axis, lowest, highest);

    DrawChartFrameWithoutTicks(g, FrameLabels::Shown, chart.title.name, l.at);
    DrawAxisLabels(g, l.axis, layout, chart.title.country, l.at);
    drawDateLabels(g, l);

    std::vector<LegendItem> legend;
    if (line && !chart.marketIndex) drawVolume(g, l, chart, view.averages >= 1);
    if (view.relativeStrength) {
        if (chart.marketIndex)
            legend.push_back({"No relative strength for the index itself", StrengthColour});
        else if (!chart.indexHasPrices)
            legend.push_back({"Relative strength: the index has no prices", StrengthColour});
        else if (!drawStrength(g, l, chart))
            legend.push_back({"Relative strength: no index value on these dates", StrengthColour});
        else
            legend.push_back({"Relative to the index (right scale)", StrengthColour});
    }
    if (view.averages >= 1) {
        drawPolyline(
            g, l, Average50Colour, [&](std::size_t i) { return chart.average50[w.first + i]; },
            l.area, l.axis);
        legend.push_back({"50-day average", Average50Colour});
    }
    if (view.averages >= 2) {
        drawPolyline(
            g, l, Average200Colour, [&](std::size_t i) { return chart.average200[w.first + i]; },
            l.area, l.axis);
        legend.push_back({"200-day average", Average200Colour});
    }
    if (view.trend && chart.turns) {
        const auto at = [](std::int64_t p) { return static_cast<std::size_t>(p); };
        drawTrendLine(g, l, chart, at(chart.turns->P2), at(chart.turns->P1), ResistanceColour);
        drawTrendLine(g, l, chart, at(chart.turns->T2), at(chart.turns->T1), SupportColour);
        legend.push_back({"Resistance", ResistanceColour});
        legend.push_back({"Support", SupportColour});
    }
    if (view.trend) legend.push_back({chart.trendText, 15});

    // The prices last, so that nothing drawn over them hides a close.
    g.setColor(11);
    const int base = l.area.base;
    if (line) {
        if (l.detail) {
            double px = 0, py = 0;
            bool have = false;
            for (const PixelColumn& c : l.columns) {
                const double firstRow = l.row(l.records[c.first].Close);
                if (have)
                    ClippedLine(g, px, py, c.x, firstRow, kClipLeft, kClipTop, l.clipRight, base);
                ClippedLine(g, c.x, l.row(c.highestClose), c.x, l.row(c.lowestClose), kClipLeft,
                            kClipTop, l.clipRight, base);
                px = c.x;
                py = l.row(l.records[c.last].Close);
                have = true;
            }
            if (l.columns.size() == 1 && l.records.size() == 1)
                g.putPixel(l.at.plotLeft(), static_cast<int>(py), 15);
        } else {
            drawPolyline(
                g, l, 11, [&](std::size_t i) { return l.records[i].Close; }, l.area, l.axis);
            if (l.anchors.size() == 1)
                g.putPixel(l.at.plotLeft(), static_cast<int>(l.row(l.records[0].Close)), 15);
        }
    } else {
        const bool ticks = !l.detail || l.records.size() <= 145;
        auto bar = [&](int x, double high, double low, double close) {
            ClippedLine(g, x, l.row(high), x, l.row(low), kClipLeft, kClipTop, l.clipRight, base);
            const double r = l.row(close);
            if (ticks)
                ClippedLine(g, x, r, x + 4, r, kClipLeft, kClipTop, l.clipRight, base);
            else if (r >= kClipTop && r <= base)
                g.putPixel(x, static_cast<int>(r), 15);
        };
        if (l.detail)
            for (const PixelColumn& c : l.columns)
                bar(c.x, c.highestHigh, c.lowestLow, l.records[c.last].Close);
        else
            for (std::size_t p = 0; p < l.anchors.size(); ++p) {
                const PriceRecord& r = l.records[l.anchors[p]];
                bar(static_cast<int>(l.x(l.anchors[p])), r.High, r.Low, r.Close);
            }
    }
    if (view.trend && chart.turns) {
        const auto at = [](std::int64_t p) { return static_cast<std::size_t>(p); };
        drawTurningPoint(g, l, chart, at(chart.turns->P1), "P1", TurnKind::Peak);
        drawTurningPoint(g, l, chart, at(chart.turns->P2), "P2", TurnKind::Peak);
        drawTurningPoint(g, l, chart, at(chart.turns->T1), "T1", TurnKind::Trough);
        drawTurningPoint(g, l, chart, at(chart.turns->T2), "T2", TurnKind::Trough);
    }
    DrawChartLegend(g, legend);
    DrawChartHint(g, view, chart.kind, LeftOutText(chart.series));
    g.setDisplayedPage(g.drawingPage());
    return l.axis.high;
}

}  // namespace vantrel
