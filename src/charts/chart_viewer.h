// One stock's chart as its keys change it: the data the views draw from, prepared once, the
// current view, and the drawing of it. The chart screen and the picture files use the same.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "charts/chart_view.h"
#include "charts/point_figure_chart.h"
#include "charts/series_view.h"
#include "db/price_record.h"
#include "gfx/chart_display.h"

namespace vantrel {

class ChartViewer {
  public:
    // `file` is the stock's price file in file order, `index` the market index's records (for
    // relative strength; may be empty). The line and bar charts start at the records dated
    // fromSerial to toSerial, the point and figure chart at its most recent columns.
    ChartViewer(ChartKind kind, std::span<const PriceRecord> file,
                std::span<const PriceRecord> index, const ChartTitle& title, bool marketIndex,
                double fromSerial, double toSerial);

    ChartKind kind() const { return kind_; }
    ChartView& view() { return view_; }
    const ChartView& view() const { return view_; }
    // What the window moves over: records (line, bar) or columns (point and figure).
    std::size_t total() const;

    // Applies a key; the point and figure options (B) are left to the caller, who sets them
    // with setPFOptions.
    ChartKeyAction applyKey(std::uint16_t key);
    // Whether `key` is one the chart takes (without changing the view).
    bool takesKey(std::uint16_t key) const;

    // New point and figure options: the columns are built again and the most recent shown.
    void setPFOptions(const PFOptions& options);
    double atrBox() const { return atr_; }

    // Draws the view on the drawing page without pauses and shows that page. Answers the
    // value at the top of the price scale.
    double draw(gfx::ChartDisplay& g) const;

  private:
    void rebuildColumns();

    ChartKind kind_;
    ChartView view_;
    SeriesChart series_;
    std::vector<PFColumn> columns_;
    double atr_ = 0;
    std::string pfNote_;
};

}  // namespace vantrel
