// The chart keys on a 32,000-record stock: from the key to the redrawn frame handed to the
// terminal (detail, both averages and the trend lines shown), the bytes each redraw sends in
// each way of showing pictures against a full frame, and the one-off preparation of the views.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "charts/chart_viewer.h"
#include "counting_link.h"
#include "gfx/terminal_presenter.h"
#include "ui/keys.h"

namespace {

using namespace vantrel;

using bench::CountingLink;

std::vector<PriceRecord> history(int days) {
    std::vector<PriceRecord> out(static_cast<std::size_t>(days));
    for (int i = 0; i < days; ++i) {
        PriceRecord& r = out[static_cast<std::size_t>(i)];
        r.DateText = "01-06-1993";
        r.DateSerial = 5000 + i;
        r.Close = 17000 + 1500 * std::sin(i / 190.0) + 300 * std::sin(i / 9.0) + 80 * std::sin(i);
        r.High = r.Close * 1.01;
        r.Low = r.Close * 0.99;
        r.Volume = 20000 + 613 * (i % 37);
    }
    return out;
}

const ChartTitle kTitle{"Big Hill Mining Co.           ", 61};

void BM_PrepareViews32000(benchmark::State& state) {
    const std::vector<PriceRecord> records = history(32000);
    for (auto _ : state) {
        ChartViewer viewer(ChartKind::Line, records, records, kTitle, false, 0, 1e9);
        benchmark::DoNotOptimize(viewer.total());
    }
}
BENCHMARK(BM_PrepareViews32000)->Unit(benchmark::kMillisecond);

// Keys that each change the picture everywhere: the axis cycle, then a pan back and forth.
void BM_KeyToRedrawnFrame(benchmark::State& state) {
    const auto mode = static_cast<gfx::GraphicsMode>(state.range(0));
    const std::vector<PriceRecord> records = history(32000);
    ChartViewer viewer(ChartKind::Line, records, {}, kTitle, false, 0, 1e9);
    for (std::uint16_t k :
         {std::uint16_t{'d'}, std::uint16_t{'m'}, std::uint16_t{'m'}, std::uint16_t{'t'}})
        viewer.applyKey(k);
    CountingLink link;
    gfx::TerminalPresenter presenter(link, mode, true);
    gfx::ChartDisplay g;
    g.setGraphicsMode();
    g.setDrawingPage(1);
    viewer.draw(g);
    presenter.show(g.shownImage());
    const std::size_t full = link.writes.back();
    link.writes.clear();
    const std::uint16_t keys[] = {'a', '+', ui::key::Left, 'a', '-', ui::key::Right, 'a'};
    std::size_t next = 0, largest = 0, total = 0, redraws = 0;
    double worstShare = 0;  // the largest redraw against a whole frame of the same picture
    for (auto _ : state) {
        viewer.applyKey(keys[next++ % std::size(keys)]);
        g.setDrawingPage(1 - g.displayedPage());
        viewer.draw(g);
        presenter.show(g.shownImage());
        const std::size_t sent = link.writes.empty() ? 0 : link.writes.back();
        link.writes.clear();
        largest = std::max(largest, sent);
        total += sent;
        ++redraws;
        state.PauseTiming();
        CountingLink fresh;
        gfx::TerminalPresenter whole(fresh, mode, true);
        whole.show(g.shownImage());
        if (!fresh.writes.empty())
            worstShare = std::max(worstShare, static_cast<double>(sent) / fresh.writes.back());
        state.ResumeTiming();
    }
    state.SetLabel(std::string(gfx::graphicsModeName(mode)));
    state.counters["full_frame_bytes"] = static_cast<double>(full);
    state.counters["bytes_per_redraw"] = redraws ? static_cast<double>(total) / redraws : 0;
    state.counters["largest_redraw_bytes"] = static_cast<double>(largest);
    state.counters["largest_redraw_per_whole_frame"] = worstShare;
}
BENCHMARK(BM_KeyToRedrawnFrame)
    ->ArgName("kitty1_sixel2_symbols3")
    ->DenseRange(1, 3)
    ->Unit(benchmark::kMillisecond);

}  // namespace
