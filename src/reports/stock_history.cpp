// StockHistoryCommand.
#include "reports/stock_history.h"

#include <algorithm>

#include "db/database.h"
#include "db/dates.h"
#include "db/io_error.h"
#include "db/price_order.h"
#include "db/program_state.h"
#include "db/record_io.h"
#include "db/text_field.h"
#include "dialogs/date_range_dialog.h"
#include "dialogs/long_list.h"
#include "dialogs/message_box.h"
#include "dialogs/pick_list.h"
#include "dialogs/stock_picker.h"
#include "dialogs/wait_box.h"
#include "platform/io_result.h"
#include "reports/history_file.h"
#include "reports/history_lines.h"
#include "reports/output_choice_dialog.h"
#include "reports/print_job.h"

namespace vantrel {
namespace {

// Leads the user from a stock through a date range to an output, then produces the history there.
// The screen list reads the price file bit by bit and applies the date range; file and printer
// load the file whole and output every record, whatever the range. The chosen range and whether it
// was cancelled are kept in the shared program state. Each early return ends in
// StockHistoryCommand, which does the closing work.
constexpr const char* kTitle = "Stock History";
constexpr const char* kNoPrices = "There are no prices on file!";

// The screen list's lines, found block by block from the price file.
class HistoryLineSource : public LineSource {
  public:
    explicit HistoryLineSource(HistoryLines& lines) : lines_(lines) {}
    std::size_t known() const override { return lines_.known(); }
    bool complete() const override { return lines_.complete(); }
    void findTo(std::size_t count) override { lines_.scanTo(count); }
    std::string line(std::size_t index) override { return lines_.line(index); }

  private:
    // Not owned: the HistoryLines object must outlive this adapter, so showOnScreen declares it
    // first.
    HistoryLines& lines_;
};

void showOnScreen(Session& session, const StockEntry& stock, const HistoryRange& range,
                  PriceDigits digits) {
    const HistoryColumns columns = HistoryColumnsOf(stock);
    HistoryLines lines(PriceFileNameFor(session.State, stock.Ticker), range,
                       DateOrderOf(session.State.Settings.DateFormat), columns, digits);
    HistoryLineSource source(lines);
    lines.scanTo(1);
    // Every line of a price file has the same width. The list is made wide enough for its
    // header too, so that "Index Value" and an empty range's header can be read.
    const std::string header = historyScreenHeader(columns);
    const std::size_t lineWidth = lines.known() == 0 ? 0 : lines.line(0).size();
    const int width = static_cast<int>(std::max(lineWidth, trimTrailingBlanks(header).size()));
    ViewLongList(session.App, "", kTitle, header, source, width);
}

void writeToFile(Session& session, const StockEntry& stock, const std::vector<PriceRecord>& records,
                 PriceDigits digits) {
    const std::string name = historyFileName(stock);
    OpenWaitBox(session.App, "Now writing to file, please wait...", "Writing");
    const std::optional<platform::IoResult> written =
        writeHistoryFile(session.State, name, historyFileLines(stock, records, digits));
    CloseWaitBox(session.App);
    // The message names no code: a refused lock and a failed write read alike.
    if (!written || !*written) {
        ShowMessage(session.App, "A write error has occurred - history file not written correctly!",
                    "Disk Error");
        return;
    }
    ShowMessage(session.App,
                "History file \"" + name + "\" has been created in the current directory.",
                "Success");
}

void printOut(ui::Application* app, const StockEntry& stock,
              const std::vector<PriceRecord>& records, PriceDigits digits) {
    if (!AskYesNo(app, "Is the paper ready and the printer on-line?", "Question")) return;
    OpenWaitBox(app, "The history is now being printed, please wait...", "Printing");
    const platform::PrintOutcome outcome = printLines(printedHistory(stock, records, digits));
    CloseWaitBox(app);
    if (!outcome.ok()) ShowMessage(app, printProblemText(outcome), kPrintProblemTitle);
}

void runHistory(Session& session) {
    const std::optional<PickedStock> picked = pickStock(
        session, MarketIndexChoice::Offered, "Stock to view history for", kTitle, kNoPrices);
    if (!picked) return;
    const StockEntry stock = picked->Entry;
    const DateOrder order = DateOrderOf(session.State.Settings.DateFormat);
    const std::optional<DateRange> dates =
        DateRangeDialog(session.App, defaultDateRange(order, session.Clock.today()), order);
    if (!dates) return;
    const HistoryRange range = historyRangeOf(*dates, order, session.Clock.today());

    const std::string path = PriceFileNameFor(session.State, stock.Ticker);
    SortIfMarked(path);  // the screen list reads the file in its order
    {
        platform::RecordBlockReader file(path, PriceRecord::Size);
        if (file.code() != 0 || file.records() == 0) {
            ShowMessage(session.App, kNoPrices, "Error");
            return;
        }
    }
    const std::optional<OutputChoice> choice = OutputChoiceDialog(session.App);
    if (!choice) return;
    const PriceDigits digits = PriceDigitsFor(session.State.Settings.Country);
    if (*choice == OutputChoice::Screen) {
        showOnScreen(session, stock, range, digits);
        return;
    }
    const PriceRecordsRead read = readPriceRecords(path);
    if (read.code != 0 || read.records.empty()) {
        ShowMessage(session.App, kNoPrices, "Error");
        return;
    }
    if (*choice == OutputChoice::File)
        writeToFile(session, stock, read.records, digits);
    else
        printOut(session.App, stock, read.records, digits);
}

}  // namespace

HistoryRange historyRangeOf(const DateRange& range, DateOrder order,
                            const platform::CalendarDate& today) {
    HistoryRange out;
    std::uint16_t y = 0, m = 0, d = 0;
    if (ParsePastDateExact(order, today, range.FromText, y, m, d))
        out.RangeFrom = FormatDate(order, y, m, d);
    if (ParsePastDateExact(order, today, range.ToText, y, m, d))
        out.RangeTo = FormatDate(order, y, m, d);
    return out;
}

void StockHistoryCommand(Session& session) {
    runHistory(session);
}

}  // namespace vantrel
