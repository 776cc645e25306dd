// What a chart view draws around its chart.
#include "charts/view_decorations.h"

#include <cmath>

#include "charts/price_scale.h"

namespace vantrel {

using gfx::FontId;
using gfx::TextDirection;

PriceArea AreaOf(PriceLabelLayout layout, const ChartGeometry& geometry) {
    const int base =
        layout == PriceLabelLayout::LineChart ? geometry.lineBase() : geometry.xAxisY();
    return PriceArea{base, base - 50};
}

void DrawAxisLabels(gfx::ChartDisplay& g, const PriceAxis& axis, PriceLabelLayout layout,
                    int country, const ChartGeometry& geometry) {
    const PriceArea area = AreaOf(layout, geometry);
    // The labels stand where the charts put them: the zero label of the line chart 6 rows above
    // its row, that of the bar chart 4 rows.
    const int lift = layout == PriceLabelLayout::LineChart ? 6 : 4;
    g.setTextStyle(FontId::Small, TextDirection::Horizontal, 2);
    const int gap = layout == PriceLabelLayout::LineChart ? 8 : 10;
    const std::vector<AxisLabel> labels = AxisLabels(axis, area.base, area.span, gap);
    // Whole-number labels (country 27) would repeat one number on a scale of smaller steps:
    // such a scale keeps its decimals.
    for (const AxisLabel& label : labels)
        if (axis.mode != AxisMode::Zero && label.value != std::trunc(label.value)) country = 0;
    for (const AxisLabel& label : labels) {
        if (label.row < area.base - area.span - 2 || label.row > area.base) continue;
        g.setColor(14);
        g.line(48, label.row, 50, label.row);
        g.setColor(15);
        DrawFittedLabel(g, label.row - lift, FormatAxisValue(label.value, country), label.value);
    }
}

void DrawChartLegend(gfx::ChartDisplay& g, const std::vector<LegendItem>& items) {
    g.setTextStyle(FontId::Small, TextDirection::Horizontal, 2);
    int x = 56;
    for (const LegendItem& item : items) {
        if (item.text.empty()) continue;
        g.setColor(item.colour);
        g.outTextXY(x, LegendY, item.text);
        x += g.textWidth(item.text) + 14;
    }
}

std::string ChartHintText(ChartKind kind) {
    if (kind == ChartKind::PointFigure) return "A axis  B box  <- -> Home End  other key: end";
    return "D detail A axis M avg T trend R rel <- -> + - Home End";
}

void DrawChartHint(gfx::ChartDisplay& g, const ChartView& view, ChartKind kind,
                   const std::string& note) {
    g.setTextStyle(FontId::Small, TextDirection::Horizontal, 2);
    const ChartGeometry& at = view.geometry;
    if (view.hint) {
        g.setColor(14);
        g.outTextXY(4, at.bottomBandY(), ChartHintText(kind));
    }
    if (!note.empty()) {
        g.setColor(12);
        g.outTextXY(at.width / 2 + 36, at.bottomBandY(), note);
    }
}

void ClippedLine(gfx::ChartDisplay& g, double x0, double y0, double x1, double y1, int left,
                 int top, int right, int bottom) {
    if (!std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1))
        return;
    // Liang-Barsky: the part of the segment inside the rectangle, as a share of its length.
    double t0 = 0, t1 = 1;
    const double dx = x1 - x0, dy = y1 - y0;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x0 - left, right - x0, y0 - top, bottom - y0};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1) return;
    }
    g.line(static_cast<int>(std::lround(x0 + t0 * dx)), static_cast<int>(std::lround(y0 + t0 * dy)),
           static_cast<int>(std::lround(x0 + t1 * dx)),
           static_cast<int>(std::lround(y0 + t1 * dy)));
}

}  // namespace vantrel
