// `vantrel history`: a stock's or the market index's prices for a span of dates, in the
// layout of the screen list or as the data lines of the history file.
#include <limits>

#include "cli/commands.h"
#include "cli/database_access.h"
#include "cli/date_range_options.h"
#include "cli/stock_prices.h"
#include "db/database.h"
#include "db/dates.h"
#include "db/program_state.h"
#include "platform/clock.h"
#include "platform/record_blocks.h"
#include "reports/history_format.h"

namespace vantrel::cli {
namespace {

constexpr std::size_t kRecordsPerBlock = 2048;

int runHistory(const Invocation& inv, CommandIo& io) {
    const StockPricesReading reading = ReadStockPrices(
        inv, io, inv.operands[0],
        [](const StockEntry& stock) {
            return "There are no prices on file! (" + TrimmedTicker(stock.Ticker) +
                   " has none yet)";
        },
        RecordsWanted::LeftToCaller);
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
    // The lines go out in one piece: 32,000 of them would otherwise cost as much again in
    // writes to the stream as in making them.
    std::string text;
    const HistoryBounds bounds(range, format);
    auto take = [&](const PriceRecord& r) {
        if (!bounds.contain(r.DateText)) return;
        if (csv)
            appendHistoryFileLine(text, r, index, whole);
        else
            text += TrimmedTicker(historyScreenLine(r, index, whole));
        text += '\n';
    };
    auto start = [&] {
        text.clear();
        if (!csv) text += TrimmedTicker(historyScreenHeader(index)) + "\n";
    };
    // The records are read a block at a time, as the file is in date order; one that is not
    // (written by another program) is read whole as the reports read it.
    const std::string path = PriceFileNameIn(db.dataDir, prices.stock.Ticker);
    start();
    platform::RecordBlockReader file(path, PriceRecord::Size);
    // Room for every line at once: growing would touch the memory twice.
    text.reserve(static_cast<std::size_t>(file.records()) * (csv ? 48 : 72));
    std::vector<std::uint8_t> block;
    double previous = std::numeric_limits<double>::lowest();
    bool inOrder = file.code() == 0;
    for (std::int64_t at = 0; inOrder && at < file.records();) {
        const std::size_t got = file.read(at, kRecordsPerBlock, block);
        inOrder = got > 0;
        for (std::size_t i = 0; i < got && inOrder; ++i) {
            const PriceRecord r =
                PriceRecord::decode(std::span<const std::uint8_t, PriceRecord::Size>(
                    block.data() + i * PriceRecord::Size, PriceRecord::Size));
            inOrder = r.DateSerial >= previous;
            previous = r.DateSerial;
            if (inOrder) take(r);
        }
        at += static_cast<std::int64_t>(got);
    }
    if (!inOrder) {
        const PriceReading whole = ReadPriceFile(path);
        if (!whole.error.empty()) return io.failed(whole.error);
        start();
        for (const PriceRecord& r : whole.records) take(r);
    }
    io.out << text;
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
