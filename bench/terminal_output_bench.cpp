// Bytes the terminal backend writes for a toolkit screen of 80 x 25: a full redraw, and moving a
// list box's selection by one line (which must send the two lines, not the screen). The screens
// come from the real toolkit drawing a menu bar, status line and a dialog with a list box; the
// counters give the bytes of one frame, the timings what rendering it costs.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "ui/application.h"
#include "ui/button.h"
#include "ui/dialog.h"
#include "ui/list_box.h"
#include "ui/scroll_bar.h"
#include "ui/string_collection.h"
#include "ui_headless/headless_backend.h"
#include "ui_terminal/renderer.h"

using namespace vantrel::ui;

namespace {

struct Frame {
    ScreenBuffer screen;
    CursorState cursor;
};

struct ListFrames {
    Frame before;  // the list with its first line selected
    Frame after;   // after Down
};

// Runs the toolkit headless at 80 x 25 with a list of stocks in a dialog, and keeps the screen
// as presented before and after one press of Down.
const ListFrames& listFrames() {
    static const ListFrames frames = [] {
        ListFrames f;
        HeadlessBackend term(80, 25);
        Application app(term);
        app.setMenu({Submenu{"~F~ile", 0, {MenuItem{"E~x~it", "Alt-X", key::AltX, cm::Quit}}},
                     Submenu{"~S~tocks", 0, {MenuItem{"~A~dd", "", 0, 100}}},
                     Submenu{"~P~rices", 0, {MenuItem{"~E~nter", "", 0, 101}}}});
        app.setStatusItems({StatusItem{"~F1~ Help", key::F1, cm::Help},
                            StatusItem{"~Alt-X~ Exit", key::AltX, cm::Quit}});
        StringCollection stocks;
        for (int i = 1; i <= 200; ++i) {
            char buf[48];
            std::snprintf(buf, sizeof buf, "STK%03d  Company number %d", i, i);
            stocks.insert(buf);
        }
        Dialog d(Rect(10, 2, 70, 21), "Stocks");
        auto* bar = d.add<ScrollBar>(Rect(55, 2, 56, 16));
        auto* list = d.add<ListBox>(Rect(3, 2, 55, 16), bar);
        list->newList(&stocks);
        d.add<Button>(Rect(15, 16, 25, 18), "~O~K", cm::OK, ButtonFlag::Default);
        d.add<Button>(Rect(30, 16, 42, 18), "Cancel", cm::Cancel);
        auto keep = [](Frame& to) {
            return [&to](HeadlessBackend& t) { to = Frame{t.screen(), t.cursor()}; };
        };
        term.expect(keep(f.before)).keys("Down").expect(keep(f.after));
        app.execDialog(d);
        return f;
    }();
    return frames;
}

terminal::ColourMode modeOf(const benchmark::State& state) {
    return state.range(0) == 0 ? terminal::ColourMode::Ansi16 : terminal::ColourMode::TrueColour;
}

void BM_TerminalFullRedraw(benchmark::State& state) {
    const Frame& f = listFrames().before;
    terminal::Renderer r(modeOf(state));
    std::size_t bytes = 0;
    for (auto _ : state) {
        r.invalidate();
        std::string out = r.render(f.screen, f.cursor);
        bytes = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["bytes_per_frame"] = static_cast<double>(bytes);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(bytes));
}
BENCHMARK(BM_TerminalFullRedraw)->Arg(0)->Arg(1)->ArgName("truecolour");

void BM_TerminalListSelectionOneLine(benchmark::State& state) {
    const ListFrames& f = listFrames();
    terminal::Renderer r(modeOf(state));
    r.render(f.before.screen, f.before.cursor);
    // The figure: Down from the first line, with the terminal showing the screen before it.
    const std::size_t down = r.render(f.after.screen, f.after.cursor).size();
    const std::size_t up = r.render(f.before.screen, f.before.cursor).size();
    for (auto _ : state) {
        // Down and back up: each render is one move of the selection.
        std::string a = r.render(f.after.screen, f.after.cursor);
        std::string b = r.render(f.before.screen, f.before.cursor);
        benchmark::DoNotOptimize(a.data());
        benchmark::DoNotOptimize(b.data());
    }
    state.counters["bytes_down"] = static_cast<double>(down);
    state.counters["bytes_up"] = static_cast<double>(up);
}
BENCHMARK(BM_TerminalListSelectionOneLine)->Arg(0)->Arg(1)->ArgName("truecolour");

}  // namespace
