// `vantrel delete-price`: every record of one day removed from a stock's (or the market
// index's) price file, as Delete Stock Prices removes them.
#include "cli/command_dates.h"
#include "cli/commands.h"
#include "cli/writer_steps.h"
#include "db/database.h"
#include "db/dates.h"
#include "db/price_day.h"
#include "db/record_deletion.h"
#include "platform/io_result.h"

namespace vantrel::cli {
namespace {

int runDeletePrice(Session& session, const Invocation& inv, CommandIo& io) {
    DatabaseOpening opening = OpenDatabase(session);
    if (!opening.database) return io.failed(opening.error);
    TickerLookup stock = FindTicker(*opening.database, inv.operands[0], MarketIndexChoice::Offered);
    if (!stock.entry) return stock.usageError ? io.usage(stock.error) : io.failed(stock.error);
    const DateReading date =
        ReadCommandDate(DateOrderOf(session.State.Settings.DateFormat), inv.operands[1],
                        FutureDates::Accepted, session.Clock.today());
    if (!date.date) return io.usage(date.error);
    const CommandDate& d = *date.date;

    WriterLock lock(session.State.Writers);
    if (const int refused = LockDatabase(lock, *opening.database, io); refused != kExitOk)
        return refused;
    int exitCode = kExitFailed;
    const auto found = RefindStockUnderLock(session.State, *stock.entry, io, exitCode);
    if (!found) return exitCode;
    const std::string path = PriceFileNameFor(session.State, found->Entry.Ticker);
    const auto old = FindPriceDay(path, MakeDateSerial(d.year, d.month, d.day));
    if (!old) {
        if (!old.result()) return FailedWith(io, old.result());
        return io.failed(
            "no prices of " + TrimmedTicker(found->Entry.Ticker) + " for " +
            FormatDate(DateOrderOf(session.State.Settings.DateFormat), d.year, d.month, d.day) +
            " on file");
    }
    if (inv.has("--dry-run")) {
        io.out << "Would delete the prices on " << old->DateText << ".\n";
        return kExitOk;
    }
    // The menu's deletion: every record that carries the day's date text goes.
    if (platform::IoResult deleted = DeletePricesOfDate(path, old->DateText); !deleted) {
        return FailedWith(io, deleted);
    }
    io.out << "The stock price has been deleted.\n";
    return kExitOk;
}

}  // namespace

CommandInfo DeletePriceCommandInfo() {
    return CommandInfo{
        .name = "delete-price",
        .synopsis = "TICKER DATE [--dry-run]",
        .summary = "delete the prices of one day of a stock or of the market index",
        .details = {"Every record of that day goes; the ticker ###### or index names the market",
                    "index."},
        .options = {DryRunOption()},
        .leastOperands = 2,
        .mostOperands = 2,
        .run = runDeletePrice,
    };
}

}  // namespace vantrel::cli
