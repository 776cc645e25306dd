// `vantrel import`: CompuServe quote files, or files laid out as user.def describes, added to
// the price files under the same rules as the menu's imports; --dry-run only counts.
#include <optional>

#include "cli/commands.h"
#include "cli/database_access.h"
#include "cli/import_csv_command.h"
#include "cli/import_report.h"
#include "db/io_error.h"
#include "db/program_state.h"
#include "db/user_layout.h"
#include "db/writer_lock.h"
#include "import/import_summary.h"
#include "import/layout_text.h"
#include "import/quote_import.h"
#include "platform/clock.h"
#include "platform/directory.h"
#include "platform/file_replace.h"
#include "platform/io_result.h"

namespace vantrel::cli {
namespace {

int runImport(Session& session, const Invocation& inv, CommandIo& io) {
    const std::string& kind = inv.operands[0];
    if (kind == "csv") return RunCsvImport(session, inv, io);
    if (kind != "compuserve" && kind != "layout") {
        return io.usage("unknown import " + kind + " (csv, compuserve or layout)");
    }
    if (inv.has("--add-missing")) return io.usage("--add-missing is for a CSV import");
    const bool layoutWork = inv.has("--save") || inv.has("--show");
    if (kind == "compuserve") {
        for (const char* option : {"--stock", "--layout", "--comma", "--save", "--show"}) {
            if (inv.has(option)) return io.usage(std::string(option) + " is for a layout import");
        }
    }
    if (inv.operands.size() < 2 && !layoutWork) {
        return io.usage("missing arguments: " + kind + " FILE...");
    }
    if (inv.has("--show") && (inv.operands.size() > 1 || inv.has("--layout")))
        return io.usage("--show prints the saved layout: it takes no file and no --layout");
    if (inv.has("--comma") && !inv.has("--layout")) return io.usage("--comma goes with --layout");
    if (inv.has("--save") && !inv.has("--layout")) return io.usage("--save needs --layout");
    std::optional<UserLayout> given;
    if (const auto text = inv.value("--layout")) {
        LayoutTextReading reading = ReadLayoutText(*text, inv.has("--comma"));
        if (!reading.layout) return io.usage("--layout: " + reading.error);
        given = reading.layout;
    }
    const bool dryRun = inv.flags.count("--dry-run") != 0;
    const FormatChoice format = ChosenFormat(inv);
    if (!format.error.empty()) return io.usage(format.error);
    DatabaseOpening opening = OpenDatabase(session);
    if (!opening.database) return io.failed(opening.error);
    const Database& db = *opening.database;
    const std::string layoutPath = db.dataDir + UserLayoutFileName;
    if (inv.has("--show")) {
        const std::optional<UserLayout> saved = ReadUserLayout(layoutPath);
        if (!saved) return io.failed("no import layout saved in " + layoutPath);
        io.out << EscapedControls(LayoutText(*saved)) << (saved->commaDelimited() ? " --comma" : "")
               << "\n";
        return kExitOk;
    }
    if (inv.has("--save") && !dryRun) {
        // user.def changes whole, under the lock; the import below takes it again.
        WriterLock lock;
        if (const int refused = LockDatabase(lock, db, io); refused != kExitOk) return refused;
        if (platform::IoResult saved = WriteUserLayout(layoutPath, *given); !saved) {
            return io.failed(IOErrorText(saved.code) + " " + layoutPath);
        }
    }
    if (inv.operands.size() < 2) return kExitOk;

    ImportOptions options;
    options.format = kind == "compuserve" ? ImportFormat::CompuServe : ImportFormat::UserLayout;
    options.dataPath = db.dataDir;
    options.dateOrder = DateOrderOf(db.settings.DateFormat);
    options.today = session.Clock.today();
    options.dryRun = dryRun;
    if (options.format == ImportFormat::UserLayout) {
        const std::optional<UserLayout> layout = given ? given : ReadUserLayout(layoutPath);
        if (!layout) {
            return io.failed("no import layout saved in " + layoutPath +
                             " (describe it once with Auto-Entry, User Defined in the menu)");
        }
        options.layout = *layout;
        if (RulesOf(*layout).oneStock) {
            const std::optional<std::string> stock = inv.value("--stock");
            if (!stock) {
                return io.usage(
                    "the layout has no ticker column: name the stock with "
                    "--stock TICKER");
            }
            TickerLookup found = FindTicker(db, *stock, MarketIndexChoice::Offered);
            if (!found.entry)
                return found.usageError ? io.usage(found.error) : io.failed(found.error);
            options.oneStockTicker = TrimmedTicker(found.entry->Ticker);
        } else if (inv.has("--stock")) {
            // Each line names its stock: the one named here would be ignored.
            return io.usage(
                "--stock is for a layout without a ticker column (this one reads the "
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
    ImportReport report(io.out, io.err, format.format, WriteModeOf(dryRun));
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

CommandInfo ImportCommandInfo() {
    return CommandInfo{
        .name = "import",
        .synopsis =
            "csv|compuserve|layout FILE... [--dry-run] [--stock TICKER] [--add-missing] "
            "[--layout SPEC [--comma] [--save]] [--show] [--format FORM]",
        .summary = "import CSV price files, CompuServe quote files, or files in a described layout",
        .details = {"Each quote is added to its ticker's price file under the rules of the menu's",
                    "Auto-Entry imports (a date already on file is not added twice); a summary of",
                    "what was added and skipped goes to stderr, one line per file; in the other",
                    "forms a row per file goes to stdout: file, dry_run, added, skipped, the",
                    "skipped lines by reason (no_ticker, bad_date, bad_number, already_on_file,",
                    "unsafe_ticker, ticker_too_long, stock_not_on_file, line_too_long) and",
                    "not_in_list.",
                    "csv: files whose header names their columns (Date, High, Low, Close or",
                    "Price, Volume, Ticker or Symbol), as finance sites export them; a FILE may",
                    "be a folder (its .csv and .txt files) or - for standard input. The stock",
                    "is the ticker column's, else --stock, else the file's name (AAPL.csv). In",
                    "the other forms a row per file and one per file and stock go to stdout:",
                    "file, ticker, added, already_on_file, skipped, new_stock, possible_splits,",
                    "error."},
        .options = {{"--dry-run", "", "show what was recognised and would be added; write nothing"},
                    {"--stock", "TICKER", "the stock of a file that has no ticker column"},
                    {"--add-missing", "", "csv: add the tickers not on file as new stocks"},
                    {"--layout", "SPEC",
                     "layout: the fields, as date=1:MM/DD/YYYY,ticker=2,close=5"},
                    {"--comma", "", "layout: the --layout file is comma-delimited"},
                    {"--save", "", "layout: also keep the --layout as user.def"},
                    {"--show", "", "layout: print the layout kept in user.def, in --layout form"},
                    FormatOption(),
                    CsvOption()},
        .leastOperands = 1,
        .mostOperands = kAnyNumber,
        .run = runImport,
    };
}

}  // namespace vantrel::cli
