// `vantrel history`: a stock's or the market index's prices for a span of dates, in the
// layout of the screen list or as the data lines of the history file.
#include "cli/commands.h"
#include "cli/database_access.h"
#include "cli/date_range_options.h"
#include "cli/output_format.h"
#include "cli/stock_prices.h"
#include "cli/text_output.h"
#include "db/database.h"
#include "db/dates.h"
#include "db/program_state.h"
#include "platform/clock.h"
#include "reports/history_format.h"

namespace vantrel::cli {
namespace {

// The fields of the other forms: the market index has one value a day.
std::vector<Field> historyFields(bool marketIndex) {
    if (marketIndex) return {{"date", FieldType::Date}, {"value", FieldType::Price}};
    return {{"date", FieldType::Date},
            {"high", FieldType::Price},
            {"low", FieldType::Price},
            {"close", FieldType::Price},
            {"volume", FieldType::Integer}};
}

void writeRecord(RecordWriter& rows, const PriceRecord& r, bool marketIndex) {
    if (marketIndex) {
        const Cell row[] = {Cell::DateSerial(r.DateSerial), Cell::Price(r.Close)};
        rows.write(row);
        return;
    }
    const Cell row[] = {Cell::DateSerial(r.DateSerial), Cell::Price(r.High), Cell::Price(r.Low),
                        Cell::Price(r.Close), Cell::Integer(r.Volume)};
    rows.write(row);
}

int runHistory(const Invocation& inv, CommandIo& io) {
    const FormatChoice format = ChosenFormat(inv);
    if (!format.error.empty()) return io.usage(format.error);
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
    const std::uint16_t dateFormat = State().Settings.DateFormat;
    if (dates.from) {
        const CommandDate& f = *dates.from;
        range.RangeFrom = FormatDate(f.year, f.month, f.day);
    }
    const platform::CalendarDate today = platform::today();
    const CommandDate to = dates.to.value_or(CommandDate{today.year, today.month, today.day});
    range.RangeTo = FormatDate(to.year, to.month, to.day);

    const bool index = isMarketIndex(prices.stock);
    const bool whole = WholeNumberPrices(db.settings.Country);
    std::optional<RecordWriter> rows;
    if (format.format == OutputFormat::Text) {
        io.out << TrimmedTicker(historyScreenHeader(index)) << "\n";
    } else {
        rows.emplace(io.out, format.format, historyFields(index));
    }
    for (const PriceRecord& r : prices.records) {
        if (!inHistoryRange(r.DateText, range, dateFormat)) continue;
        if (rows) {
            writeRecord(*rows, r, index);
        } else {
            io.out << ShownText(TrimmedTicker(historyScreenLine(r, index, whole))) << "\n";
        }
    }
    return kExitOk;
}

}  // namespace

CommandSpec HistoryCommandSpec() {
    return CommandSpec{
        .name = "history",
        .synopsis = "TICKER [--from DATE] [--to DATE] [--format FORM]",
        .summary = "show the price history of a stock or of the market index",
        .details = {"The records from --from (the first on file) to --to (today), in file order,",
                    "in the layout of the screen list. The ticker ###### or index names the market",
                    "index. Fields of the other forms: date, high, low, close, volume; date, value",
                    "for the market index."},
        .options = {{"--from", "DATE", "the first date to show"},
                    {"--to", "DATE", "the last date to show"},
                    FormatOption(),
                    CsvOption()},
        .leastOperands = 1,
        .mostOperands = 1,
        .run = runHistory,
        .marketIndexOperand = true,
    };
}

}  // namespace vantrel::cli
