// The finished charts as pictures, drawn without pauses: for writing a chart to a file.
#pragma once

#include <limits>
#include <optional>
#include <span>

#include "charts/chart_view.h"
#include "db/price_record.h"
#include "db/stock_entry.h"
#include "gfx/indexed_image.h"

namespace vantrel {

// The chart of `stock` over `records` (its price file, in file order) as the chart screen
// shows it when the drawing is done: 640 by 350 pixels. The line and bar charts take the
// records dated fromSerial to toSerial (the whole history by default) and answer nothing when
// fewer than two fall there; the point and figure chart takes every record. The market index
// (ticker "######") gets no volume bars. `country` 27 labels whole numbers.
std::optional<gfx::IndexedImage> DrawFinishedChart(
    ChartKind kind, std::span<const PriceRecord> records, const StockEntry& stock, int country,
    double fromSerial = -std::numeric_limits<double>::infinity(),
    double toSerial = std::numeric_limits<double>::infinity());

// The chart in `view` (its detail, axis, averages, trend lines, relative strength and point
// and figure options; the window is the dates') as the chart screen draws it after the keys
// that set them. `index` holds the market index's records, for relative strength. A view no
// key has changed gives DrawFinishedChart.
std::optional<gfx::IndexedImage> DrawChartInView(
    ChartKind kind, std::span<const PriceRecord> records, std::span<const PriceRecord> index,
    const StockEntry& stock, int country, ChartView view,
    double fromSerial = -std::numeric_limits<double>::infinity(),
    double toSerial = std::numeric_limits<double>::infinity());

}  // namespace vantrel
