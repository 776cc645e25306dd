// `vantrel history`: a stock's or the market index's prices for a span of dates, in the
// layout of the screen list or as the data lines of the history file.
#include "cli/commands.h"
#include "cli/database_access.h"
#include "cli/date_range_options.h"
#include "db/database.h"
#include "db/dates.h"
#include "db/program_state.h"
#include "platform/clock.h"
#include "reports/history_format.h"
#include "reports/price_records.h"

namespace vantrel::cli {
namespace {

int runHistory(const Invocation& inv, CommandIo& io) {
    DatabaseOpening opening = OpenDatabase();
    if (!opening.database) return io.failed(opening.error);
    const Database& db = *opening.database;
    TickerLookup stock = FindTicker(db, inv.operands[0], true);
    if (!stock.entry) return stock.usageError ? io.usage(stock.error) : io.failed(stock.error);
    DateSpanReading dates = ReadDateSpan(inv);
    if (!dates.span) return io.usage(dates.error);

    const std::string path = PriceFileNameIn(db.dataDir, stock.entry->Ticker);
    const PriceRecordsRead read = readPriceRecords(path);
    if (read.code != 0 && read.code != 2) {
        return io.failed(path + " cannot be read or is damaged (not whole records)");
    }
    if (read.records.empty()) {
        return io.failed("There are no prices on file! (" + TrimmedTicker(stock.entry->Ticker) +
                         " has none yet)");
    }
    // The screen list's own test, with the bounds in the ten-character form.
    HistoryRange range;
    const std::uint16_t format = State().Settings.DateFormat;
    if (dates.span->from) {
        const CommandDate& f = *dates.span->from;
        range.RangeFrom = FormatDate(f.year, f.month, f.day);
    }
    const platform::CalendarDate today = platform::today();
    const CommandDate to = dates.span->to.value_or(CommandDate{today.year, today.month, today.day});
    range.RangeTo = FormatDate(to.year, to.month, to.day);

    const bool index = isMarketIndex(*stock.entry);
    const bool whole = WholeNumberPrices(db.settings.Country);
    const bool csv = inv.flags.count("--csv") != 0;
    if (!csv) io.out << TrimmedTicker(historyScreenHeader(index)) << "\n";
    for (const PriceRecord& r : read.records) {
        if (!inHistoryRange(r.DateText, range, format)) continue;
        io.out << (csv ? historyFileLine(r, index, whole)
                       : TrimmedTicker(historyScreenLine(r, index, whole)))
               << "\n";
    }
    return kExitOk;
}

}  // namespace

CommandSpec HistoryCommandSpec() {
    return CommandSpec{
        .name = "history",
        .synopsis = "TICKER [--from DATE] [--to DATE] [--csv]",
        .summary = "show the price history of a stock or of the market index",
        .details =
            {"The records from --from (the first on file) to --to (today), in file order,",
             "in the layout of the screen list, or with --csv as the data lines of the",
             "history file (TICKER.HST). The ticker ###### or index names the market index."},
        .options = {{"--from", "DATE", "the first date to show"},
                    {"--to", "DATE", "the last date to show"},
                    {"--csv", "", "comma-separated lines, as in the history file"}},
        .leastOperands = 1,
        .mostOperands = 1,
        .run = runHistory,
    };
}

}  // namespace vantrel::cli
