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

int FailedWith(CommandIo& io, const platform::IoResult& result) {
    // The text of CheckIO's box, as one line on stderr.
    const std::string text = IOErrorText(result.code);
    if (!text.empty()) (void)io.failed(text);
    return kExitFailed;
}

OptionInfo DryRunOption() {
    return {"--dry-run", "", "say what would change, and change nothing"};
}

}  // namespace vantrel::cli
