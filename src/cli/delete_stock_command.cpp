// `vantrel delete-stock`: a stock and its prices removed, as Delete Stock removes them, without
// a question; from a terminal --yes must say that it is meant.
#include <unistd.h>

#include "cli/commands.h"
#include "cli/text_output.h"
#include "cli/writer_steps.h"
#include "db/text_field.h"
#include "maintain/stock_list_changes.h"

namespace vantrel::cli {
namespace {

int runDeleteStock(Session& session, const Invocation& inv, CommandIo& io) {
    if (::isatty(STDIN_FILENO) == 1 && !inv.has("--yes") && !inv.has("--dry-run")) {
        return io.usage("delete-stock asks nothing: give --yes to delete the stock and its prices");
    }
    DatabaseOpening opening = OpenDatabase(session);
    if (!opening.database) return io.failed(opening.error);
    TickerLookup stock = FindTicker(*opening.database, inv.operands[0], MarketIndexChoice::Offered);
    if (stock.isMarketIndex) return io.usage("the market index cannot be deleted");
    if (!stock.entry) return stock.usageError ? io.usage(stock.error) : io.failed(stock.error);

    WriterLock lock(session.State.Writers);
    if (const int refused = LockDatabase(lock, *opening.database, io); refused != kExitOk)
        return refused;
    if (inv.has("--dry-run")) {
        int exitCode = kExitFailed;
        const auto found = RefindStockUnderLock(session.State, *stock.entry, io, exitCode);
        if (!found) return exitCode;
        io.out << "Would delete the stock \"" << AsUtf8(trimTrailingBlanks(found->Entry.Name))
               << "\" and its prices.\n";
        return kExitOk;
    }
    const StockChangeResult deleted = DeleteStockByTicker(session.State, stock.entry->Ticker);
    if (deleted.change == StockChange::FileError) return FailedWith(io, deleted.failure);
    if (deleted.change != StockChange::Done) {
        return io.failed(MessageFor(deleted.change).text + " (" +
                         TrimmedTicker(stock.entry->Ticker) + " is no longer in the stock list)");
    }
    io.out << "The stock has been deleted.\n";
    return kExitOk;
}

}  // namespace

CommandInfo DeleteStockCommandInfo() {
    return CommandInfo{
        .name = "delete-stock",
        .synopsis = "TICKER [--yes] [--dry-run]",
        .summary = "delete a stock and all its prices",
        .details = {"Nothing is asked. When standard input is a terminal, --yes is needed."},
        .options = {{"--yes", "", "delete without a question (needed from a terminal)"},
                    DryRunOption()},
        .leastOperands = 1,
        .mostOperands = 1,
        .run = runDeleteStock,
    };
}

}  // namespace vantrel::cli
