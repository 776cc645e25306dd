// RunCsvImport and ImportCsvTextInto.
#include "cli/import_csv_command.h"

#include "db/writer_lock.h"
#include "import/csv_input.h"
#include "platform/directory.h"

namespace vantrel::cli {

int ImportCsvReadingInto(Session& session, const std::string& name, const CsvReading& reading,
                         const Database& db, const CsvImportOptions& options,
                         CsvImportReport& report, CommandIo& io) {
    const CsvLockTaker lock = [&db, &io](WriterLock& l) {
        return LockDatabase(l, db, io) == kExitOk;
    };
    const CsvImportResult r = ImportCsvReading(session.State, name, reading, options, lock);
    if (r.busy) return kExitBusy;
    report.imported(name, reading, r);
    return kExitOk;
}

int RunCsvImport(Session& session, const Invocation& inv, CommandIo& io) {
    const FormatChoice format = ChosenFormat(inv);
    if (!format.error.empty()) return io.usage(format.error);
    for (const char* option : {"--layout", "--comma", "--save", "--show"}) {
        if (inv.has(option)) return io.usage(std::string(option) + " is for a layout import");
    }
    const std::vector<std::string> named(inv.operands.begin() + 1, inv.operands.end());
    if (named.empty()) return io.usage("missing arguments: csv FILE...");
    if (std::count(named.begin(), named.end(), "-") > 1)
        return io.usage("- (standard input) can be named once");

    DatabaseOpening opening = OpenDatabase(session);
    if (!opening.database) return io.failed(opening.error);
    const Database& db = *opening.database;

    CsvImportOptions options;
    options.dataPath = db.dataDir;
    options.dryRun = inv.flags.count("--dry-run") != 0;
    options.addMissing = inv.flags.count("--add-missing") != 0;
    if (const auto stock = inv.value("--stock")) {
        TickerLookup found = FindTicker(db, *stock, MarketIndexChoice::LeftOut);
        if (!found.entry) return found.usageError ? io.usage(found.error) : io.failed(found.error);
        options.stock = TrimmedTicker(found.entry->Ticker);
    }

    // Every name is looked at before anything is written, so a wrong one changes nothing.
    std::vector<std::string> files;
    for (const std::string& n : named) {
        if (n == "-") {
            files.push_back(n);
        } else if (platform::directoryExists(n)) {
            const std::vector<std::string> inFolder = CsvFilesIn(n);
            files.insert(files.end(), inFolder.begin(), inFolder.end());
        } else if (platform::fileExists(n)) {
            files.push_back(n);
        } else {
            return io.failed("Unable to open file! (" + EscapedControls(n) +
                             " is not there or not a file)");
        }
    }

    CsvImportReport report(io.out, io.err, format.format, WriteModeOf(options.dryRun));
    for (const std::string& file : files) {
        const CsvInputText in = ReadCsvInput(file);
        const std::string name = file == "-" ? "standard input" : file;
        if (!in.error.empty()) {
            report.failed(name, in.error);
            continue;
        }
        const CsvReading reading = ReadCsvText(in.text, DateOrderOf(db.settings.DateFormat));
        if (ImportCsvReadingInto(session, name, reading, db, options, report, io) == kExitBusy) {
            report.finish();
            return kExitBusy;  // told by the lock
        }
    }
    report.finish();
    return report.anyFailed() ? kExitFailed : kExitOk;
}

}  // namespace vantrel::cli
