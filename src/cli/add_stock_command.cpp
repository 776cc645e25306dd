// `vantrel add-stock`: a stock added to the stock list by the checks of Add Stock, and the list
// re-sorted.
#include "cli/commands.h"
#include "cli/text_output.h"
#include "cli/writer_steps.h"
#include "db/number_text.h"
#include "db/stock_entry.h"
#include "db/ticker_rules.h"
#include "maintain/stock_list_changes.h"

namespace vantrel::cli {
namespace {

int refused(const StockChangeResult& result, CommandIo& io) {
    const StockChange change = result.change;
    if (change == StockChange::FileError) return FailedWith(io, result.failure);
    if (change == StockChange::NoName) return io.usage("the stock needs a name");
    const std::string text = MessageFor(change).text;
    // What the user typed wrong is a usage error; what the database holds is a failure.
    if (change == StockChange::MissingTicker || change == StockChange::UnsafeTicker) {
        return io.usage(text);
    }
    return io.failed(text);
}

int runAddStock(Session& session, const Invocation& inv, CommandIo& io) {
    const std::string& ticker = inv.operands[0];
    const auto name = FromUtf8(inv.operands[1]);
    if (!name) return io.usage("the name holds a character that the stock list cannot keep");
    if (name->size() > StockEntry::NameCapacity) {
        return io.usage("the name may hold at most " + std::to_string(StockEntry::NameCapacity) +
                        " characters");
    }
    if (TickerText(ticker).size() > StockEntry::TickerCapacity) {
        return io.usage("the ticker code may hold at most " +
                        std::to_string(StockEntry::TickerCapacity) + " characters");
    }
    DatabaseOpening opening = OpenDatabase(session);
    if (!opening.database) return io.failed(opening.error);
    StockDialogData data{*name, ticker};
    if (const StockChangeResult check = CheckNewStock(session.State, data);
        check.change != StockChange::Done) {
        return refused(check, io);
    }
    WriterLock lock(session.State.Writers);
    if (const int refused = LockDatabase(lock, *opening.database, io); refused != kExitOk)
        return refused;
    if (inv.has("--dry-run")) {
        if (const StockChangeResult room = CheckIndexRoom(session.State);
            room.change != StockChange::Done) {
            return refused(room, io);
        }
        io.out << "Would add " << TrimmedTicker(data.Ticker) << ".\n";
        return kExitOk;
    }
    if (const StockChangeResult added = AddCheckedStock(session.State, data);
        added.change != StockChange::Done) {
        return refused(added, io);
    }
    io.out << "The new stock has been added.\n";
    return kExitOk;
}

}  // namespace

CommandInfo AddStockCommandInfo() {
    return CommandInfo{
        .name = "add-stock",
        .synopsis = "TICKER NAME [--dry-run]",
        .summary = "add a stock to the stock list",
        .details = {"The ticker (at most 6 characters) is kept in upper case without blanks and",
                    "must be new; the name holds at most 30 characters. The stock list is then",
                    "sorted in its order again."},
        .options = {DryRunOption()},
        .leastOperands = 2,
        .mostOperands = 2,
        .run = runAddStock,
    };
}

}  // namespace vantrel::cli
