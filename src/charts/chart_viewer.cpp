// One stock's chart as its keys change it.
#include "charts/chart_viewer.h"

#include <algorithm>

namespace vantrel {

ChartViewer::ChartViewer(ChartKind kind, std::span<const PriceRecord> file,
                         std::span<const PriceRecord> index, const ChartTitle& title,
                         bool marketIndex, double fromSerial, double toSerial)
    : kind_(kind), series_(PrepareSeriesChart(kind, file, index, title, marketIndex)) {
    atr_ = AverageTrueRange(series_.series.records);
    if (kind_ == ChartKind::PointFigure)
        rebuildColumns();
    else
        view_.window = WindowForDates(series_, fromSerial, toSerial);
}

std::size_t ChartViewer::total() const {
    return kind_ == ChartKind::PointFigure ? columns_.size() : series_.series.records.size();
}

ChartKeyAction ChartViewer::applyKey(std::uint16_t key) {
    return ApplyChartKey(view_, key, total(), kind_);
}

bool ChartViewer::takesKey(std::uint16_t key) const {
    ChartView copy = view_;
    return ApplyChartKey(copy, key, total(), kind_) != ChartKeyAction::NotAChartKey;
}

void ChartViewer::setPFOptions(const PFOptions& options) {
    view_.pf = options;
    view_.changed = true;
    rebuildColumns();
}

void ChartViewer::rebuildColumns() {
    PFOptions options = view_.pf;
    pfNote_ = LeftOutText(series_.series);
    if (options.box == BoxMode::Atr && !(atr_ > 0)) {
        // No range to measure (one record, or highs equal to lows): the percentage box.
        options = PFOptions{BoxMode::Percent, 5, options.reversal, options.highLow};
        pfNote_ = "no true range: box of 5%";
    }
    columns_ = BuildPFColumns(series_.series.records, options, atr_, 0);
    const std::size_t shown = std::min(columns_.size(), VisiblePFColumnsIn(view_.geometry));
    view_.window = {columns_.size() - shown, shown};
}

double ChartViewer::draw(gfx::ChartDisplay& g) const {
    g.clearDevice();
    if (kind_ == ChartKind::PointFigure)
        return DrawPointFigureView(g, columns_, series_.title, view_, atr_, pfNote_);
    return DrawSeriesView(g, series_, view_);
}

}  // namespace vantrel
