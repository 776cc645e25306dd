// The chart views the keys change: detail, the axis modes and their labels, pan and zoom,
// moving averages, the analysis' trend lines, relative strength, the point and figure options
// and damaged files, drawn into the framebuffer.
#include "charts/chart_view.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "chart_test_records.h"
#include "charts/chart_frame.h"
#include "charts/chart_picture.h"
#include "charts/chart_series.h"
#include "charts/point_figure_chart.h"
#include "charts/price_axis.h"
#include "charts/price_scale.h"
#include "charts/series_view.h"
#include "charts/view_decorations.h"
#include "db/real6.h"
#include "reports/trend_advice.h"
#include "support/file_bytes.h"
#include "ui/keys.h"

namespace vantrel {
namespace {

using test::DayRecord;

const ChartTitle kTitle{"Big Hill Mining Co.           ", 61};
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

std::vector<PriceRecord> wave(std::size_t n, double level, double swing, double period) {
    std::vector<PriceRecord> out;
    for (std::size_t i = 0; i < n; ++i) {
        const double close =
            roundToReal6(level + swing * std::sin(static_cast<double>(i) / period) +
                         0.01 * static_cast<double>(i % 7));
        out.push_back(DayRecord(1000.0 + static_cast<double>(i), close, close * 1.01, close * 0.99,
                                static_cast<std::int32_t>(1000 + (i * 37) % 900)));
    }
    return out;
}

ChartView changedView() {
    ChartView v;
    v.changed = true;
    return v;
}

class ChartViewTest : public testing::Test {
  protected:
    void SetUp() override {
        g.setGraphicsMode();
        g.setDrawingPage(1);
    }
    int at(int x, int y) const { return g.page(1).get(x, y); }
    gfx::ChartDisplay g;
};

// --- detail ---------------------------------------------------------------------------------

TEST_F(ChartViewTest, DetailDrawsEveryCloseOfTheRange) {
    for (std::size_t n : {300u, 2520u, 32000u}) {
        for (AxisMode mode : {AxisMode::Zero, AxisMode::Fit}) {
            SCOPED_TRACE(std::to_string(n) + (mode == AxisMode::Zero ? " zero" : " fit"));
            const std::vector<PriceRecord> records = wave(n, 100, 40, 97);
            const SeriesChart chart =
                PrepareSeriesChart(ChartKind::Line, records, {}, kTitle, true);
            ChartView view = changedView();
            view.detail = true;
            view.axis = mode;
            view.window = WindowForDates(chart, -1e9, 1e9);
            g.clearDevice();
            DrawSeriesView(g, chart, view);
            double lowest = records[0].Close, highest = records[0].Close;
            for (const PriceRecord& r : records) {
                lowest = std::min(lowest, r.Close);
                highest = std::max(highest, r.Close);
            }
            const PriceAxis axis = MakePriceAxis(mode, lowest, highest);
            int missed = 0;
            for (std::size_t i = 0; i < n; ++i) {
                const int x = static_cast<int>(SeriesX(i, n, true, {}));
                missed += at(x, axis.row(records[i].Close, 250, 200)) != 11;
            }
            EXPECT_EQ(missed, 0);
            // Nothing of the line strays left of the axis or right of the screen.
            EXPECT_GE(SeriesX(0, n, true, {}), 54);
            EXPECT_LE(SeriesX(n - 1, n, true, {}), 634);
        }
    }
}

TEST_F(ChartViewTest, DetailColumnsKeepEveryRecord) {
    const std::vector<PriceRecord> records = wave(32000, 50, 10, 13);
    const std::vector<PixelColumn> columns = DetailColumns(records, 54, 581);
    ASSERT_EQ(columns.size(), 581u);
    std::size_t next = 0;
    for (const PixelColumn& c : columns) {
        EXPECT_EQ(c.first, next);
        for (std::size_t i = c.first; i <= c.last; ++i) {
            EXPECT_LE(records[i].Close, c.highestClose);
            EXPECT_GE(records[i].Close, c.lowestClose);
        }
        next = c.last + 1;
    }
    EXPECT_EQ(next, records.size());
    EXPECT_EQ(columns.front().x, 54);
    EXPECT_EQ(columns.back().x, 634);
}

// --- axis -----------------------------------------------------------------------------------

TEST(PriceAxisTest, FittedAndLogarithmicScalesEncloseThePrices) {
    struct Case {
        double lowest, highest;
    };
    for (const Case c :
         {Case{16000, 19500}, Case{0.01, 0.02}, Case{9.5, 10.5}, Case{42, 42}, Case{1, 99999}}) {
        SCOPED_TRACE(std::to_string(c.lowest) + ".." + std::to_string(c.highest));
        const PriceAxis fit = MakePriceAxis(AxisMode::Fit, c.lowest, c.highest);
        EXPECT_LE(fit.low, c.lowest);
        EXPECT_GE(fit.high, c.highest);
        EXPECT_LE((fit.high - fit.low) / fit.step, 25.0001);
        // Round values: whole steps from a multiple of the step.
        EXPECT_NEAR(std::remainder(fit.low, fit.step), 0, fit.step * 1e-9);
        const PriceAxis log = MakePriceAxis(AxisMode::Log, c.lowest, c.highest);
        EXPECT_GT(log.low, 0);
        EXPECT_LE(log.low, c.lowest);
        EXPECT_GE(log.high, c.highest);
    }
    // 16,000 to 19,500 fills the scale instead of a flat line along its top.
    const PriceAxis fit = MakePriceAxis(AxisMode::Fit, 16000, 19500);
    EXPECT_EQ(fit.low, 16000);
    EXPECT_EQ(fit.high, 19600);
    EXPECT_EQ(fit.row(16000, 250, 200), 250);
    EXPECT_EQ(fit.row(19600, 250, 200), 50);
    // Equal percentages are equal steps on the logarithmic scale.
    const PriceAxis log = MakePriceAxis(AxisMode::Log, 10, 1000);
    EXPECT_EQ(log.row(10, 300, 250) - log.row(100, 300, 250),
              log.row(100, 300, 250) - log.row(1000, 300, 250));
    // The scale from 0 is the charts' own.
    EXPECT_EQ(MakePriceAxis(AxisMode::Zero, 3, 12.99).high, 13);
    EXPECT_EQ(MakePriceAxis(AxisMode::Zero, 3, 12.99).row(12.99, 250, 200), 50);
}

// Where any label pixel (colour 15) lies in the columns left of the axis.
struct LabelInk {
    int leftmost = 1000, rightmost = -1;
};
LabelInk labelInk(const gfx::Page& page) {
    LabelInk ink;
    for (int y = 36; y < 302; ++y)
        for (int x = 0; x < 50; ++x)
            if (page.get(x, y) == 15) {
                ink.leftmost = std::min(ink.leftmost, x);
                ink.rightmost = std::max(ink.rightmost, x);
            }
    return ink;
}

TEST_F(ChartViewTest, PriceLabelsOfAnyLengthKeepClearOfTheCaptionAndTheTicks) {
    // "Stock Prices" stands in the columns 10 to 17, the y ticks from column 48.
    for (int country : {61, 27}) {
        for (double top : {0.01, 0.5, 9.99, 123.45, 1999.0, 19500.0, 99999.0}) {
            for (AxisMode mode : {AxisMode::Zero, AxisMode::Fit, AxisMode::Log}) {
                SCOPED_TRACE(std::to_string(top) + " country " + std::to_string(country) +
                             " mode " + std::to_string(static_cast<int>(mode)));
                std::vector<PriceRecord> records = wave(60, top * 0.8, top * 0.15, 5);
                records.back().Close = top;
                const ChartTitle title{kTitle.name, country};
                g.clearDevice();
                if (mode == AxisMode::Zero) {
                    DrawChartFrame(g, FrameLabels::Shown, title.name);
                    DrawPriceLabels(g, AxisTopFor(top), PriceLabelLayout::BarChart, country);
                } else {
                    ChartView view = changedView();
                    view.axis = mode;
                    const SeriesChart chart =
                        PrepareSeriesChart(ChartKind::Bar, records, {}, title, true);
                    view.window = WindowForDates(chart, -1e9, 1e9);
                    DrawSeriesView(g, chart, view);
                }
                const LabelInk ink = labelInk(g.page(1));
                EXPECT_GE(ink.leftmost, LabelLeftLimit);
                EXPECT_LE(ink.rightmost, LabelRightLimit);
            }
        }
    }
}

TEST_F(ChartViewTest, ShortLabelsStayAsTheChartsAlwaysWroteThem) {
    g.setTextStyle(gfx::FontId::Small, gfx::TextDirection::Horizontal, 2);
    for (const char* text : {"    0.00", "   12.50", "  123.45", "       0", "      13"}) {
        const FittedLabel label = FitLabel(g, text, 0);
        EXPECT_EQ(label.text, text);
        EXPECT_EQ(label.x, LabelX);
    }
    EXPECT_EQ(FitLabel(g, "19600.00", 19600).text, "19600");
    EXPECT_EQ(FitLabel(g, "19643.25", 19643.25).text, "19643.3");  // halfway: away from zero
    EXPECT_EQ(FitLabel(g, "1234567.0", 1234567).text, "1234.6k");
    EXPECT_EQ(FitLabel(g, "   19600", 19600).text, "   19600");  // whole numbers (country 27)
}

// --- pan and zoom ---------------------------------------------------------------------------

TEST(ChartKeysTest, PanAndZoomStayWithinTheFile) {
    using ui::KeyCode;
    struct Case {
        ChartWindow before;
        KeyCode key;
        ChartWindow after;
    };
    const std::size_t total = 100;
    const Case cases[] = {
        {{0, 100}, '+', {25, 50}},
        {{25, 50}, '+', {38, 25}},
        {{0, 0}, ui::key::Left, {0, 100}},  // the whole file cannot move
        {{10, 20}, ui::key::Left, {0, 20}},
        {{0, 20}, ui::key::Left, {0, 20}},
        {{70, 20}, ui::key::Right, {80, 20}},
        {{80, 20}, ui::key::Right, {80, 20}},
        {{40, 20}, ui::key::Home, {0, 20}},
        {{40, 20}, ui::key::End, {80, 20}},
        {{40, 20}, '-', {30, 40}},
        {{70, 20}, '-', {60, 40}},
        {{90, 10}, '-', {80, 20}},
        {{0, 60}, '-', {0, 100}},
        {{50, 1}, '+', {50, 1}},  // a range of one record stays one
        {{50, 1}, ui::key::Right, {51, 1}},
        {{99, 1}, ui::key::Right, {99, 1}},
        {{0, 1}, ui::key::Left, {0, 1}},
        {{50, 1}, '-', {49, 2}},
    };
    for (const Case& c : cases) {
        ChartView view;
        view.window = c.before;
        EXPECT_EQ(ApplyChartKey(view, c.key, total, ChartKind::Line), ChartKeyAction::Redraw);
        EXPECT_EQ(view.window, c.after)
            << c.before.first << "+" << c.before.count << " key " << c.key;
        EXPECT_TRUE(view.changed);
        EXPECT_TRUE(view.hint);
    }
    // A file of one record.
    ChartView one;
    for (KeyCode k : {KeyCode{'+'}, KeyCode{'-'}, ui::key::Left, ui::key::End}) {
        ApplyChartKey(one, k, 1, ChartKind::Bar);
        EXPECT_EQ(one.window, (ChartWindow{0, 1}));
    }
}

TEST(ChartKeysTest, TheViewKeysCycleAndOtherKeysEndTheChart) {
    ChartView view;
    const auto press = [&view](ui::KeyCode k, ChartKind kind = ChartKind::Line) {
        return ApplyChartKey(view, k, 10, kind);
    };
    EXPECT_EQ(press('a'), ChartKeyAction::Redraw);
    EXPECT_EQ(view.axis, AxisMode::Fit);
    press('A');
    EXPECT_EQ(view.axis, AxisMode::Log);
    press('a');
    EXPECT_EQ(view.axis, AxisMode::Zero);
    for (int expected : {1, 2, 0}) {
        press('m');
        EXPECT_EQ(view.averages, expected);
    }
    press('d');
    press('t');
    press('r');
    EXPECT_TRUE(view.detail && view.trend && view.relativeStrength);
    press('R');
    EXPECT_FALSE(view.relativeStrength);
    EXPECT_EQ(press('b', ChartKind::PointFigure), ChartKeyAction::OpenBoxDialog);

    ChartView fresh;
    EXPECT_EQ(ApplyChartKey(fresh, ui::key::F1, 10, ChartKind::Line), ChartKeyAction::Redraw);
    EXPECT_TRUE(fresh.hint);
    for (ui::KeyCode k : {ui::key::Esc, ui::key::Enter, ui::KeyCode{'q'}, ui::key::F2, ui::key::Up,
                          ui::key::AltX}) {
        ChartView v;
        EXPECT_EQ(ApplyChartKey(v, k, 10, ChartKind::Line), ChartKeyAction::NotAChartKey) << k;
        EXPECT_FALSE(v.changed);
    }
    // The point and figure chart has no detail, averages, trend lines or zoom; the others no B.
    for (ui::KeyCode k : {ui::KeyCode{'d'}, ui::KeyCode{'m'}, ui::KeyCode{'t'}, ui::KeyCode{'+'}}) {
        ChartView v;
        EXPECT_EQ(ApplyChartKey(v, k, 10, ChartKind::PointFigure), ChartKeyAction::NotAChartKey);
    }
    ChartView v;
    EXPECT_EQ(ApplyChartKey(v, 'b', 10, ChartKind::Bar), ChartKeyAction::NotAChartKey);
}

TEST_F(ChartViewTest, AWindowOfOneRecordIsOnePoint) {
    const std::vector<PriceRecord> records = wave(50, 20, 3, 4);
    for (ChartKind kind : {ChartKind::Line, ChartKind::Bar}) {
        for (bool detail : {false, true}) {
            const SeriesChart chart = PrepareSeriesChart(kind, records, {}, kTitle, true);
            ChartView view = changedView();
            view.detail = detail;
            view.axis = AxisMode::Fit;
            view.window = {49, 1};
            g.clearDevice();
            DrawSeriesView(g, chart, view);
            // The one close at the plot's first column (a white dot on the line chart, as the
            // chart of one record has; a bar and its tick on the bar chart), nothing else.
            const PriceAxis axis = MakePriceAxis(
                AxisMode::Fit, kind == ChartKind::Line ? records[49].Close : records[49].Low,
                kind == ChartKind::Line ? records[49].Close : records[49].High);
            const int row = axis.row(records[49].Close, kind == ChartKind::Line ? 250 : 300,
                                     kind == ChartKind::Line ? 200 : 250);
            EXPECT_NE(at(54, row), 0) << detail;
            int plotted = 0;
            for (int y = 40; y < 300; ++y)
                for (int x = 60; x < 640; ++x) plotted += at(x, y) == 11;
            EXPECT_EQ(plotted, 0) << detail;
        }
    }
}

// --- moving averages ------------------------------------------------------------------------

TEST(MovingAverageTest, MatchesAveragesWorkedByHand) {
    const std::vector<double> closes{10, 12, 11, 15, 14, 9, 13};
    const std::vector<double> three = MovingAverage(closes, 3);
    const double byHand[] = {kNaN, kNaN, 11, 38.0 / 3, 40.0 / 3, 38.0 / 3, 12};
    for (std::size_t i = 0; i < closes.size(); ++i) {
        if (std::isnan(byHand[i]))
            EXPECT_TRUE(std::isnan(three[i])) << i;
        else
            EXPECT_NEAR(three[i], byHand[i], 1e-12) << i;
    }
    // Over every record, not over the 30 charted: closes 1, 2, ..., 260.
    std::vector<PriceRecord> records;
    for (int i = 1; i <= 260; ++i) records.push_back(DayRecord(1000 + i, i));
    const SeriesChart chart = PrepareSeriesChart(ChartKind::Line, records, {}, kTitle, false);
    EXPECT_TRUE(std::isnan(chart.average50[48]));
    EXPECT_DOUBLE_EQ(chart.average50[49], 25.5);    // (1 + ... + 50) / 50
    EXPECT_DOUBLE_EQ(chart.average50[259], 235.5);  // (211 + ... + 260) / 50
    EXPECT_TRUE(std::isnan(chart.average200[198]));
    EXPECT_DOUBLE_EQ(chart.average200[199], 100.5);  // (1 + ... + 200) / 200
    EXPECT_DOUBLE_EQ(chart.average200[259], 160.5);
    // Volumes of 0 and below count as 0.
    std::vector<PriceRecord> v = records;
    for (std::size_t i = 0; i < v.size(); ++i) v[i].Volume = i % 2 ? 100 : -100;
    EXPECT_DOUBLE_EQ(MovingAverage(Volumes(v), 50)[99], 50);
}

TEST_F(ChartViewTest, AveragesAreDrawnInTheirColoursOverTheWindow) {
    const std::vector<PriceRecord> records = wave(600, 50, 10, 30);
    const SeriesChart chart = PrepareSeriesChart(ChartKind::Line, records, {}, kTitle, false);
    for (bool detail : {false, true}) {
        ChartView view = changedView();
        view.detail = detail;
        view.averages = 2;
        view.window = {300, 300};
        g.clearDevice();
        DrawSeriesView(g, chart, view);
        // The averages begin at the window's first record: the 200 records before it count.
        int fifty = 0, twoHundred = 0;
        for (int x = 54; x <= 60; ++x)
            for (int y = 40; y <= 250; ++y) {
                fifty += at(x, y) == Average50Colour;
                twoHundred += at(x, y) == Average200Colour;
            }
        EXPECT_GT(fifty, 0) << detail;
        EXPECT_GT(twoHundred, 0) << detail;
    }
}

// --- trend lines ----------------------------------------------------------------------------

TEST(TrendLinesTest, TheTurningPointsAreTheAnalysisOwn) {
    struct Stock {
        const char* name;
        std::vector<PriceRecord> records;
    };
    std::vector<PriceRecord> flat;
    for (int i = 0; i < 60; ++i) flat.push_back(DayRecord(2000 + i, 5));
    std::vector<PriceRecord> walk;
    double c = 20;
    for (int i = 0; i < 500; ++i) {
        c *= 1 + 0.02 * std::sin(i * 1.7) * std::cos(i / 11.0);
        walk.push_back(DayRecord(3000 + i, roundToReal6(c), 0, 0, 500 + (i * 13) % 400));
    }
    const Stock stocks[] = {
        {"wave of 40 days", wave(400, 30, 5, 6.4)},
        {"wave of 200 days", wave(2520, 17000, 1500, 32)},
        {"random walk", walk},
        {"flat", flat},
        {"29 prices", wave(29, 10, 2, 2)},
        {"20 prices", wave(20, 10, 2, 2)},
        {"rising only",
         [] {
             std::vector<PriceRecord> r;
             for (int i = 0; i < 100; ++i) r.push_back(DayRecord(1000 + i, 10 + i));
             return r;
         }()},
    };
    for (const Stock& s : stocks) {
        SCOPED_TRACE(s.name);
        const SeriesChart chart = PrepareSeriesChart(ChartKind::Line, s.records, {}, kTitle, false);
        const std::optional<TurningPoints> analysis = findTurningPoints(s.records);
        EXPECT_EQ(chart.turns, analysis);
        // The advice word agrees with the report, which reads the file's bytes.
        const std::string bytes = test::encodeRecords(s.records);
        const AdviceCode report = adviceForFileBytes(std::span<const std::uint8_t>(
            reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
        EXPECT_EQ(chart.advice, report);
        if (s.records.size() < 30) {
            EXPECT_FALSE(chart.turns);
            EXPECT_NE(chart.trendText.find("fewer than 30 prices"), std::string::npos);
        }
        if (!chart.turns) {
            EXPECT_NE(chart.trendText.find("No trend lines"), std::string::npos);
        }
    }
}

TEST_F(ChartViewTest, TrendLinesMarkTheTurningPointsAndRunToTheLastDate) {
    const std::vector<PriceRecord> records = wave(400, 30, 5, 6.4);
    const SeriesChart chart = PrepareSeriesChart(ChartKind::Line, records, {}, kTitle, true);
    ASSERT_TRUE(chart.turns);
    ChartView view = changedView();
    view.detail = true;
    view.trend = true;
    view.axis = AxisMode::Fit;
    view.window = {300, 100};
    DrawSeriesView(g, chart, view);
    const std::size_t n = 100;
    // A white cross on each of the four points.
    double lowest = 1e9, highest = 0;
    for (std::size_t i = 300; i < 400; ++i) {
        lowest = std::min(lowest, records[i].Close);
        highest = std::max(highest, records[i].Close);
    }
    const PriceAxis axis = MakePriceAxis(AxisMode::Fit, lowest, highest);
    for (std::int64_t p : {chart.turns->P1, chart.turns->P2, chart.turns->T1, chart.turns->T2}) {
        ASSERT_GE(p, 300);
        const int x = static_cast<int>(SeriesX(static_cast<std::size_t>(p) - 300, n, true, {}));
        const int y = axis.row(records[static_cast<std::size_t>(p)].Close, 250, 200);
        EXPECT_EQ(at(x - 3, y), 15) << p;
        EXPECT_EQ(at(x, y + 3), 15) << p;
    }
    // Both lines reach the last record's column (where the resistance runs above the prices
    // or the support below them, it is cut at the price area).
    int reached = 0;
    for (int x = 628; x <= 634; ++x)
        for (int y = 40; y <= 250; ++y)
            reached += at(x, y) == ResistanceColour || at(x, y) == SupportColour;
    EXPECT_GT(reached, 0);
}

// --- relative strength ----------------------------------------------------------------------

TEST(RelativeStrengthTest, SkipsDatesWithoutAnIndexValue) {
    const std::vector<PriceRecord> stock{DayRecord(1, 10), DayRecord(2, 12), DayRecord(3, 9),
                                         DayRecord(4, 8)};
    const std::vector<PriceRecord> index{DayRecord(1, 100), DayRecord(3, 90), DayRecord(4, 0)};
    const std::vector<double> rs = RelativeStrength(stock, index);
    ASSERT_EQ(rs.size(), 4u);
    EXPECT_DOUBLE_EQ(rs[0], 0.1);
    EXPECT_TRUE(std::isnan(rs[1]));  // no index value that day
    EXPECT_DOUBLE_EQ(rs[2], 0.1);
    EXPECT_TRUE(std::isnan(rs[3]));  // an index value of 0
    for (double v : RelativeStrength(stock, {})) EXPECT_TRUE(std::isnan(v));
}

TEST_F(ChartViewTest, RelativeStrengthDrawsItsLineAndRightScale) {
    const std::vector<PriceRecord> records = wave(300, 50, 10, 20);
    std::vector<PriceRecord> index;
    for (std::size_t i = 0; i < records.size(); i += 1 + i % 3)
        index.push_back(DayRecord(records[i].DateSerial, 1000 + static_cast<double>(i)));
    ChartView view = changedView();
    view.relativeStrength = true;
    view.detail = true;
    const auto strengthInk = [&](const SeriesChart& chart) {
        g.clearDevice();
        ChartView v = view;
        v.window = WindowForDates(chart, -1e9, 1e9);
        DrawSeriesView(g, chart, v);
        int n = 0;
        for (int y = 40; y <= 250; ++y)
            for (int x = 51; x < 640; ++x) n += at(x, y) == StrengthColour;
        return n;
    };
    EXPECT_GT(strengthInk(PrepareSeriesChart(ChartKind::Line, records, index, kTitle, false)), 300);
    // No index prices, or the index itself: no line (the legend says why).
    EXPECT_EQ(strengthInk(PrepareSeriesChart(ChartKind::Line, records, {}, kTitle, false)), 0);
    EXPECT_EQ(strengthInk(PrepareSeriesChart(ChartKind::Line, records, index, kTitle, true)), 0);
}

// An index whose dates all lie outside the stock's: no line, and the legend does not name one.
TEST_F(ChartViewTest, RelativeStrengthWithoutACommonDateSaysSo) {
    const std::vector<PriceRecord> records = wave(100, 50, 10, 20);
    const std::vector<PriceRecord> index{DayRecord(records.back().DateSerial + 10, 1000)};
    const SeriesChart chart = PrepareSeriesChart(ChartKind::Line, records, index, kTitle, false);
    ChartView view = changedView();
    view.relativeStrength = true;
    view.window = WindowForDates(chart, -1e9, 1e9);
    const auto legendRow = [&] {
        std::vector<bool> row;
        for (int y = LegendY - 2; y <= LegendY + 10; ++y)
            for (int x = 0; x < 640; ++x) row.push_back(at(x, y) == StrengthColour);
        return row;
    };
    DrawChartLegend(g, {{"Relative to the index (right scale)", StrengthColour}});
    const std::vector<bool> claimed = legendRow();
    g.clearDevice();
    DrawSeriesView(g, chart, view);
    EXPECT_NE(legendRow(), claimed);
    int ink = 0;
    for (int y = 40; y <= 250; ++y)
        for (int x = 51; x < 640; ++x) ink += at(x, y) == StrengthColour;
    EXPECT_EQ(ink, 0);
}

// --- point and figure options ---------------------------------------------------------------

std::vector<PriceRecord> highsAndLows(const std::vector<std::array<double, 3>>& days) {
    std::vector<PriceRecord> out;
    for (std::size_t i = 0; i < days.size(); ++i)
        out.push_back(
            DayRecord(1000.0 + static_cast<double>(i), days[i][0], days[i][1], days[i][2]));
    return out;
}

TEST(PointFigureOptionsTest, EachOptionAgainstAWorkedExample) {
    struct Case {
        const char* what;
        std::vector<PriceRecord> records;
        PFOptions options;
        std::vector<PFColumn> columns;
    };
    const Case cases[] = {
        // The default options give the chart's own columns.
        {"5% by close",
         test::Closes({10, 10.3, 10.2, 10.6, 9.9, 9.4, 9.0, 9.8, 10.4, 9.8}),
         {},
         {{10, 10.6}, {9.9, 9.4}, {10.4, 10.4}, {9.8, 9.8}}},
        // 10.6 is 0.6 up (a column); 9.9 is 0.7 down (a reversal); 9.4 is exactly 0.5: no.
        {"box of 0.50",
         test::Closes({10, 10.3, 10.6, 10.2, 9.9, 9.4, 10.0}),
         {BoxMode::Amount, 0.5, 1, false},
         {{10, 10.6}, {9.9, 9.9}}},
        // Down 2.5 from 13 is not three boxes of 1; down 3.5 is.
        {"box of 1, reversal 3",
         test::Closes({10, 11.5, 13, 11.5, 10.5, 9.5, 12}),
         {BoxMode::Amount, 1, 3, false},
         {{10, 13}, {9.5, 9.5}}},
        // 10 % of 111 is 11.1: down 22 is not two boxes, down 25 is.
        {"10%, reversal 2",
         test::Closes({100, 105, 111, 100, 89, 86}),
         {BoxMode::Percent, 10, 2, false},
         {{100, 111}, {86, 86}}},
        // By high and low: the high 11.2 opens a rising column, the low 9.9 turns it, the low
        // 8.7 extends the falling one. By close the same days move too little.
        {"box of 1 by high and low",
         highsAndLows({{10, 10, 10}, {10.5, 11.2, 10.1}, {10.8, 11.0, 9.9}, {9.0, 9.5, 8.7}}),
         {BoxMode::Amount, 1, 1, true},
         {{10, 11.2}, {9.9, 8.7}}},
        {"box of 1 by close",
         highsAndLows({{10, 10, 10}, {10.5, 11.2, 10.1}, {10.8, 11.0, 9.9}, {9.0, 9.5, 8.7}}),
         {BoxMode::Amount, 1, 1, false},
         {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BuildPFColumns(c.records, c.options, 0, 0), c.columns) << c.what;
    }
    const std::vector<PriceRecord> spec =
        test::Closes({10, 10.3, 10.2, 10.6, 9.9, 9.4, 9.0, 9.8, 10.4, 9.8});
    EXPECT_EQ(BuildPFColumns(spec), BuildPFColumns(spec, PFOptions{}, 0, MaxPFColumns));
}

TEST(PointFigureOptionsTest, AverageTrueRangeSizesTheBox) {
    // True ranges: day 2 max(1.5, 1, 0.5) = 1.5; day 3 max(0.5, 1.5, 1) = 1.5; day 4
    // max(2, 1.5, 0.5) = 2 (highs and lows around the close before).
    const std::vector<PriceRecord> records =
        highsAndLows({{10, 10, 10}, {10.5, 11, 9.5}, {11.8, 12, 11.5}, {10.5, 11.8, 9.8}});
    EXPECT_DOUBLE_EQ(AverageTrueRange(records), (1.5 + 1.5 + 2) / 3);
    EXPECT_DOUBLE_EQ(AverageTrueRange(records, 2), (1.5 + 2) / 2);
    EXPECT_EQ(AverageTrueRange(test::Closes({5})), 0);
    // The ATR box of 5/3 by close: 11.8 is 1.8 above 10 (a column); 10.5 is 1.3 below: nothing.
    EXPECT_EQ(
        BuildPFColumns(records, PFOptions{BoxMode::Atr, 0, 1, false}, AverageTrueRange(records), 0),
        (std::vector<PFColumn>{{10, 11.8}}));
}

TEST(PointFigureOptionsTest, WrittenForms) {
    struct Case {
        const char* text;
        std::optional<BoxMode> mode;
        double value;
    };
    for (const Case& c :
         {Case{"5%", BoxMode::Percent, 5}, Case{"2.5", BoxMode::Amount, 2.5},
          Case{" ATR ", BoxMode::Atr, 0}, Case{"0.5 %", BoxMode::Percent, 0.5}, Case{"0", {}, 0},
          Case{"-1", {}, 0}, Case{"100%", {}, 0}, Case{"abc", {}, 0}, Case{"", {}, 0},
          Case{"5%%", {}, 0}, Case{"nan", {}, 0}, Case{"inf", {}, 0}}) {
        const std::optional<PFOptions> o = ParsePFBox(c.text);
        ASSERT_EQ(o.has_value(), c.mode.has_value()) << c.text;
        if (!o) continue;
        EXPECT_EQ(o->box, *c.mode) << c.text;
        EXPECT_EQ(o->boxValue, c.value) << c.text;
        EXPECT_EQ(ParsePFBox(PFBoxText(*o)), o) << c.text;
    }
    EXPECT_EQ(ParseReversal("3"), 3);
    for (const char* bad : {"0", "10", "", "x", "-1"}) EXPECT_FALSE(ParseReversal(bad)) << bad;
    EXPECT_EQ(PFOptionsText(PFOptions{}, 0), "Box 5%, reversal 1, by close");
    EXPECT_EQ(PFOptionsText(PFOptions{BoxMode::Atr, 0, 3, true}, 1.25),
              "Box 1.25 (ATR 14), reversal 3, by high and low");
}

// --- damaged files --------------------------------------------------------------------------

TEST(SoundRecordsTest, LeavesOutWhatCannotBeChartedAndSaysSo) {
    const std::vector<PriceRecord> file{
        DayRecord(10, 5),  DayRecord(11, 0),   DayRecord(12, kNaN), DayRecord(9, 6),
        DayRecord(13, -2), DayRecord(13.5, 7), DayRecord(13.5, 8),  DayRecord(14, 9, kNaN, kNaN)};
    const SoundSeries s = SoundRecords(file);
    ASSERT_EQ(s.records.size(), 3u);
    EXPECT_EQ(s.fileIndex, (std::vector<std::size_t>{0, 5, 7}));
    EXPECT_EQ(s.badCloses, 3u);
    EXPECT_EQ(s.outOfOrder, 2u);
    EXPECT_EQ(s.records[2].High, 9);  // a high that is not a number takes the close
    EXPECT_EQ(LeftOutText(s),
              "left out: 2 records out of date order, 3 closes of 0 or less or not a number");
    EXPECT_EQ(LeftOutText(SoundRecords(test::Closes({1, 2}))), "");
}

TEST(DamagedFilesTest, EveryViewDrawsWhatIsSound) {
    std::vector<PriceRecord> file = wave(400, 20, 5, 9);
    file[50].Close = 0;
    file[60].Close = kNaN;
    file[70].Close = -3;
    file[80].High = std::numeric_limits<double>::infinity();
    file[90].DateSerial = 10;  // out of date order
    std::swap(file[100], file[101]);
    file[110].Volume = -5000;
    const StockEntry stock = StockEntry::padded("Damaged Data Ltd", "DDL");
    for (ChartKind kind : {ChartKind::Line, ChartKind::Bar, ChartKind::PointFigure}) {
        for (AxisMode mode : {AxisMode::Zero, AxisMode::Fit, AxisMode::Log}) {
            ChartView view = changedView();
            view.axis = mode;
            view.detail = kind != ChartKind::PointFigure;
            view.averages = kind != ChartKind::PointFigure ? 2 : 0;
            view.trend = kind != ChartKind::PointFigure;
            view.relativeStrength = kind != ChartKind::PointFigure;
            view.hint = true;
            std::optional<gfx::IndexedImage> image =
                DrawChartInView(kind, file, {}, stock, 61, view);
            ASSERT_TRUE(image);
            // The note of what was left out, in light red right of "Dates".
            int note = 0;
            for (int y = 341; y < 350; ++y)
                for (int x = 356; x < 640; ++x) note += image->at(x, y) == 12;
            EXPECT_GT(note, 20);
        }
    }
}

}  // namespace
}  // namespace vantrel
