// `vantrel split`: a stock's history before a split day adjusted to the shares of after it,
// and `split --list`, the journal of the adjustments made.
#include <array>

#include "cli/command_dates.h"
#include "cli/commands.h"
#include "cli/output_format.h"
#include "cli/writer_steps.h"
#include "db/database.h"
#include "db/dates.h"
#include "db/io_error.h"
#include "db/split_adjustment.h"
#include "db/splits_journal.h"
#include "platform/io_result.h"

namespace vantrel::cli {
namespace {

int listJournal(Session& session, const Invocation& inv, CommandIo& io) {
    if (!inv.operands.empty()) return io.usage("split --list takes no other arguments");
    if (inv.has("--dry-run")) return io.usage("--dry-run is for an adjustment, not --list");
    const FormatChoice format = ChosenFormat(inv);
    if (!format.error.empty()) return io.usage(format.error);
    DatabaseOpening opening = OpenDatabase(session);
    if (!opening.database) return io.failed(opening.error);
    const SplitJournalReading journal = ReadSplitJournal(SplitsJournalPath(session.State));
    if (journal.code != 0) {
        return io.failed(SplitsJournalPath(session.State) + " cannot be read (" +
                         IOErrorText(journal.code) + ")");
    }
    if (format.format == OutputFormat::Text) {
        for (const SplitJournalEntry& e : journal.entries) io.out << SplitJournalLine(e);
    } else {
        RecordWriter writer(io.out, format.format,
                            {{"done", FieldType::Date},
                             {"ticker", FieldType::Text},
                             {"date", FieldType::Date},
                             {"ratio", FieldType::Text},
                             {"records", FieldType::Integer}});
        for (const SplitJournalEntry& e : journal.entries) {
            const std::array<Cell, 5> row = {Cell::DateSerial(e.doneSerial), Cell::Text(e.ticker),
                                             Cell::DateSerial(e.splitSerial),
                                             Cell::Text(SplitRatioText(e.ratio)),
                                             Cell::Integer(e.records)};
            writer.write(row);
        }
    }
    if (journal.unreadable > 0) {
        io.err << "vantrel: " << journal.unreadable << " line(s) of "
               << SplitsJournalPath(session.State) << " are no journal entry and were left out\n";
    }
    return kExitOk;
}

int runSplit(Session& session, const Invocation& inv, CommandIo& io) {
    if (inv.has("--list")) return listJournal(session, inv, io);
    if (inv.has("--format") || inv.has("--csv")) return io.usage("--format is for --list");
    if (inv.operands.size() != 3) return io.usage("missing arguments: TICKER DATE RATIO");
    DatabaseOpening opening = OpenDatabase(session);
    if (!opening.database) return io.failed(opening.error);
    const Database& db = *opening.database;
    TickerLookup stock = FindTicker(db, inv.operands[0], MarketIndexChoice::Offered);
    if (stock.isMarketIndex) return io.usage("the market index has no shares to split");
    if (!stock.entry) return stock.usageError ? io.usage(stock.error) : io.failed(stock.error);
    const DateReading date =
        ReadCommandDate(DateOrderOf(session.State.Settings.DateFormat), inv.operands[1],
                        FutureDates::Refused, session.Clock.today());
    if (!date.date) return io.usage(date.error);
    const auto ratio = ParseSplitRatio(inv.operands[2]);
    if (!ratio) {
        return io.usage("\"" + inv.operands[2] +
                        "\" is not a split ratio (NEW:OLD shares such as 2:1, 3:2 or 1:10, each "
                        "from 1 to " +
                        std::to_string(MaxSplitShares) + ")");
    }
    const CommandDate& d = *date.date;
    const double serial = MakeDateSerial(d.year, d.month, d.day);
    const bool dryRun = inv.has("--dry-run");

    WriterLock lock(session.State.Writers);
    if (const int refused = LockDatabase(lock, db, io); refused != kExitOk) return refused;
    int exitCode = kExitFailed;
    const auto found = RefindStockUnderLock(session.State, *stock.entry, io, exitCode);
    if (!found) return exitCode;
    SplitPlan plan;
    if (platform::IoResult adjusted =
            AdjustForSplit(session.State, session.Clock.today(), found->Entry.Ticker, serial,
                           *ratio, WriteModeOf(dryRun), plan);
        !adjusted) {
        return FailedWith(io, adjusted);
    }
    if (!plan.refusal.empty()) return io.failed(plan.refusal);
    const std::string ticker = TrimmedTicker(found->Entry.Ticker);
    const std::string day =
        FormatDate(DateOrderOf(session.State.Settings.DateFormat), d.year, d.month, d.day);
    if (plan.changed == 0) {
        io.out << ticker << " has no prices before " << day << ": nothing to adjust.\n";
        return kExitOk;
    }
    io.out << (dryRun ? "Would adjust " : "Adjusted ") << plan.changed << " record"
           << (plan.changed == 1 ? "" : "s") << " of " << ticker << " before " << day << " for a "
           << SplitRatioText(*ratio) << " split; last close "
           << ShortestPriceText(*plan.lastCloseBefore) << " -> "
           << ShortestPriceText(*plan.lastCloseAfter) << ".\n";
    return kExitOk;
}

}  // namespace

CommandInfo SplitCommandInfo() {
    return CommandInfo{
        .name = "split",
        .synopsis = "TICKER DATE RATIO [--dry-run] | --list [--format F]",
        .summary = "adjust a stock's prices before a split, or list the adjustments",
        .details = {"Every record dated before DATE gets its high, low and close divided by",
                    "RATIO (NEW:OLD shares: 2:1, 3:2, 1:10) and its volume multiplied by it, so",
                    "that the history reads in the shares of after the split. The price file is",
                    "replaced whole, and the adjustment is written as one line to splits.log in",
                    "the data folder; --list shows those lines. The inverse ratio (1:2 after",
                    "2:1) undoes an adjustment."},
        .options = {DryRunOption(),
                    {"--list", "", "show the adjustments made, oldest first"},
                    FormatOption(),
                    CsvOption()},
        .leastOperands = 0,
        .mostOperands = 3,
        .run = runSplit,
    };
}

}  // namespace vantrel::cli
