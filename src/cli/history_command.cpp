// `vantrel history`: a stock's or the market index's prices for a span of dates, in the
// layout of the screen list or as the data lines of the history file.
#include "cli/commands.h"
#include "cli/database_access.h"
#include "cli/date_range_options.h"
#include "cli/stock_prices.h"
#include "cli/text_output.h"
#include "db/database.h"
#include "db/dates.h"
#include "db/program_state.h"
#include "platform/clock.h"
#include "reports/history_format.h"

namespace vantrel::cli {
namespace {

int runHistory(const Invocation& inv, CommandIo& io) {
    const StockPricesReading reading =
        ReadStockPrices(inv, io, inv.operands[0], [](const StockEntry& stock) {
            return "There are no prices on file! (" + TrimmedTicker(stock.Ticker) +
                   " has none yet)";
        });
    if (!reading.prices) return reading.exitCode;
    const StockPrices& prices = *reading.prices;
    const Database& db = prices.database;
    const DateSpan& dates = prices.dates;
    // The screen list's own test, with the bounds in the ten-character form.
    HistoryRange range;
    const std::uint16_t format = State().Settings.DateFormat;
    if (dates.from) {
        const CommandDate& f = *dates.from;
        range.RangeFrom = FormatDate(f.year, f.month, f.day);
    }
    const platform::CalendarDate today = platform::today();
    const CommandDate to = dates.to.value_or(CommandDate{today.year, today.month, today.day});
    range.RangeTo = FormatDate(to.year, to.month, to.day);

    const bool index = isMarketIndex(prices.stock);
    const bool whole = WholeNumberPrices(db.settings.Country);
    const bool csv = inv.flags.count("--csv") != 0;
    if (!csv) io.out << TrimmedTicker(historyScreenHeader(index)) << "\n";
    for (const PriceRecord& r : prices.records) {
        if (!inHistoryRange(r.DateText, range, format)) continue;
        io.out << ShownText(csv ? historyFileLine(r, index, whole)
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
