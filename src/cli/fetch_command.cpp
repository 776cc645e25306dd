// `vantrel fetch`: each stock's prices from the command the sources file gives for it, its
// output imported as a CSV file. The commands run without the writers' lock; each stock's
// records are written under it.
#include "cli/commands.h"
#include "cli/csv_import_report.h"
#include "cli/database_access.h"
#include "cli/import_csv_command.h"
#include "import/fetch.h"

namespace vantrel::cli {
namespace {

int runFetch(Session& session, const Invocation& inv, CommandIo& io) {
    const FormatChoice format = ChosenFormat(inv);
    if (!format.error.empty()) return io.usage(format.error);
    DatabaseOpening opening = OpenDatabase(session);
    if (!opening.database) return io.failed(opening.error);
    const Database& db = *opening.database;

    std::vector<StockEntry> stocks;
    for (const std::string& t : inv.operands) {
        TickerLookup found = FindTicker(db, t, MarketIndexChoice::LeftOut);
        if (!found.entry) return found.usageError ? io.usage(found.error) : io.failed(found.error);
        stocks.push_back(*found.entry);
    }
    if (inv.operands.empty()) stocks.assign(db.entries.begin() + 1, db.entries.end());

    const SourcesReading sources = ReadSources(db.dataDir + SourcesFileName);
    if (!sources.error.empty()) return io.failed(sources.error);

    CsvImportOptions options;
    options.dataPath = db.dataDir;
    options.dryRun = inv.flags.count("--dry-run") != 0;
    options.stockForAll = true;
    CsvImportReport report(io.out, io.err, format.format, WriteModeOf(options.dryRun));
    for (const StockEntry& e : stocks) {
        const std::string ticker = TrimmedTicker(e.Ticker);
        const FetchedPrices fetched =
            FetchStockPrices(sources, db.dataDir, ticker, DateOrderOf(db.settings.DateFormat));
        // Named stocks must have a source; of all stocks, those without one are left.
        if (fetched.noSource && inv.operands.empty()) continue;
        if (!fetched.reading) {
            report.failed(fetched.name, fetched.error);
            continue;
        }
        options.stock = ticker;
        if (ImportCsvReadingInto(session, fetched.name, *fetched.reading, db, options, report,
                                 io) == kExitBusy) {
            report.finish();
            return kExitBusy;  // told by the lock
        }
    }
    report.finish();
    return report.anyFailed() ? kExitFailed : kExitOk;
}

}  // namespace

CommandInfo FetchCommandInfo() {
    return CommandInfo{
        .name = "fetch",
        .synopsis = "[TICKER...] [--dry-run] [--format FORM]",
        .summary = "get the named stocks' (or all stocks') prices through the sources file",
        .details = {"The data folder's file sources holds lines PATTERN COMMAND; the first line",
                    "whose pattern (*, BHM, A*) matches a ticker gives its command, run through",
                    "/bin/sh -c with {ticker} and {from} (the day after the stock's last price)",
                    "given as the quoted variables $VANTREL_TICKER and $VANTREL_FROM. Its output",
                    "is imported as a CSV file. A command that fails, runs longer than",
                    "VANTREL_FETCH_TIMEOUT seconds (60) or prints no CSV prices is reported and",
                    "the other stocks go on. A sources file that others than its owner may write",
                    "is not used."},
        .options = {{"--dry-run", "",
                     "run the commands and show what would be added; write nothing"},
                    FormatOption(),
                    CsvOption()},
        .leastOperands = 0,
        .mostOperands = kAnyNumber,
        .run = runFetch,
    };
}

}  // namespace vantrel::cli
