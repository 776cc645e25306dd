// The chart commands through the whole program: the stock list with the market index first,
// the dates, the chart drawn step by step on the chart screen, the key that ends it, and the
// desktop back and redrawn; the messages of what cannot be charted, each shown on the text
// screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "charts/chart_picture.h"
#include "charts/chart_viewer.h"
#include "db/dates.h"
#include "gfx/headless_presenter.h"
#include "platform/clock.h"
#include "session_fixture.h"
#include "support/file_bytes.h"

namespace vantrel::test {
namespace {

using ui::HeadlessBackend;

class ChartSession : public SessionTest {
  protected:
    void SetUp() override {
        SessionTest::SetUp();
        writeDatabase(61);
    }

    // Days from 1 March 1994 on, weekdays only, closing along a wave.
    static std::vector<PriceRecord> history(int days) {
        std::vector<PriceRecord> out;
        for (int i = 0; out.size() < static_cast<std::size_t>(days); ++i) {
            const double serial = MakeDateSerial(1994, 3, 1) + i;
            if (i % 7 == 4 || i % 7 == 5) continue;  // 1 March 1994 was a Tuesday
            PriceRecord r;
            std::uint16_t y = 1994, m = 3, d = static_cast<std::uint16_t>(1 + i);
            while (d > 31 || (m == 4 && d > 30)) d -= m == 4 ? 30 : 31, ++m;
            r.DateText = FormatDate(DateOrder::DayFirst, y, m, d);
            r.DateSerial = serial;
            r.Close = 10 + 3 * std::sin(i / 4.0) + i * 0.05;
            r.High = r.Close + 0.4;
            r.Low = r.Close - 0.5;
            r.Volume = 1000 + 37 * (i % 11);
            out.push_back(r);
        }
        return out;
    }
    void writePrices(const char* ticker, const std::vector<PriceRecord>& records) {
        dir.write(std::string("DATA/") + ticker + ".pce", encodeRecords(records));
    }
    HeadlessBackend& see(const std::string& text) {
        return term.expect([text](HeadlessBackend& t) {
            EXPECT_TRUE(t.contains(text)) << "expected \"" << text << "\"\n" << t.dump();
        });
    }
    // The message box with `text` is up, the chart screen already gone; Enter closes it.
    HeadlessBackend& seeMessageOnText(const std::string& text) {
        term.expect([this, text](HeadlessBackend& t) {
            EXPECT_TRUE(t.contains(text)) << "expected \"" << text << "\"\n" << t.dump();
            EXPECT_FALSE(presenter.showing());
        });
        return term.keys("Enter");
    }
    int run() { return runOn(platform::Clock::FixedAt(1994, 7, 5), &presenter); }

    gfx::HeadlessPresenter presenter;
};

TEST_F(ChartSession, LineChartGrowsInViewUntilTheKeyThenTheDesktopReturns) {
    const std::vector<PriceRecord> prices = history(45);
    writePrices("BHM", prices);
    term.keys("Alt+L");
    see("Line chart for which stock?");
    see("Market Index");  // the market index is the first line
    term.keys("Down Enter");
    see("Dates to Display");
    see("1-01-1900");  // the line shows the end of its text
    see("5-07-1994");
    see("Calculating");  // the wait box stands behind the dialog
    term.keys("Enter").pause(10000).keys("Esc");
    see("Alt-X Exit");
    term.expect([this](HeadlessBackend& t) {
        EXPECT_FALSE(presenter.showing());
        EXPECT_FALSE(t.contains("Dates to Display"));
    });
    EXPECT_EQ(run(), 0);

    // Blank, "Assessing", then one frame per segment (29) and per volume bar (30).
    const auto& frames = presenter.frames();
    ASSERT_EQ(frames.size(), 2u + 29 + 30);
    auto ink = [](const gfx::IndexedImage& f, int colour) {
        return std::count(f.pixels.begin(), f.pixels.end(), colour);
    };
    for (std::size_t i = 3; i < 2 + 29; ++i) EXPECT_GT(ink(frames[i], 11), ink(frames[i - 1], 11));
    for (std::size_t i = 2 + 29; i < frames.size(); ++i)
        EXPECT_GT(ink(frames[i], 12) + ink(frames[i], 4),
                  ink(frames[i - 1], 12) + ink(frames[i - 1], 4));
    std::optional<gfx::IndexedImage> finished = DrawFinishedChart(
        ChartKind::Line, prices, StockEntry::padded("Big Hill Mining Co.", "BHM"), 61);
    ASSERT_TRUE(finished);
    EXPECT_TRUE(frames.back() == *finished);
}

TEST_F(ChartSession, AKeyDuringTheDrawingFinishesItAtOnceAndEndsTheChart) {
    writePrices("######", history(200));
    term.keys("Alt+P");
    see("Point and Figure chart for which stock?");
    term.keys("Enter");  // the market index
    term.keys("x");      // pressed while the first column stands
    see("Alt-X Exit");
    term.expect([this](HeadlessBackend&) { EXPECT_FALSE(presenter.showing()); });
    EXPECT_EQ(run(), 0);
    const auto& frames = presenter.frames();
    ASSERT_EQ(frames.size(), 4u);  // blank, "Assessing", the first column, the whole chart
    std::optional<gfx::IndexedImage> finished = DrawFinishedChart(
        ChartKind::PointFigure, history(200), StockEntry::padded("Market Index", "######"), 61);
    EXPECT_TRUE(frames.back() == *finished);
}

// A resize while the line still grows neither ends nor cuts the drawing: the chart goes on to
// its end, and the desktop comes back at the new size.
TEST_F(ChartSession, AResizeDuringTheDrawingKeepsDrawingAndTheDesktopTakesTheNewSize) {
    const std::vector<PriceRecord> prices = history(45);
    writePrices("BHM", prices);
    term.keys("Alt+L Down Enter");
    see("Dates to Display");
    term.keys("Enter").pause(450).resize(100, 30).pause(10000).keys("Esc");
    see("Alt-X Exit");
    term.expect([this](HeadlessBackend& t) {
        EXPECT_FALSE(presenter.showing());
        EXPECT_EQ(t.screen().width(), 100);
        EXPECT_EQ(t.screen().height(), 30);
    });
    EXPECT_EQ(run(), 0);
    const auto& frames = presenter.frames();
    ASSERT_EQ(frames.size(), 2u + 29 + 30);
    // The picture as it stood was shown again for the new window.
    EXPECT_GT(presenter.shows(), static_cast<int>(frames.size()));
    std::optional<gfx::IndexedImage> finished = DrawFinishedChart(
        ChartKind::Line, prices, StockEntry::padded("Big Hill Mining Co.", "BHM"), 61);
    ASSERT_TRUE(finished);
    EXPECT_TRUE(frames.back() == *finished);
}

TEST_F(ChartSession, BarChartOfARangeInsideTheHistory) {
    writePrices("BHM", history(40));
    term.keys("Alt+B Down Enter");
    see("Dates to Display");
    // The range typed over the defaults, which stand selected.
    term.keys("'07-03-1994' Tab '11-03-1994' Enter").pause(2000).keys("Enter");
    see("Alt-X Exit");
    EXPECT_EQ(run(), 0);
    // 7 to 11 March: five bars, one frame each.
    ASSERT_EQ(presenter.frames().size(), 2u + 5);
    const gfx::IndexedImage& last = presenter.frames().back();
    int bars = 0;
    for (int x = 54; x < 640; x += 20) {
        bool any = false;
        for (int y = 50; y < 300; ++y) any |= last.at(x, y) == 11;
        bars += any;
    }
    EXPECT_EQ(bars, 5);
}

TEST_F(ChartSession, WhatCannotBeChartedIsSaidOnTheTextScreen) {
    writePrices("BHM", history(1));
    term.keys("Alt+L Down Enter Enter");  // one record: not enough for a line
    seeMessageOnText("At least two prices are required for a graph...");
    term.keys("Alt+B Down Enter 'x' Tab '1-1-1993' Enter");  // before every record
    seeMessageOnText("At least two prices are required for a graph...");
    term.keys("Alt+L Down Enter Esc");  // the dates cancelled: nothing at all
    see("Alt-X Exit");
    term.keys("Alt+P Enter");  // the market index has no price file
    seeMessageOnText("There are no prices on file!");
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(presenter.frames().size(), 4u);  // blank and "Assessing", twice
}

TEST_F(ChartSession, ATerminalWithoutPicturesGetsTheMessages) {
    writePrices("BHM", history(10));
    term.keys("Alt+P Down Enter");
    see("Charting requires either an EGA or VGA monitor");
    term.keys("Enter");
    see("Charting aborted - unable to continue...");
    term.keys("Enter");
    see("Alt-X Exit");
    EXPECT_EQ(runOn(platform::Clock::FixedAt(1994, 7, 5), nullptr), 0);
}

TEST_F(ChartSession, DamagedPriceFilesNeverStopTheProgram) {
    // Cut in the middle of a record, with garbage bytes in its records.
    std::string bytes = encodeRecords(history(50));
    for (std::size_t i = 7; i < bytes.size(); i += 13) bytes[i] = static_cast<char>(0xFF ^ i);
    bytes.resize(bytes.size() - 17);
    dir.write("DATA/BHM.pce", bytes);
    term.keys("Alt+L Down Enter Enter x");
    see("Alt-X Exit");
    term.keys("Alt+B Down Enter Enter x");
    see("Alt-X Exit");
    term.keys("Alt+P Down Enter x");
    see("Alt-X Exit");
    EXPECT_EQ(run(), 0);
}

// The finished chart in a view after `keys`, as the screen should show it.
gfx::IndexedImage viewAfter(ChartViewer& viewer, const std::vector<std::uint16_t>& keys) {
    for (std::uint16_t k : keys) viewer.applyKey(k);
    gfx::ChartDisplay g;
    g.setGraphicsMode();
    g.setDrawingPage(1);
    viewer.draw(g);
    return g.shownImage();
}

TEST_F(ChartSession, TheChartKeysRedrawTheFinishedChartOneFrameAKey) {
    const std::vector<PriceRecord> prices = history(120);
    writePrices("BHM", prices);
    term.keys("Alt+L Down Enter Enter").pause(10000);
    term.keys("F1").pause(50).keys("d").pause(50).keys("a").pause(50).keys("m").pause(50);
    term.keys("t").pause(50).keys("+").pause(50).keys("Left").pause(50);
    term.expect([this](HeadlessBackend&) { EXPECT_TRUE(presenter.showing()); });
    term.keys("Esc");  // not a chart key: the chart ends and the desktop takes it
    see("Alt-X Exit");
    term.expect([this](HeadlessBackend&) { EXPECT_FALSE(presenter.showing()); });
    EXPECT_EQ(run(), 0);

    // Blank, "Assessing", the 29 segments and 30 volume bars; then one frame for each key.
    const auto& frames = presenter.frames();
    ASSERT_EQ(frames.size(), 2u + 29 + 30 + 7);
    const StockEntry stock = StockEntry::padded("Big Hill Mining Co.", "BHM");
    ChartViewer viewer(ChartKind::Line, prices, {}, ChartTitle{stock.Name, 61}, false,
                       MakeDateSerial(1900, 1, 1), MakeDateSerial(1994, 7, 5));
    std::vector<std::uint16_t> keys{ui::key::F1, 'd', 'a', 'm', 't', '+', ui::key::Left};
    for (std::size_t k = 1; k <= keys.size(); ++k) {
        ChartViewer v = viewer;
        EXPECT_TRUE(frames[2 + 29 + 30 + k - 1] ==
                    viewAfter(v, std::vector<std::uint16_t>(keys.begin(), keys.begin() + k)))
            << "after key " << k;
    }
    // The range is the dates to today (5 July 1994): the records dated up to then.
    const auto dated = std::count_if(prices.begin(), prices.end(), [](const PriceRecord& r) {
        return r.DateSerial <= MakeDateSerial(1994, 7, 5);
    });
    EXPECT_EQ(viewer.view().window, (ChartWindow{0, static_cast<std::size_t>(dated)}));
}

TEST_F(ChartSession, ThePointAndFigureOptionsDialogRedrawsTheChartWithItsOptions) {
    const std::vector<PriceRecord> prices = history(150);
    writePrices("BHM", prices);
    term.keys("Alt+P Down Enter").pause(30000).keys("b");
    see("Point and Figure Options");
    see("Reversal (1 to 9)");
    term.expect([this](HeadlessBackend&) { EXPECT_FALSE(presenter.showing()); });
    term.keys("'2%' Tab '3' Tab 'hl' Enter").pause(50);
    term.expect([this](HeadlessBackend&) { EXPECT_TRUE(presenter.showing()); });
    term.keys("b");
    see("Point and Figure Options");
    term.keys("'x' Enter");  // not a box size: said, and the options stay
    see("The box is a percentage such as 5%, an amount such as 2.5, or atr");
    term.keys("Enter").pause(50).keys("Esc");
    see("Alt-X Exit");
    EXPECT_EQ(run(), 0);

    const StockEntry stock = StockEntry::padded("Big Hill Mining Co.", "BHM");
    ChartViewer viewer(ChartKind::PointFigure, prices, {}, ChartTitle{stock.Name, 61}, false, 0, 0);
    viewer.applyKey('b');
    viewer.setPFOptions(PFOptions{BoxMode::Percent, 2, 3, true});
    EXPECT_TRUE(presenter.frames().back() == viewAfter(viewer, {}));
}

}  // namespace
}  // namespace vantrel::test
