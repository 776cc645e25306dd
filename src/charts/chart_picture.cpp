// The finished charts as pictures.
#include "charts/chart_picture.h"

#include "charts/bar_chart.h"
#include "charts/chart_points.h"
#include "charts/line_chart.h"
#include "charts/point_figure_chart.h"
#include "db/database.h"
#include "gfx/chart_display.h"

namespace vantrel {

// Draws on a display of its own, so the picture never disturbs the one on the chart screen. The
// dated kinds are first cut to their range and thinned, while the point and figure chart ignores
// the range and has no minimum number of records. No pause is passed, so the drawing runs straight
// through.
std::optional<gfx::IndexedImage> DrawFinishedChart(ChartKind kind,
                                                   std::span<const PriceRecord> records,
                                                   const StockEntry& stock, int country,
                                                   double fromSerial, double toSerial) {
    gfx::ChartDisplay g;
    g.setGraphicsMode();
    // DrawBarChart displays whichever page is being drawn on, and shownImage answers the displayed
    // page.
    g.setDrawingPage(1);
    const ChartTitle title{stock.Name, country};
    switch (kind) {
        case ChartKind::Line:
        case ChartKind::Bar: {
            std::vector<PriceRecord> points = ChartPointsInRange(records, fromSerial, toSerial);
            if (points.size() < 2) return std::nullopt;
            if (kind == ChartKind::Line)
                DrawLineChart(g, points, title, stock.Ticker != MarketIndexTicker);
            else
                DrawBarChart(g, points, title);
            break;
        }
        case ChartKind::PointFigure:
            DrawPointFigureChart(g, BuildPFColumns(records), title);
            break;
    }
    return g.shownImage();
}

}  // namespace vantrel
