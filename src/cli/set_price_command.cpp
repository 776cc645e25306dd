// `vantrel set-price`: the prices of a day already on file replaced, checked as price entry
// checks them, through the safe rewrite of the price file.
#include "cli/commands.h"
#include "cli/day_prices.h"
#include "cli/writer_steps.h"
#include "db/database.h"
#include "db/price_day.h"
#include "platform/io_result.h"

namespace vantrel::cli {
namespace {

int runSetPrice(Session& session, const Invocation& inv, CommandIo& io) {
    const DayPricesReading reading = ReadDayPrices(session, inv, io);
    if (!reading.prices) return reading.exitCode;
    const DayPrices& day = *reading.prices;

    WriterLock lock(session.State.Writers);
    if (const int refused = LockDatabase(lock, day.database, io); refused != kExitOk)
        return refused;
    int exitCode = kExitFailed;
    const auto found = RefindStockUnderLock(session.State, day.stock, io, exitCode);
    if (!found) return exitCode;
    const std::string path = PriceFileNameFor(session.State, found->Entry.Ticker);
    const auto old = FindPriceDay(path, day.record.DateSerial);
    if (!old) {
        if (!old.result()) return FailedWith(io, old.result());
        const std::string ticker = TrimmedTicker(found->Entry.Ticker);
        return io.failed("no prices of " + ticker + " for " + day.record.DateText +
                         " on file (vantrel add-price adds them)");
    }
    PriceRecord record = day.record;
    record.DateText = old->DateText;  // the day keeps the text the history report shows
    if (inv.has("--dry-run")) {
        io.out << "Would replace the prices of " << record.DateText << ".\n";
        return kExitOk;
    }
    if (platform::IoResult put = PutPriceDay(path, record); !put) return FailedWith(io, put);
    io.out << "The stock prices have been changed.\n";
    return kExitOk;
}

}  // namespace

CommandInfo SetPriceCommandInfo() {
    std::vector<OptionInfo> options = DayPriceOptions();
    options.push_back(DryRunOption());
    return CommandInfo{
        .name = "set-price",
        .synopsis = "TICKER DATE CLOSE [--high H] [--low L] [--volume V] [--dry-run]",
        .summary = "replace the prices of a day already on file",
        .details = {"The day's record is replaced in its place, by the rules of add-price: a",
                    "missing high or low is the close, a missing volume 0."},
        .options = options,
        .leastOperands = 3,
        .mostOperands = 3,
        .run = runSetPrice,
    };
}

}  // namespace vantrel::cli
