// `vantrel import`: CompuServe quote files, or files laid out as user.def describes, added to
// the price files under the same rules as the menu's imports; --dry-run only counts.
#include <optional>

#include "cli/commands.h"
#include "cli/database_access.h"
#include "cli/import_report.h"
#include "db/program_state.h"
#include "db/user_layout.h"
#include "db/writer_lock.h"
#include "import/import_summary.h"
#include "import/quote_import.h"
#include "platform/clock.h"
#include "platform/directory.h"
#include "platform/file_replace.h"

namespace vantrel::cli {
namespace {

int runImport(const Invocation& inv, CommandIo& io) {
    const std::string& kind = inv.operands[0];
    if (kind != "compuserve" && kind != "layout") {
        return io.usage("unknown import " + kind + " (compuserve or layout)");
    }
    const bool dryRun = inv.flags.count("--dry-run") != 0;
    const FormatChoice format = ChosenFormat(inv);
    if (!format.error.empty()) return io.usage(format.error);
    if (kind == "compuserve" && inv.has("--stock")) {
        return io.usage("--stock is for a layout import");
    }
    DatabaseOpening opening = OpenDatabase();
    if (!opening.database) return io.failed(opening.error);
    const Database& db = *opening.database;

    ImportOptions options;
    options.format = kind == "compuserve" ? ImportFormat::CompuServe : ImportFormat::UserLayout;
    options.dataPath = db.dataDir;
    options.dateFormat = db.settings.DateFormat;
    options.today = platform::today();
    options.dryRun = dryRun;
    if (options.format == ImportFormat::UserLayout) {
        const std::string layoutPath = db.dataDir + UserLayoutFileName;
        const std::optional<UserLayout> layout = ReadUserLayout(layoutPath);
        if (!layout) {
            return io.failed("no import layout saved in " + layoutPath +
                             " (describe it once with Auto-Entry, User Defined in the menu)");
        }
        options.layout = *layout;
        if (RulesOf(*layout).oneStock) {
            const std::optional<std::string> stock = inv.value("--stock");
            if (!stock) {
                return io.usage(
                    "the saved layout has no ticker column: name the stock with "
                    "--stock TICKER");
            }
            TickerLookup found = FindTicker(db, *stock, true);
            if (!found.entry)
                return found.usageError ? io.usage(found.error) : io.failed(found.error);
            options.oneStockTicker = TrimmedTicker(found.entry->Ticker);
        } else if (inv.has("--stock")) {
            // Each line names its stock: the one named here would be ignored.
            return io.usage(
                "--stock is for a layout without a ticker column (the saved one reads the "
                "ticker from each line)");
        }
    }
    // Every file is looked at before anything is written, so a wrong name changes nothing.
    const std::vector<std::string> files(inv.operands.begin() + 1, inv.operands.end());
    for (const std::string& file : files) {
        if (!platform::fileExists(file)) {
            return io.failed("Unable to open file! (" + file + " is not there or not a file)");
        }
        if (platform::fileKind(file) != platform::FileKind::Regular) {
            return io.failed("Unable to open file! (" + file +
                             " is a device, a pipe or a folder, not a file)");
        }
        if (const std::optional<std::string> why = platform::whyUnreadable(file)) {
            return io.failed("Unable to open file! (" + file + ": " + *why + ")");
        }
    }

    // The lock is taken once a file is read, for the writing only: reading a long file (or a
    // slow disk) keeps no other writer waiting.
    WriterLock lock;
    int refused = kExitOk;
    options.lockForWriting = [&] {
        refused = LockDatabase(lock, db, io);
        return refused == kExitOk;
    };
    ImportReport report(io.out, io.err, format.format, dryRun);
    // A dry run counts each file as the real run would, after the files before it.
    DryRunDates earlier;
    if (dryRun) options.earlierDryRuns = &earlier;
    for (const std::string& file : files) {
        const ImportResult r = importQuoteFile(file, options);
        lock.release();
        if (!r.locked) return refused;
        if (!r.opened) {
            const std::optional<std::string> why = platform::whyUnreadable(file);
            return io.failed("Unable to open file! (" + file + (why ? ": " + *why : "") + ")");
        }
        if (r.ioError != 0) return io.failed(ImportFailureText(r));
        report.add(file, r);
    }
    return kExitOk;
}

}  // namespace

CommandSpec ImportCommandSpec() {
    return CommandSpec{
        .name = "import",
        .synopsis = "compuserve|layout FILE... [--dry-run] [--stock TICKER] [--format FORM]",
        .summary = "import CompuServe quote files, or files in the layout saved in user.def",
        .details = {"Each quote is added to its ticker's price file under the rules of the menu's",
                    "Auto-Entry imports (a date already on file is not added twice); a summary of",
                    "what was added and skipped goes to stderr, one line per file; in the other",
                    "forms a row per file goes to stdout: file, dry_run, added, skipped, the",
                    "skipped lines by reason (no_ticker, bad_date, bad_number, already_on_file,",
                    "unsafe_ticker, ticker_too_long) and not_in_list."},
        .options = {{"--dry-run", "", "count what would be added and skipped; write nothing"},
                    {"--stock", "TICKER", "the stock of a layout that has no ticker column"},
                    FormatOption(),
                    CsvOption()},
        .leastOperands = 2,
        .mostOperands = kAnyNumber,
        .run = runImport,
    };
}

}  // namespace vantrel::cli
