// What a chart on the screen shows beyond its first drawing: the keys that change it (detail,
// axis, averages, trend lines, relative strength, pan and zoom, point and figure options) and
// the view they leave. The view a chart starts with draws the chart as it always looked.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace vantrel {

enum class ChartKind { Line, Bar, PointFigure };

enum class AxisMode { Zero, Fit, Log };

// The three ways a point and figure box is sized.
enum class BoxMode {
    Percent,  // a percentage of the last close counted
    Amount,   // a fixed amount of money
    Atr,      // the average true range of the last 14 days, as a fixed amount
};

struct PFOptions {
    BoxMode box = BoxMode::Percent;
    double boxValue = 5;   // the percentage or the amount
    int reversal = 1;      // boxes against the column that start a new one: 1 to 9
    bool highLow = false;  // by the day's high and low instead of the close
    bool operator==(const PFOptions&) const = default;
};

// The records (line and bar charts) or columns (point and figure) a chart shows: `count` of
// them from `first`. A count of 0 stands for all of them.
struct ChartWindow {
    std::size_t first = 0;
    std::size_t count = 0;
    bool operator==(const ChartWindow&) const = default;
};

// Where a view's chart stands on a page of `width` by `height` pixels. The chart screen is
// 640 by 350, the size every place below is given for; a larger page (a picture file) keeps the
// lettering and the margins and gives the plot the room that is left.
struct ChartGeometry {
    int width = 640;
    int height = 350;

    int xAxisY() const { return height - 50; }   // 300: the x axis
    int plotLeft() const { return 54; }          // the first point
    int plotRight() const { return width - 6; }  // 634: the last point
    int plotWidth() const { return plotRight() - plotLeft() + 1; }
    int rightEdge() const { return width - 2; }     // 638: the x axis ends, lines are cut
    int lineBase() const { return xAxisY() - 50; }  // 250: the line chart's price 0 or lowest
    int dateTicks() const { return (plotRight() - plotLeft()) / 20 + 1; }  // 30
    int bottomBandY() const { return height - 9; }  // 341: the key hint and notes
    bool operator==(const ChartGeometry&) const = default;
};

struct ChartView {
    bool detail = false;
    AxisMode axis = AxisMode::Zero;
    int averages = 0;  // 0 none, 1 the 50-day average, 2 the 50- and 200-day averages
    bool trend = false;
    bool relativeStrength = false;
    bool hint = false;  // the key hint under the chart
    PFOptions pf;
    ChartWindow window;
    ChartGeometry geometry;
    // Set once a key of the chart changed the view: from then on the chart is drawn by the
    // view's own drawing (fitted labels, legend, hint), never before.
    bool changed = false;
};

// What a key did to the view.
enum class ChartKeyAction {
    NotAChartKey,   // ends the chart, the key is left for the desktop
    Redraw,         // the view changed: draw it again
    OpenBoxDialog,  // B: the point and figure options
};

// Applies one key (a toolkit key code) to the view. `total` is the number of records (or
// columns) the window moves over; the window always stays within them and holds at least one.
ChartKeyAction ApplyChartKey(ChartView& view, std::uint16_t key, std::size_t total, ChartKind kind);

// The window as it is drawn: a count of 0 means all, and nothing reaches past `total`.
ChartWindow ClampWindow(ChartWindow window, std::size_t total);

// Point and figure options from their written forms: "5%" (a percentage), "2.5" (an amount)
// or "atr" for the box; 1 to 9 for the reversal. Nothing when the text is not one of them.
std::optional<PFOptions> ParsePFBox(const std::string& text, PFOptions options = {});
std::optional<int> ParseReversal(const std::string& text);
// "5%", "2.5" or "atr": the form ParsePFBox reads.
std::string PFBoxText(const PFOptions& options);

}  // namespace vantrel
