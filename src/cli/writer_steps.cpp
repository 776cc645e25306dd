// Locking and finding again for the writers of the command line.
#include "cli/writer_steps.h"

#include "db/io_error.h"
#include "platform/io_result.h"

namespace vantrel::cli {

std::optional<FoundStock> RefindStockUnderLock(ProgramState& state, const StockEntry& stock,
                                               CommandIo& io, int& exitCode) {
    auto found = FindStock(state, stock.Ticker);
    if (found) return found.value();
    if (!found.result()) {
        exitCode = FailedWith(io, found.result());
    } else {
        exitCode = io.failed(std::string(StockListChangedMessage) + " (" +
                             TrimmedTicker(stock.Ticker) + " is no longer in the stock list)");
    }
    return {};
}

int FailedWith(CommandIo&, const platform::IoResult& result) {
    // CheckIO's box goes to stderr as one line through the command line's prompts.
    CheckIO(result);
    return kExitFailed;
}

OptionInfo DryRunOption() {
    return {"--dry-run", "", "say what would change, and change nothing"};
}

}  // namespace vantrel::cli
