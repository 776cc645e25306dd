// `vantrel advice`: the buy/sell analysis of every stock, one line each; with --changed only
// the stocks whose advice differs from the last such run.

#include "cli/advice_memory.h"
#include "cli/commands.h"
#include "cli/database_access.h"
#include "cli/output_format.h"
#include "cli/text_output.h"
#include "db/io_error.h"
#include "db/safe_replace.h"
#include "db/text_field.h"
#include "db/writer_lock.h"
#include "platform/file_replace.h"
#include "platform/io_result.h"
#include "reports/advice_table.h"

namespace vantrel::cli {
namespace {

// More than a memory of the largest stock list holds: anything longer is not one.
constexpr std::int64_t kMemoryLimit = 1 << 20;

// Every stock's advice, or only what changed since the last --changed run.
enum class AdviceRows { All, Changed };

std::vector<Field> adviceFields(AdviceRows wanted) {
    const bool changed = wanted == AdviceRows::Changed;
    std::vector<Field> fields = {
        {"ticker", FieldType::Text}, {"name", FieldType::Text}, {"advice", FieldType::Text}};
    if (changed) fields.push_back({"previous", FieldType::Text});
    return fields;
}

// The memory's text; none when it is missing or no plain file (a pipe under its name would
// never end a read), or longer than any memory of a stock list.
std::string readMemoryText(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    const bool read = platform::fileKind(path) == platform::FileKind::Regular &&
                      fileByteLength(path) <= kMemoryLimit && readWholeFile(path, 1, bytes);
    return read ? std::string(bytes.begin(), bytes.end()) : std::string();
}

// Writes the rows: in the list's layout, or in the form asked for. `changes` holds the
// previous advice of each row when the run is one of --changed.
void writeAdvice(CommandIo& io, OutputFormat format, const std::vector<AdviceChange>& rows,
                 AdviceRows wanted) {
    const bool changed = wanted == AdviceRows::Changed;
    if (format == OutputFormat::Text) {
        if (changed && rows.empty()) return;  // nothing to mail from cron
        io.out << kAdviceListHeader << "\n";
        for (const AdviceChange& row : rows) {
            std::string line = ShownText(trimTrailingBlanks(AdviceLine(row.entry)));
            if (changed) line += row.previous ? "  (was " + *row.previous + ")" : "  (new)";
            io.out << line << "\n";
        }
        return;
    }
    RecordWriter writer(io.out, format, adviceFields(wanted));
    for (const AdviceChange& row : rows) {
        std::vector<Cell> cells = {Cell::Text(TickerForOutput(row.entry.Ticker)),
                                   Cell::Text(AsUtf8(trimTrailingBlanks(row.entry.Name))),
                                   Cell::Text(AdviceWord(row.entry.Advice))};
        if (changed) {
            cells.push_back(row.previous ? Cell::Text(*row.previous)
                                         : Cell::Missing(FieldType::Text));
        }
        writer.write(cells);
    }
}

int runAdvice(Session& session, const Invocation& inv, CommandIo& io) {
    const FormatChoice format = ChosenFormat(inv);
    if (!format.error.empty()) return io.usage(format.error);
    const bool changed = inv.has("--changed");
    DatabaseOpening opening = OpenDatabase(session);
    if (!opening.database) return io.failed(opening.error);
    const Database& db = *opening.database;

    // The memory is read and replaced under the writers' lock, so two runs at once do not
    // both report (or both miss) one change.
    WriterLock lock;
    if (changed) {
        if (const int refused = LockDatabase(lock, db, io); refused != kExitOk) return refused;
    }
    const std::vector<StockEntry> stocks(db.entries.begin() + 1, db.entries.end());
    const AdviceTable table = analyseStocks(db.dataDir, stocks, {});
    if (!changed) {
        std::vector<AdviceChange> rows;
        for (const AdviceEntry& e : table) rows.push_back({e, std::nullopt});
        writeAdvice(io, format.format, rows, AdviceRows::All);
        return kExitOk;
    }
    const std::string memoryPath = db.dataDir + std::string(AdviceMemoryFileName);
    const std::vector<AdviceChange> rows =
        ChangedAdvice(table, ParseAdviceMemory(readMemoryText(memoryPath)));
    writeAdvice(io, format.format, rows, AdviceRows::Changed);
    // What could not be told is told again next time: the memory changes only after the
    // output went out whole.
    io.out.flush();
    if (!io.out) return io.failed("the output could not be written; the advice memory is kept");
    const std::string text = AdviceMemoryText(table);
    const std::vector<std::uint8_t> bytes(text.begin(), text.end());
    if (platform::IoResult written = replaceFileContents(memoryPath, bytes); !written) {
        return io.failed(memoryPath + " could not be written (" + IOErrorText(written.code) +
                         "); the next run tells these changes again");
    }
    return rows.empty() ? kExitOk : kExitChanged;
}

}  // namespace

CommandInfo AdviceCommandInfo() {
    return CommandInfo{
        .name = "advice",
        .synopsis = "[--changed] [--format FORM]",
        .summary = "show the buy/sell analysis of every stock",
        .details = {"One line per stock: its name, ticker and advice (HOLD, BUY, SELL, CONS BUY,",
                    "CONS SELL), the same advice as the menu's Buy/Sell Analysis. A stock with too",
                    "few prices, or a damaged price file, gets HOLD. Fields of the other forms:",
                    "ticker, name, advice, and previous with --changed (null for a new stock).",
                    "With --changed, exit code 3 when something changed, 0 when nothing did."},
        .options = {{"--changed", "",
                     "only what changed since the last --changed run (kept in advice.mem)"},
                    FormatOption(),
                    CsvOption()},
        .leastOperands = 0,
        .mostOperands = 0,
        .run = runAdvice,
    };
}

}  // namespace vantrel::cli
