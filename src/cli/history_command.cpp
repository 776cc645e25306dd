// `vantrel history`: a stock's or the market index's prices for a span of dates, in the
// layout of the screen list or as the data lines of the history file.
#include <array>
#include <limits>
#include <span>

#include "cli/commands.h"
#include "cli/database_access.h"
#include "cli/date_range_options.h"
#include "cli/output_format.h"
#include "cli/stock_prices.h"
#include "cli/text_output.h"
#include "db/database.h"
#include "db/dates.h"
#include "db/io_error.h"
#include "db/program_state.h"
#include "db/record_io.h"
#include "platform/clock.h"
#include "platform/record_blocks.h"
#include "reports/history_format.h"

namespace vantrel::cli {
namespace {

constexpr std::size_t kRecordsPerBlock = 2048;

// The fields of the other forms: the market index has one value a day.
std::vector<Field> historyFields(HistoryColumns columns) {
    if (columns == HistoryColumns::MarketIndex)
        return {{"date", FieldType::Date}, {"value", FieldType::Price}};
    return {{"date", FieldType::Date},
            {"high", FieldType::Price},
            {"low", FieldType::Price},
            {"close", FieldType::Price},
            {"volume", FieldType::Integer}};
}

// The rows of the other forms: a stock's written as a day's prices, the market index's from two
// cells kept from row to row (only their values change).
class HistoryRow {
  public:
    explicit HistoryRow(HistoryColumns columns)
        : marketIndex_(columns == HistoryColumns::MarketIndex) {}

    void write(RecordWriter& rows, const PriceFields& r) {
        cells_[0].setNumber(r.DateSerial);
        if (marketIndex_) {
            cells_[1].setNumber(r.Close);
            rows.write(cells_);
            return;
        }
        rows.writeDayRow(r.DateSerial, r.High, r.Low, r.Close, r.Volume);
    }

  private:
    bool marketIndex_;
    std::array<Cell, 2> cells_ = {Cell::DateSerial(0), Cell::Price(0)};
};

int runHistory(Session& session, const Invocation& inv, CommandIo& io) {
    const FormatChoice format = ChosenFormat(inv);
    if (!format.error.empty()) return io.usage(format.error);
    const StockPricesReading reading = ReadStockPrices(
        session, inv, io, inv.operands[0],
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
    const DateOrder order = DateOrderOf(session.State.Settings.DateFormat);
    if (dates.from) {
        const CommandDate& f = *dates.from;
        range.RangeFrom = FormatDate(order, f.year, f.month, f.day);
    }
    const platform::CalendarDate today = session.Clock.today();
    const CommandDate to = dates.to.value_or(CommandDate{today.year, today.month, today.day});
    range.RangeTo = FormatDate(order, to.year, to.month, to.day);

    const HistoryColumns columns = HistoryColumnsOf(prices.stock);
    const PriceDigits digits = PriceDigitsFor(db.settings.Country);
    // The lines of the text form are made into one buffer and written a block's worth at a
    // time, so that the same memory serves the whole history.
    std::string text;
    std::optional<RecordWriter> rows;
    HistoryRow row(columns);
    if (format.format == OutputFormat::Text) {
        text += TrimmedTicker(historyScreenHeader(columns)) + "\n";
    } else {
        rows.emplace(io.out, format.format, historyFields(columns));
    }
    const HistoryBounds bounds(range, order);
    auto take = [&](const PriceFields& r) {
        if (!bounds.contain(r.DateText)) return;
        if (rows) {
            row.write(*rows, r);
            return;
        }
        const PriceRecord record{
            std::string(r.DateText), r.DateSerial, r.High, r.Low, r.Close, r.Volume};
        text += ShownText(TrimmedTicker(historyScreenLine(record, columns, digits)));
        text += '\n';
    };
    auto flush = [&] {
        io.out.write(text.data(), static_cast<std::streamsize>(text.size()));
        text.clear();
    };
    // A file in date order, as the program keeps them, is read a block at a time, twice: once to
    // see that it is in order, then for the lines. One that is not (written by another program)
    // is read whole as the reports read it.
    const std::string path = PriceFileNameIn(db.dataDir, prices.stock.Ticker);
    platform::RecordBlockReader file(path, PriceRecord::Size);
    std::vector<std::uint8_t> block;
    auto eachBlock = [&](const auto& use) {
        for (std::int64_t at = 0; at < file.records();) {
            const std::size_t got = file.read(at, kRecordsPerBlock, block);
            if (got == 0 || !use(got)) return false;
            at += static_cast<std::int64_t>(got);
        }
        return file.code() == 0;
    };
    double previous = std::numeric_limits<double>::lowest();
    const bool inOrder = file.code() == 0 && eachBlock([&](std::size_t got) {
                             for (std::size_t i = 0; i < got; ++i) {
                                 const double serial = PriceRecord::dateSerialAt(block, i);
                                 if (serial < previous) return false;
                                 previous = serial;
                             }
                             return true;
                         });
    const bool written = inOrder && eachBlock([&](std::size_t got) {
                             for (std::size_t i = 0; i < got; ++i)
                                 take(PriceFields::read(recordAt<PriceRecord>(block, i)));
                             flush();
                             return true;
                         });
    if (inOrder && !written) {
        // Some lines may be out: the rest cannot be read now.
        flush();
        return io.failed(path + " cannot be read (" + IOErrorText(file.code()) + ")");
    }
    if (!inOrder) {
        const PriceReading all = ReadPriceFile(path);
        if (!all.error.empty()) return io.failed(all.error);
        for (const PriceRecord& r : all.records) take(PriceFields::of(r));
    }
    flush();
    return kExitOk;
}

}  // namespace

CommandInfo HistoryCommandInfo() {
    return CommandInfo{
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
