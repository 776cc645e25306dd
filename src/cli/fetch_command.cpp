// `vantrel fetch`: each stock's prices from the command the sources file gives for it, its
// output imported as a CSV file. The commands run without the writers' lock; each stock's
// records are written under it.
#include <cstdio>

#include "cli/commands.h"
#include "cli/csv_import_report.h"
#include "cli/database_access.h"
#include "cli/import_csv_command.h"
#include "db/database.h"
#include "db/dates.h"
#include "import/sources.h"
#include "platform/captured_command.h"

namespace vantrel::cli {
namespace {

// The day after the stock's newest record, or the first day the database counts.
std::string fromDate(const Database& db, const StockEntry& e) {
    const PriceReading prices = ReadPriceFile(PriceFileNameIn(db.dataDir, e.Ticker));
    double newest = 0;
    for (const PriceRecord& r : prices.records) newest = std::max(newest, r.DateSerial);
    return IsoDateOfSerial(newest > 0 ? newest + 1 : 1);
}

// "exit status 3: curl: (6) Could not resolve host", "timed out after 60 s", ...
std::string howItEnded(const platform::CapturedRun& run, std::chrono::milliseconds limit) {
    std::string text;
    if (!run.started) {
        text = "could not be started";
    } else if (run.timedOut) {
        char seconds[32];
        std::snprintf(seconds, sizeof seconds, "%g", static_cast<double>(limit.count()) / 1000);
        text = std::string("timed out after ") + seconds + " s";
    } else if (run.outputTooLarge) {
        text = "printed more than " + std::to_string(MaxFetchOutput >> 20) + " MB";
    } else if (run.signal != 0) {
        text = "ended by signal " + std::to_string(run.signal);
    } else {
        text = "exit status " + std::to_string(run.exitStatus);
    }
    if (!run.errorLine.empty()) text += ": " + run.errorLine;
    return text;
}

int runFetch(const Invocation& inv, CommandIo& io) {
    const FormatChoice format = ChosenFormat(inv);
    if (!format.error.empty()) return io.usage(format.error);
    DatabaseOpening opening = OpenDatabase();
    if (!opening.database) return io.failed(opening.error);
    const Database& db = *opening.database;

    std::vector<StockEntry> stocks;
    for (const std::string& t : inv.operands) {
        TickerLookup found = FindTicker(db, t, false);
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
    const auto limit = FetchTimeLimit();
    CsvImportReport report(io.out, io.err, format.format, options.dryRun);
    for (const StockEntry& e : stocks) {
        const std::string ticker = TrimmedTicker(e.Ticker);
        const SourceLine* line = SourceFor(sources, ticker);
        if (!line) {
            // Named stocks must have a source; of all stocks, those without one are left.
            if (!inv.operands.empty())
                report.failed(ticker, "no line of the sources file matches it");
            continue;
        }
        const std::string command = SourceCommand(line->command, ticker, fromDate(db, e));
        const platform::CapturedRun run =
            platform::RunCapturedCommand(command, limit, MaxFetchOutput);
        const std::string name =
            ticker + " (sources line " + std::to_string(line->lineNumber) + ")";
        if (!run.started || run.timedOut || run.outputTooLarge || run.exitStatus != 0) {
            report.failed(name, "the command " + howItEnded(run, limit));
            continue;
        }
        const CsvReading reading = ReadCsvText(run.output, db.settings.DateFormat);
        if (!reading.layout) {
            report.failed(name, "the command printed no CSV prices (" + reading.error + "; " +
                                    howItEnded(run, limit) + ")");
            continue;
        }
        options.stock = ticker;
        if (ImportCsvReadingInto(name, reading, db, options, report) == kExitBusy) {
            report.finish();
            return io.busy();
        }
    }
    report.finish();
    return report.anyFailed() ? kExitFailed : kExitOk;
}

}  // namespace

CommandSpec FetchCommandSpec() {
    return CommandSpec{
        .name = "fetch",
        .synopsis = "[TICKER...] [--dry-run] [--format FORMAT]",
        .summary = "get the named stocks' (or all stocks') prices through the sources file",
        .details = {"The data folder's file sources holds lines PATTERN COMMAND; the first line",
                    "whose pattern (*, BHM, A*) matches a ticker gives its command, run through",
                    "/bin/sh -c with {ticker} and {from} (the day after the stock's last price)",
                    "replaced by quoted values. Its output is imported as a CSV file. A command",
                    "that fails, runs longer than VANTREL_FETCH_TIMEOUT seconds (60) or prints",
                    "no CSV prices is reported and the other stocks go on. A sources file that",
                    "others than its owner may write is not used."},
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
