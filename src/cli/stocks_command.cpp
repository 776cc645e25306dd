// `vantrel stocks`: one line per stock with the extent of its price history.
#include <cstdio>

#include "cli/commands.h"
#include "cli/database_access.h"
#include "cli/output_format.h"
#include "cli/text_output.h"
#include "db/database.h"
#include "db/text_field.h"

namespace vantrel::cli {
namespace {

const std::vector<Field> kStockFields = {{"ticker", FieldType::Text},
                                         {"name", FieldType::Text},
                                         {"prices", FieldType::Integer},
                                         {"first", FieldType::Date},
                                         {"last", FieldType::Date}};

int runStocks(Session& session, const Invocation& inv, CommandIo& io) {
    const FormatChoice format = ChosenFormat(inv);
    if (!format.error.empty()) return io.usage(format.error);
    // Two records of every price file are read: each is repaired as it is read, and the start
    // need not look at them all first.
    DatabaseOpening opening = OpenDatabase(session, CutPriceRecords::CheckedByTheReader);
    if (!opening.database) return io.failed(opening.error);
    const Database& db = *opening.database;
    std::optional<RecordWriter> rows;
    if (format.format != OutputFormat::Text) rows.emplace(io.out, format.format, kStockFields);
    const std::vector<PriceExtent> extents = ReadPriceExtents(session.State, db);
    for (std::size_t i = 1; i < db.entries.size(); ++i) {
        const StockEntry& e = db.entries[i];
        const PriceExtent& prices = extents[i];
        if (!prices.error.empty()) return io.failed(prices.error);
        const PriceRecord* first = prices.first ? &*prices.first : nullptr;
        const PriceRecord* last = prices.last ? &*prices.last : nullptr;
        if (rows) {
            const Cell row[] = {
                Cell::Text(TickerForOutput(e.Ticker)),
                Cell::Text(AsUtf8(trimTrailingBlanks(e.Name.substr(0, 30)))),
                Cell::Integer(static_cast<std::int64_t>(prices.records)),
                first ? Cell::DateSerial(first->DateSerial) : Cell::Missing(FieldType::Date),
                last ? Cell::DateSerial(last->DateSerial) : Cell::Missing(FieldType::Date)};
            rows->write(row);
            continue;
        }
        char line[128];
        std::snprintf(line, sizeof line, "%-6s  %-30s  %6zu  %-10s  %s",
                      TrimmedTicker(e.Ticker).c_str(), e.Name.substr(0, 30).c_str(), prices.records,
                      first ? first->DateText.c_str() : "-", last ? last->DateText.c_str() : "-");
        io.out << ShownText(line) << "\n";
    }
    return kExitOk;
}

}  // namespace

CommandInfo StocksCommandInfo() {
    return CommandInfo{
        .name = "stocks",
        .synopsis = "[--format FORM]",
        .summary = "list the stocks: ticker, name, number of prices, first and last date",
        .details = {"One line per stock, in the order of the stock list; \"-\" stands for the",
                    "dates of a stock that has no prices yet. Fields of the other forms: ticker,",
                    "name, prices, first, last (ISO dates; empty or null without prices)."},
        .options = {FormatOption(), CsvOption()},
        .leastOperands = 0,
        .mostOperands = 0,
        .run = runStocks,
    };
}

}  // namespace vantrel::cli
