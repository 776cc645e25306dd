// The charts as they grow in a kitty terminal whose window size tells no pixels (as over ssh):
// every drawing step after the first frame sends only what changed, within 4 KB.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "chart_test_records.h"
#include "charts/bar_chart.h"
#include "charts/line_chart.h"
#include "charts/point_figure_chart.h"
#include "gfx/terminal_presenter.h"

namespace vantrel {
namespace {

// 120 x 40 cells and no pixel size; keeps the size of every write.
class NoPixelsLink : public gfx::TerminalLink {
  public:
    bool write(std::string_view bytes) override {
        writes.push_back(bytes.size());
        return true;
    }
    std::string ask(std::string_view, int, const std::function<bool(std::string_view)>&) override {
        return {};
    }
    gfx::TerminalSize size() override { return {120, 40, 0, 0}; }
    std::vector<std::size_t> writes;
};

std::vector<PriceRecord> wavyHistory(int days) {
    std::vector<double> closes;
    for (int i = 0; i < days; ++i)
        closes.push_back(20 + 8 * std::sin(i / 9.0) + 3 * std::sin(i / 2.3));
    std::vector<PriceRecord> records = test::Closes(closes);
    for (PriceRecord& r : records) {
        r.High = r.Close + 0.7;
        r.Low = r.Close - 0.9;
        r.Volume = 20000 + static_cast<std::int32_t>(r.DateSerial) % 37 * 613;
    }
    return records;
}

TEST(ChartStepBytes, KittyWithoutAPixelSizeSendsEachStepWithinFourKilobytes) {
    const ChartTitle title{"Big Hill Mining Co.           ", 61};
    for (const char* chart : {"line", "bar", "point and figure"}) {
        SCOPED_TRACE(chart);
        NoPixelsLink link;
        gfx::TerminalPresenter presenter(link, gfx::GraphicsMode::Kitty, true);
        gfx::ChartDisplay g;
        g.setGraphicsMode();
        g.setDrawingPage(1);
        ChartPause pause = [&](int) { presenter.show(g.shownImage()); };
        const std::string name = chart;
        if (name == "line") DrawLineChart(g, wavyHistory(30), title, true, pause);
        if (name == "bar") DrawBarChart(g, wavyHistory(30), title, pause);
        if (name == "point and figure")
            DrawPointFigureChart(g, BuildPFColumns(wavyHistory(3000)), title, pause);
        ASSERT_GT(link.writes.size(), 10u);
        const std::size_t largest = *std::max_element(link.writes.begin() + 1, link.writes.end());
        EXPECT_LE(largest, 4096u);
    }
}

}  // namespace
}  // namespace vantrel
