// `vantrel sort-order`: the stock list ordered by name or by ticker, saved as Sort Order saves
// it, and the index re-sorted at once.
#include "cli/commands.h"
#include "cli/writer_steps.h"
#include "maintain/sort_order.h"

namespace vantrel::cli {
namespace {

int runSortOrder(Session& session, const Invocation& inv, CommandIo& io) {
    const std::string& word = inv.operands[0];
    if (word != "name" && word != "ticker") {
        return io.usage("the order is name or ticker, not \"" + word + "\"");
    }
    DatabaseOpening opening = OpenDatabase(session);
    if (!opening.database) return io.failed(opening.error);
    WriterLock lock(session.State.Writers);
    if (const int refused = LockDatabase(lock, *opening.database, io); refused != kExitOk)
        return refused;
    if (inv.has("--dry-run")) {
        io.out << "Would sort the stock list by " << word << ".\n";
        return kExitOk;
    }
    if (!ChangeSortOrder(session, word == "name" ? 'N' : 'T')) return kExitFailed;
    io.out << "The stock list is sorted by " << word << ".\n";
    return kExitOk;
}

}  // namespace

CommandInfo SortOrderCommandInfo() {
    return CommandInfo{
        .name = "sort-order",
        .synopsis = "name|ticker [--dry-run]",
        .summary = "order the stock list by name or by ticker",
        .details = {"The order is saved in startup.dat and the stock list re-sorted at once."},
        .options = {DryRunOption()},
        .leastOperands = 1,
        .mostOperands = 1,
        .run = runSortOrder,
    };
}

}  // namespace vantrel::cli
