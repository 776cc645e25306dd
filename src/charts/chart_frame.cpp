// The drawing around every chart.
#include "charts/chart_frame.h"

#include "charts/price_axis.h"
#include "charts/price_scale.h"
#include "db/database.h"
#include "db/real6.h"

namespace vantrel {

namespace {

using gfx::FontId;
using gfx::TextDirection;

// Every place is the chart screen's (640 by 350) for the default geometry.
void drawFrameCommon(gfx::ChartDisplay& g, FrameLabels labels, std::string_view name,
                     const ChartGeometry& at = {}) {
    const int axisY = at.xAxisY();
    g.setColor(15);
    g.setBackgroundColor(0);
    g.moveTo(50, 40);
    g.lineTo(50, axisY);
    g.lineTo(at.rightEdge(), axisY);

    g.setColor(12);
    g.setTextStyle(FontId::Triplex, TextDirection::Horizontal, 2);
    g.outTextXY(at.width / 2 + 50 - g.textWidth(name) / 2, 10, name);

    g.setColor(14);
    if (labels == FrameLabels::Shown) {
        g.setTextStyle(FontId::Bitmap, TextDirection::Horizontal, 1);
        g.outTextXY(at.width / 2 - 10, at.height - 8, "Dates");
        g.setTextStyle(FontId::Bitmap, TextDirection::Vertical, 1);
        g.outTextXY(10, 120 + (axisY - 300) / 2, "Stock Prices");
        for (int x = at.plotLeft(); x <= at.plotRight(); x += 20) g.line(x, axisY, x, axisY + 3);
    }
}

}  // namespace

void DrawChartFrameWithoutTicks(gfx::ChartDisplay& g, FrameLabels labels, std::string_view name,
                                const ChartGeometry& geometry) {
    drawFrameCommon(g, labels, name, geometry);
}

void DrawChartFrame(gfx::ChartDisplay& g, FrameLabels labels, std::string_view name) {
    drawFrameCommon(g, labels, name);
    for (int y = 50; y <= 300; y += 10) g.line(48, y, 50, y);
}

void DrawLineChartFrame(gfx::ChartDisplay& g, std::string_view name) {
    drawFrameCommon(g, FrameLabels::Shown, name);
    for (int y = 48; y <= 248; y += 8) g.line(48, y, 50, y);
}

void DrawPriceLabels(gfx::ChartDisplay& g, double axisTop, PriceLabelLayout layout, int country) {
    const bool line = layout == PriceLabelLayout::LineChart;
    const int topY = line ? 44 : 46;
    const int zeroY = line ? 244 : 296;
    const int step = line ? 8 : 10;
    const bool wholeNumbers = country == UnitedKingdomCountry;
    const int x = 12;

    g.setColor(15);
    g.setTextStyle(FontId::Small, TextDirection::Horizontal, 2);
    const std::string top = FormatAxisValue(axisTop, country);
    const char* zero = wholeNumbers ? "       0" : "    0.00";
    if (wholeNumbers) DrawFittedLabel(g, topY, top, axisTop);
    g.outTextXY(x, zeroY, zero);
    if (!wholeNumbers) DrawFittedLabel(g, topY, top, axisTop);

    // The label steps are taken in the data files' number precision.
    const double stepValue = roundToReal6(axisTop / 25);
    int p = 1;
    // A label too wide for the room beside the axis takes a shorter form (DrawFittedLabel).
    for (int y = zeroY - step; y > 50; y -= step, ++p) {
        const double value = roundToReal6(p * stepValue);
        DrawFittedLabel(g, y, FormatAxisValue(value, country), value);
    }
}

std::string DateLabel(std::string_view dateText) {
    std::string label(dateText.substr(0, 6));
    // The length test also keeps substr from throwing, which it does when the start lies past the
    // end.
    if (dateText.size() > 8) label += dateText.substr(8, 2);
    return label;
}

void DrawDateLabels(gfx::ChartDisplay& g, std::span<const PriceRecord> points) {
    g.setColor(15);
    g.setTextStyle(FontId::Small, TextDirection::Vertical, 2);
    for (int p = 1; p <= 30; ++p) {
        std::string label =
            static_cast<std::size_t>(p) <= points.size() ? DateLabel(points[p - 1].DateText) : "";
        g.outTextXY(50 + 20 * (p - 1), 305, label);
    }
}

}  // namespace vantrel
