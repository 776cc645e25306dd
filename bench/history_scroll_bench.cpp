// Bytes the terminal is sent for each step of scrolling the stock history's screen list (F7) one
// line at a time, at 80 x 25: the real list dialog over a 32,000-day history, drawn by the
// toolkit into the headless screen, each frame turned into terminal bytes by the renderer. The
// steps counted are those that move the list (Down on its last visible line), on a terminal
// with a whole-row scroll region and on one with left and right margins.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "dialogs/long_list.h"
#include "full_size_database.h"
#include "paired_runs.h"
#include "reports/history_format.h"
#include "ui/application.h"
#include "ui_headless/headless_backend.h"
#include "ui_terminal/renderer.h"

namespace vantrel::bench {
namespace {

using namespace vantrel::ui;

class GeneratedLines : public LineSource {
  public:
    GeneratedLines() {
        for (const PriceRecord& r : generatedPrices(kLongFileRecords, 7))
            lines_.push_back(historyScreenLine(r, HistoryColumns::Stock, PriceDigits::Decimals));
    }
    std::size_t known() const override { return lines_.size(); }
    bool complete() const override { return true; }
    void findTo(std::size_t) override {}
    std::string line(std::size_t index) override { return lines_[index]; }

  private:
    std::vector<std::string> lines_;
};

struct Frame {
    ScreenBuffer screen;
    CursorState cursor;
};

// The frames after each of `downs` presses of Down, the first frame first.
std::vector<Frame> scrollFrames(int downs) {
    std::vector<Frame> frames;
    HeadlessBackend term(80, 25);
    Application app(term);
    GeneratedLines source;
    auto keep = [&frames](HeadlessBackend& t) { frames.push_back({t.screen(), t.cursor()}); };
    term.expect(keep);
    for (int i = 0; i < downs; ++i) term.keys("Down").expect(keep);
    term.keys("Esc");
    std::unique_ptr<Dialog> d =
        MakeLongListDialog("", "Stock History", historyScreenHeader(HistoryColumns::Stock), source,
                           static_cast<int>(source.line(0).size()));
    app.execDialog(*d);
    return frames;
}

int changedRows(const ScreenBuffer& a, const ScreenBuffer& b) {
    int rows = 0;
    for (int y = 0; y < a.height(); ++y) {
        bool changed = false;
        for (int x = 0; x < a.width() && !changed; ++x) changed = !(a.at(x, y) == b.at(x, y));
        rows += changed ? 1 : 0;
    }
    return rows;
}

void scrollOneLine(benchmark::State& state, bool margins, bool repeat) {
    const std::vector<Frame> frames = scrollFrames(60);
    TableLine line(margins  ? "scrolling the F7 list one line, left and right margins (xterm)"
                   : repeat ? "scrolling the F7 list one line, whole-row scroll region and REP"
                            : "scrolling the F7 list one line, whole-row scroll region",
                   "-", "<= 300 bytes a step (the terminal scrolls the rows)", "bytes");
    for (auto _ : state) {
        terminal::Renderer r(terminal::ColourMode::Ansi16);
        r.setLeftRightMargins(margins);
        r.setRepeat(repeat);
        r.render(frames[0].screen, frames[0].cursor);
        for (std::size_t i = 1; i < frames.size(); ++i) {
            const std::string out = r.render(frames[i].screen, frames[i].cursor);
            // Moves of the highlight inside the page change two rows and the scroll bar; a
            // scroll changes every row of the list.
            if (changedRows(frames[i - 1].screen, frames[i].screen) > 4)
                line.now.push_back(static_cast<double>(out.size()));
        }
    }
    if (line.now.empty()) state.SkipWithError("the list never scrolled");
    reportLine(state, std::move(line));
}

// Argument 1: the terminal has left and right margins (as xterm has), so that only the list's
// columns move; 0: the scroll region spans whole rows (every VT100-like terminal; tmux, which
// repeats no line-drawing characters).
void BM_HistoryListScrollOneLine(benchmark::State& state) {
    scrollOneLine(state, state.range(0) != 0, false);
}
BENCHMARK(BM_HistoryListScrollOneLine)->Arg(0)->Arg(1)->ArgName("margins")->Iterations(1);

// Whole rows, on a terminal that repeats line-drawing characters (REP).
void BM_HistoryListScrollOneLineRepeating(benchmark::State& state) {
    scrollOneLine(state, false, true);
}
BENCHMARK(BM_HistoryListScrollOneLineRepeating)->Iterations(1);

}  // namespace
}  // namespace vantrel::bench
