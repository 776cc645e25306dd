// The chart commands: the stock, the dates, the price file, then the drawing in view.
#include "charts/chart_commands.h"

#include <optional>
#include <vector>

#include "charts/bar_chart.h"
#include "charts/chart_points.h"
#include "charts/chart_screen.h"
#include "charts/chart_viewer.h"
#include "charts/line_chart.h"
#include "charts/pf_options_dialog.h"
#include "charts/point_figure_chart.h"
#include "charts/price_scale.h"
#include "db/database.h"
#include "db/dates.h"
#include "db/io_error.h"
#include "db/price_order.h"
#include "db/program_state.h"
#include "db/record_io.h"
#include "dialogs/date_range_dialog.h"
#include "dialogs/message_box.h"
#include "dialogs/stock_picker.h"
#include "dialogs/wait_box.h"
#include "platform/io_result.h"
#include "platform/memory.h"

namespace vantrel {

namespace {

enum class SeriesKind { Line, Bar };

// The stock chosen from the list with the market index first: true with CurrentStock read.
// `marketIndex` tells whether the first line (record 0) was chosen.
bool chooseStock(Session& session, const char* prompt, const char* title, bool& marketIndex) {
    std::optional<PickedStock> picked =
        pickStock(session, MarketIndexChoice::Offered, prompt, title, "");
    if (!picked) return false;
    session.State.CurrentStock = picked->Entry;
    marketIndex = picked->Record == 0;
    return true;
}

// The day number of a date text; `fallback` when the text is not a date.
double boundOf(DateOrder order, std::string& text, double fallback) {
    std::uint16_t y = 0, m = 0, d = 0;
    if (!ParseDate(order, text, y, m, d)) return fallback;
    return MakeDateSerial(y, m, d);
}

struct Bounds {
    double from = 0, to = 0;
};

// Asks for the dates over the "Calculating" box; nothing when cancelled. A text that is not a
// date takes the default bound of its side.
std::optional<Bounds> askDates(ui::Application* app, DateOrder order,
                               const platform::CalendarDate& today) {
    OpenWaitBox(app, CalculatingText, "Calculating");
    const DateRange defaults = defaultDateRange(order, today);
    std::optional<DateRange> range = DateRangeDialog(app, defaults, order);
    std::optional<Bounds> bounds;
    if (range) {
        DateRange fallback = defaults;
        Bounds b;
        b.from = boundOf(order, range->FromText, boundOf(order, fallback.FromText, 0));
        b.to = boundOf(order, range->ToText, boundOf(order, fallback.ToText, 0));
        bounds = b;
    }
    CloseWaitBox(app);
    return bounds;
}

// Opens the chosen stock's price file; shows "There are no prices on file!" when it cannot.
bool openPriceFile(Session& session) {
    BindPriceFile(session.State);
    if (session.State.PriceFile.open()) return true;
    ShowMessage(session.App, NoPricesText, "Error");
    return false;
}

// Enters the chart screen with the waiting page up; reports when it cannot.
bool enterChartScreen(Session& session) {
    ChartScreen& screen = ChartScreenOf(session);
    if (!screen.start(session.State)) {
        ShowMessage(session.App, ChartingAbortedText, "Graphics Error");
        return false;
    }
    screen.showAssessingPage();
    return true;
}

// Every whole record of the open price file, from its start. On a read error the screen goes
// back to text before the error is reported.
std::optional<std::vector<PriceRecord>> readPriceHistory(Session& session) {
    std::vector<PriceRecord> records;
    platform::IoResult step = session.State.PriceFile.seek(0);
    const std::int64_t count = step ? session.State.PriceFile.size() : 0;
    records.reserve(static_cast<std::size_t>(count));
    PriceRecord r;
    for (std::int64_t i = 0; step && i < count; ++i) {
        step = session.State.PriceFile.read(r);
        if (step) records.push_back(r);
    }
    if (!step) {
        ChartScreenOf(session).leave();
        CheckIO(session.State, step);
        return std::nullopt;
    }
    PutInDateOrder(records);  // as every reader sees a file another program is sorting
    return records;
}

// Back to text first, then "Not enough memory to perform operation" when the blocks a chart
// needs cannot be had.
bool memoryFor(ui::Application* app, ChartScreen& screen, std::size_t block,
               std::size_t second = 0) {
    const std::size_t largest = platform::largestFreeBlock();
    if (largest >= block && largest >= second) return true;
    screen.leave();
    ShowMessage(app, "Not enough memory to perform operation", "Out of Memory");
    return false;
}

// The market index's values, for relative strength; none when it has no price file.
std::vector<PriceRecord> marketIndexRecords(const std::string& dataPath) {
    PriceRecordsRead read = readPriceRecords(PriceFileNameIn(dataPath, MarketIndexTicker));
    return read.code == 0 ? std::move(read.records) : std::vector<PriceRecord>{};
}

// The finished chart follows its keys (each redrawing it as one frame) until another key ends
// it; that key is left for the desktop, as after any chart.
void followChartKeys(Session& session, ChartViewer& viewer) {
    ChartScreen& screen = ChartScreenOf(session);
    for (;;) {
        std::optional<std::uint16_t> key =
            screen.takeKey([&viewer](std::uint16_t k) { return viewer.takesKey(k); });
        if (!key) break;
        if (viewer.applyKey(*key) == ChartKeyAction::OpenBoxDialog) {
            // The dialog needs the text screen; the chart comes back with the new options.
            screen.leave();
            std::optional<PFOptions> options = PFOptionsDialog(session.App, viewer.view().pf);
            if (!screen.start(session.State)) return;
            if (options) viewer.setPFOptions(*options);
        }
        screen.showRedrawn([&viewer](gfx::ChartDisplay& g) { viewer.draw(g); });
    }
    screen.leave();
}

void chartSeries(Session& session, SeriesKind kind) {
    const bool line = kind == SeriesKind::Line;
    bool marketIndex = false;
    if (!chooseStock(session, line ? "Line chart for which stock?" : "Bar chart for which stock?",
                     line ? "Line Chart" : "Bar Chart", marketIndex))
        return;
    std::optional<Bounds> bounds = askDates(
        session.App, DateOrderOf(session.State.Settings.DateFormat), session.Clock.today());
    if (!bounds || !openPriceFile(session) || !enterChartScreen(session)) return;
    std::optional<std::vector<PriceRecord>> records = readPriceHistory(session);
    if (!records) return;
    std::vector<PriceRecord> points = ChartPointsInRange(*records, bounds->from, bounds->to);
    ChartScreen& screen = ChartScreenOf(session);
    if (points.size() < 2) {
        screen.leave();
        ShowMessage(session.App, TooFewPricesText, "Information");
        return;
    }
    if (!memoryFor(session.App, screen, MaxChartPoints * PriceRecord::Size, 64000)) return;
    const ChartTitle title{session.State.CurrentStock.Name, session.State.Settings.Country};
    gfx::ChartDisplay& g = screen.graphics();
    const ChartPause pause = [&screen](int ms) { screen.delay(ms); };
    if (line) {
        DrawLineChart(g, points, title, !marketIndex, pause);
    } else {
        DrawBarChart(g, points, title, pause);
    }
    session.State.PriceFile.close();
    const std::vector<PriceRecord> index =
        marketIndex ? std::vector<PriceRecord>{} : marketIndexRecords(DataPath(session.State));
    ChartViewer viewer(line ? ChartKind::Line : ChartKind::Bar, *records, index, title, marketIndex,
                       bounds->from, bounds->to);
    followChartKeys(session, viewer);
}

void chartPointFigure(Session& session) {
    bool marketIndex = false;
    if (!chooseStock(session, "Point and Figure chart for which stock?", "Point and Figure Chart",
                     marketIndex))
        return;
    if (!openPriceFile(session)) return;
    ChartScreen& screen = ChartScreenOf(session);
    if (!screen.start(session.State)) {
        ShowMessage(session.App, ChartingAbortedText, "Graphics Error");
        return;
    }
    if (!memoryFor(session.App, screen, MaxPFColumns * 12)) return;
    screen.showAssessingPage();
    std::optional<std::vector<PriceRecord>> records = readPriceHistory(session);
    if (!records) return;
    const std::vector<PFColumn> columns = BuildPFColumns(*records);
    const ChartTitle title{session.State.CurrentStock.Name, session.State.Settings.Country};
    DrawPointFigureChart(screen.graphics(), columns, title,
                         [&screen](int ms) { screen.delay(ms); });
    ChartViewer viewer(ChartKind::PointFigure, *records, {}, title, marketIndex, 0, 0);
    followChartKeys(session, viewer);
    session.State.PriceFile.close();
}

}  // namespace

void LineChartCommand(Session& session) {
    chartSeries(session, SeriesKind::Line);
}

void BarChartCommand(Session& session) {
    chartSeries(session, SeriesKind::Bar);
}

void PointFigureChartCommand(Session& session) {
    chartPointFigure(session);
}

}  // namespace vantrel
