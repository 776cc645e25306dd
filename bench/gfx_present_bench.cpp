// Encoding time and bytes per frame of a finished line chart for each way of showing pictures.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "charts/chart_frame.h"
#include "charts/price_scale.h"
#include "gfx/chart_display.h"
#include "gfx/kitty_encoder.h"
#include "gfx/picture_fit.h"
#include "gfx/png_writer.h"
#include "gfx/sixel_encoder.h"
#include "gfx/symbol_encoder.h"
#include "gfx/terminal_presenter.h"

namespace {

using namespace vantrel;

// A line chart of 30 points with its volume bars, labels and dates, as the chart screen shows it.
gfx::ChartDisplay& chartDisplay() {
    static gfx::ChartDisplay display;
    return display;
}

const gfx::IndexedImage& lineChart() {
    static gfx::IndexedImage image = [] {
        gfx::ChartDisplay& g = chartDisplay();
        g.setGraphicsMode();
        g.setDrawingPage(1);
        DrawLineChartFrame(g, "British Home Stores           ");
        std::vector<PriceRecord> points(30);
        for (int p = 0; p < 30; ++p) {
            points[p].DateText = (p < 9 ? "0" : "") + std::to_string(p + 1) + "-06-1993";
            points[p].Close = 8 + 3 * std::sin(p / 4.0);
            points[p].Volume = 20000 + 700 * p;
        }
        const double axisTop = AxisTopFor(11);
        DrawPriceLabels(g, axisTop, PriceLabelLayout::LineChart, 1);
        DrawDateLabels(g, points);
        g.setColor(11);
        g.moveTo(54, PriceRow(points[0].Close, axisTop, 250, 200));
        for (int p = 1; p < 30; ++p)
            g.lineTo(54 + 20 * p, PriceRow(points[p].Close, axisTop, 250, 200));
        g.setFillStyle(gfx::FillStyle::Solid, 12);
        g.setColor(4);
        for (int p = 0; p < 30; ++p) {
            int h = static_cast<int>(std::lround(points[p].Volume / 40300.0 * 50));
            g.bar3d(50 + 20 * p, 300, 58 + 20 * p, 300 - h, 2, true);
        }
        g.setDisplayedPage(1);
        return g.shownImage();
    }();
    return image;
}

// The byte count is that of the last frame, not a sum, which is enough because a benchmark encodes
// the same picture each time. kIsRate divides the iteration count by the measured time.
void report(benchmark::State& state, std::size_t bytes) {
    state.counters["bytes_per_frame"] = static_cast<double>(bytes);
    state.counters["frames_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_SixelChart1to1(benchmark::State& state) {
    const gfx::IndexedImage& image = lineChart();
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string out = gfx::encodeSixel(image);
        bytes = out.size();
        benchmark::DoNotOptimize(out);
    }
    report(state, bytes);
}
BENCHMARK(BM_SixelChart1to1)->Unit(benchmark::kMillisecond);

// A 1280 by 960 window: the chart scaled to fill it, then encoded.
void BM_SixelChartScaledTo1280x960(benchmark::State& state) {
    const gfx::IndexedImage& image = lineChart();
    std::size_t bytes = 0;
    for (auto _ : state) {
        // Scaling stays inside the loop, so its cost is included, unlike in the 1:1 case.
        std::string out = gfx::encodeSixel(gfx::scalePicture(image, 1280, 960));
        bytes = out.size();
        benchmark::DoNotOptimize(out);
    }
    report(state, bytes);
}
BENCHMARK(BM_SixelChartScaledTo1280x960)->Unit(benchmark::kMillisecond);

void BM_KittyChart(benchmark::State& state) {
    const gfx::IndexedImage& image = lineChart();
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string out = gfx::encodeKittyImage(image, 1, 64, 24);
        bytes = out.size();
        benchmark::DoNotOptimize(out);
    }
    report(state, bytes);
}
BENCHMARK(BM_KittyChart)->Unit(benchmark::kMillisecond);

// Symbols over the 4:3 part of an 80 by 24 and of a 200 by 60 terminal.
void BM_SymbolsChart(benchmark::State& state) {
    const gfx::IndexedImage& image = lineChart();
    // The two benchmark arguments are the terminal's columns and rows. The fit is worked out once
    // before the loop, so only the encoding is timed.
    gfx::Rect cells = gfx::fitFourByThree(static_cast<int>(state.range(0)),
                                          static_cast<int>(state.range(1)), 0.5);
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string out = gfx::encodeSymbols(image, cells, gfx::SymbolColours::Ansi16);
        bytes = out.size();
        benchmark::DoNotOptimize(out);
    }
    report(state, bytes);
}
BENCHMARK(BM_SymbolsChart)->Args({80, 24})->Args({200, 60})->Unit(benchmark::kMillisecond);

void BM_SymbolsChartTrueColour(benchmark::State& state) {
    const gfx::IndexedImage& image = lineChart();
    // These are the same cells as in the 80 by 24 case of BM_SymbolsChart, so the two results
    // differ only by the colour mode.
    gfx::Rect cells = gfx::fitFourByThree(80, 24, 0.5);
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string out = gfx::encodeSymbols(image, cells, gfx::SymbolColours::TrueColour);
        bytes = out.size();
        benchmark::DoNotOptimize(out);
    }
    report(state, bytes);
}
BENCHMARK(BM_SymbolsChartTrueColour)->Unit(benchmark::kMillisecond);

// The displayed page as a picture: what the chart screen does before every frame.
void BM_ShownImage(benchmark::State& state) {
    lineChart();
    for (auto _ : state) {
        gfx::IndexedImage image = chartDisplay().shownImage();
        benchmark::DoNotOptimize(image);
    }
}
BENCHMARK(BM_ShownImage)->Unit(benchmark::kMicrosecond);

void BM_PngChart(benchmark::State& state) {
    const gfx::IndexedImage& image = lineChart();
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string out = gfx::encodePng(image);
        bytes = out.size();
        benchmark::DoNotOptimize(out);
    }
    report(state, bytes);
}
BENCHMARK(BM_PngChart)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// The whole frame the terminal presenter sends for the chart in a 120 by 40 terminal of 9 by 18
// pixel cells (1080 by 720 pixels), fitting and scaling included: kitty, sixel, symbols.
void BM_PresenterFrame(benchmark::State& state) {
    using vantrel::gfx::GraphicsMode;
    // The benchmark argument, 0 to 2, is an index into this array and not an enum value. A mode
    // added here also needs a wider DenseRange below.
    const GraphicsMode modes[] = {GraphicsMode::Kitty, GraphicsMode::Sixel, GraphicsMode::Symbols};
    const GraphicsMode mode = modes[state.range(0)];
    struct NoLink : vantrel::gfx::TerminalLink {
        // Reports success and drops the bytes, so no real terminal is needed.
        bool write(std::string_view) override { return true; }
        std::string ask(std::string_view, int,
                        const std::function<bool(std::string_view)>&) override {
            return {};
        }
        vantrel::gfx::TerminalSize size() override { return {120, 40, 1080, 720}; }
    } link;
    // The link is declared before the presenter and so outlives it.
    vantrel::gfx::TerminalPresenter presenter(link, mode, false);
    const vantrel::gfx::IndexedImage& image = lineChart();
    std::size_t bytes = 0;
    for (auto _ : state) {
        // frame() hands the bytes back as a string, so the size is read from that and not from the
        // link.
        std::string out = presenter.frame(image, link.size(), true);
        bytes = out.size();
        benchmark::DoNotOptimize(out);
    }
    // Names the mode in the results, where the argument alone would show only 0, 1 or 2.
    state.SetLabel(std::string(vantrel::gfx::graphicsModeName(mode)));
    report(state, bytes);
}
BENCHMARK(BM_PresenterFrame)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace
