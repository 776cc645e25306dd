// `vantrel check`: every file of the database read, and each problem named; with --repair,
// what the start repairs is mended first, under the writers' lock.
#include <array>

#include "cli/commands.h"
#include "cli/database_access.h"
#include "cli/output_format.h"
#include "cli/text_output.h"
#include "db/database.h"
#include "db/database_check.h"
#include "db/writer_lock.h"
#include "platform/directory.h"
#include "platform/io_result.h"

namespace vantrel::cli {
namespace {

std::string where(const CheckFinding& f) {
    return f.record ? f.file + " record " + std::to_string(*f.record) : f.file;
}

void writeFindings(const DatabaseCheck& check, OutputFormat format, CommandIo& io) {
    if (format == OutputFormat::Text) {
        for (const CheckFinding& f : check.findings) {
            io.out << AsUtf8(EscapedControls(where(f) + ": " + f.problem))
                   << (f.repairable ? " (check --repair mends it)" : "") << "\n";
        }
        return;
    }
    RecordWriter writer(io.out, format,
                        {{"file", FieldType::Text},
                         {"record", FieldType::Integer},
                         {"problem", FieldType::Text},
                         {"repairable", FieldType::Boolean}});
    for (const CheckFinding& f : check.findings) {
        const std::array<Cell, 4> row = {
            Cell::Text(AsUtf8(f.file)),
            f.record ? Cell::Integer(*f.record) : Cell::Missing(FieldType::Integer),
            Cell::Text(AsUtf8(f.problem)), Cell::Boolean(f.repairable)};
        writer.write(row);
    }
}

int runCheck(Session& session, const Invocation& inv, CommandIo& io) {
    const FormatChoice format = ChosenFormat(inv);
    if (!format.error.empty()) return io.usage(format.error);
    // The startup.dat in use, found as every command finds it; its faults are the check's.
    const SettingsReading settings = ReadSettingsInUse();
    if (!settings.place) return io.failed(settings.error);
    session.State.StartDir = platform::currentDirectory();
    session.State.SettingsDir = settings.place->folder;
    DatabaseCheck check = CheckDatabase(session.State);
    std::size_t mended = 0;
    if (inv.has("--repair") && !DataPath(session.State).empty() &&
        platform::directoryExists(DataPath(session.State))) {
        std::size_t repairable = 0;
        for (const CheckFinding& f : check.findings) repairable += f.repairable ? 1 : 0;
        if (repairable > 0) {
            WriterLock lock;
            const char* refusal =
                LockRefusalMessage(lock.acquire(DataPath(session.State), WriterLockWait()));
            if (refusal != nullptr) return io.busy(refusal);
            RepairDatabase(session.State);
            const std::size_t before = check.findings.size();
            check = CheckDatabase(session.State);
            mended = before > check.findings.size() ? before - check.findings.size() : 0;
        }
    }
    writeFindings(check, format.format, io);
    if (format.format == OutputFormat::Text) {
        if (inv.has("--repair")) io.out << "Mended " << mended << " finding(s).\n";
        io.out << "Checked " << check.files << " file(s), " << check.records << " record(s): ";
        if (check.sound()) {
            io.out << "sound.\n";
        } else {
            std::size_t repairable = 0;
            for (const CheckFinding& f : check.findings) repairable += f.repairable ? 1 : 0;
            io.out << check.findings.size() << " finding(s)";
            if (repairable > 0) io.out << ", " << repairable << " that check --repair mends";
            io.out << ".\n";
        }
    }
    return check.sound() ? kExitOk : kExitFailed;
}

}  // namespace

CommandInfo CheckCommandInfo() {
    return CommandInfo{
        .name = "check",
        .synopsis = "[--repair] [--format F]",
        .summary = "check every file of the database, and mend what a crash left",
        .details =
            {"Reads startup.dat, stock.idx, each price file and the rest of the data folder",
             "without changing them, and prints one line per finding and a summary. Exit code",
             "0 when the database is sound, 1 when something was found. With --repair, what",
             "the program's start mends (records cut short, unfinished sorts and deletions,",
             "working copies left behind) is mended first; the rest is only named."},
        .options = {{"--repair", "", "mend what can be mended safely, then check again"},
                    FormatOption(),
                    CsvOption()},
        .leastOperands = 0,
        .mostOperands = 0,
        .run = runCheck,
    };
}

}  // namespace vantrel::cli
