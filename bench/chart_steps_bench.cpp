// The charts as they grow in a terminal: the bytes each drawing step sends at 120 by 40 cells
// in each way of showing pictures, and the time from the key that starts a line chart of a
// 32,000-record price file to its first chart frame handed to the terminal.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "charts/bar_chart.h"
#include "charts/chart_points.h"
#include "charts/line_chart.h"
#include "charts/point_figure_chart.h"
#include "counting_link.h"
#include "db/database.h"
#include "gfx/terminal_presenter.h"
#include "platform/io_result.h"

namespace {

using namespace vantrel;

using bench::CountingLink;

std::vector<PriceRecord> history(int days) {
    std::vector<PriceRecord> out(static_cast<std::size_t>(days));
    for (int i = 0; i < days; ++i) {
        PriceRecord& r = out[static_cast<std::size_t>(i)];
        r.DateText = "01-06-1993";
        r.DateSerial = 5000 + i;
        r.Close = 20 + 8 * std::sin(i / 9.0) + 3 * std::sin(i / 2.3);
        r.High = r.Close + 0.7;
        r.Low = r.Close - 0.9;
        r.Volume = 20000 + 613 * (i % 37);
    }
    return out;
}

enum Chart { Line, Bar, PointFigure };

// Draws a chart, handing the shown page to the presenter at every step as the chart screen
// does, and reports the bytes of the steps (the first full frame left out).
void stepBytes(benchmark::State& state, gfx::GraphicsMode mode, Chart chart, bool pixels = true) {
    const std::vector<PriceRecord> records = history(chart == PointFigure ? 3000 : 30);
    const ChartTitle title{"Big Hill Mining Co.           ", 61};
    std::size_t steps = 0, total = 0, largest = 0, full = 0;
    for (auto _ : state) {
        CountingLink link(pixels);
        gfx::TerminalPresenter presenter(link, mode, true);
        gfx::ChartDisplay g;
        g.setGraphicsMode();
        g.setDrawingPage(1);
        bool first = true;
        ChartPause pause = [&](int) {
            presenter.show(g.shownImage());
            if (first) {
                first = false;
                full = link.writes.back();
                link.writes.clear();
            }
        };
        if (chart == Line) DrawLineChart(g, records, title, true, pause);
        if (chart == Bar) DrawBarChart(g, records, title, pause);
        if (chart == PointFigure) DrawPointFigureChart(g, BuildPFColumns(records), title, pause);
        steps = link.writes.size();
        total = 0;
        largest = 0;
        for (std::size_t n : link.writes) {
            total += n;
            largest = std::max(largest, n);
        }
    }
    state.counters["first_frame_bytes"] = static_cast<double>(full);
    state.counters["steps"] = static_cast<double>(steps);
    state.counters["bytes_per_step"] = steps ? static_cast<double>(total) / steps : 0;
    state.counters["largest_step_bytes"] = static_cast<double>(largest);
    state.counters["all_bytes"] = static_cast<double>(full + total);
}

void BM_StepBytesKitty(benchmark::State& s) {
    stepBytes(s, gfx::GraphicsMode::Kitty, Chart(s.range(0)));
}
// Kitty on a terminal that tells no pixel size in its window size.
void BM_StepBytesKittyNoPixelSize(benchmark::State& s) {
    stepBytes(s, gfx::GraphicsMode::Kitty, Chart(s.range(0)), false);
}
void BM_StepBytesSixel(benchmark::State& s) {
    stepBytes(s, gfx::GraphicsMode::Sixel, Chart(s.range(0)));
}
void BM_StepBytesSymbols(benchmark::State& s) {
    stepBytes(s, gfx::GraphicsMode::Symbols, Chart(s.range(0)));
}
BENCHMARK(BM_StepBytesKitty)
    ->ArgName("line0_bar1_pf2")
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StepBytesKittyNoPixelSize)
    ->ArgName("line0_bar1_pf2")
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StepBytesSixel)
    ->ArgName("line0_bar1_pf2")
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StepBytesSymbols)
    ->ArgName("line0_bar1_pf2")
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond);

// From the key that accepts the dates to the first chart frame sent: the price file read
// record by record as the command reads it, the range found and thinned, the frame, labels
// and first segment drawn, and that frame encoded for the terminal.
void BM_KeyToFirstChartFrame(benchmark::State& state) {
    const auto mode = static_cast<gfx::GraphicsMode>(state.range(0));
    std::string folder = (std::filesystem::temp_directory_path() / "vantrel-bench-XXXXXX").string();
    if (::mkdtemp(folder.data()) == nullptr) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::string path = folder + "/BIG.pce";
    {
        StockPriceFile out;
        out.assign(path);
        (void)out.rewrite();
        for (const PriceRecord& r : history(32000)) (void)out.write(r);
        out.close();
    }
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        CountingLink link;
        gfx::TerminalPresenter presenter(link, mode, true);
        StockPriceFile file;
        file.assign(path);
        (void)file.open();
        std::vector<PriceRecord> records;
        const std::int64_t count = file.size();
        records.reserve(static_cast<std::size_t>(count));
        PriceRecord r;
        for (std::int64_t i = 0; i < count && file.read(r); ++i) records.push_back(r);
        file.close();
        std::vector<PriceRecord> points = ChartPointsInRange(records, 0, 1e9);
        gfx::ChartDisplay g;
        g.setGraphicsMode();
        g.setDrawingPage(1);
        double seconds = 0;
        DrawLineChart(g, points, {"Big Hill Mining Co.           ", 61}, true, [&](int) {
            if (seconds == 0) {
                presenter.show(g.shownImage());
                seconds =
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            }
        });
        state.SetIterationTime(seconds);
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_KeyToFirstChartFrame)
    ->ArgName("kitty1_sixel2_symbols3")
    ->DenseRange(1, 3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
