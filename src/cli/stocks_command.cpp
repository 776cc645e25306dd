// `vantrel stocks`: one line per stock with the extent of its price history.
#include <algorithm>
#include <cstdio>

#include "cli/commands.h"
#include "cli/database_access.h"
#include "cli/text_output.h"
#include "db/database.h"

namespace vantrel::cli {
namespace {

int runStocks(const Invocation&, CommandIo& io) {
    DatabaseOpening opening = OpenDatabase();
    if (!opening.database) return io.failed(opening.error);
    const Database& db = *opening.database;
    for (std::size_t i = 1; i < db.entries.size(); ++i) {
        const StockEntry& e = db.entries[i];
        PriceReading prices = ReadPriceFile(PriceFileNameIn(db.dataDir, e.Ticker));
        if (!prices.error.empty()) return io.failed(prices.error);
        // Imports append in the order of their files, so the extremes are looked for.
        std::string first = "-", last = "-";
        if (!prices.records.empty()) {
            auto [low, high] = std::minmax_element(prices.records.begin(), prices.records.end(),
                                                   [](const PriceRecord& a, const PriceRecord& b) {
                                                       return a.DateSerial < b.DateSerial;
                                                   });
            first = low->DateText;
            last = high->DateText;
        }
        char line[128];
        std::snprintf(line, sizeof line, "%-6s  %-30s  %6zu  %-10s  %s",
                      TrimmedTicker(e.Ticker).c_str(), e.Name.substr(0, 30).c_str(),
                      prices.records.size(), first.c_str(), last.c_str());
        io.out << ShownText(line) << "\n";
    }
    return kExitOk;
}

}  // namespace

CommandSpec StocksCommandSpec() {
    return CommandSpec{
        .name = "stocks",
        .synopsis = "",
        .summary = "list the stocks: ticker, name, number of prices, first and last date",
        .details = {"One line per stock, in the order of the stock list; \"-\" stands for the",
                    "dates of a stock that has no prices yet."},
        .options = {},
        .leastOperands = 0,
        .mostOperands = 0,
        .run = runStocks,
    };
}

}  // namespace vantrel::cli
