// `vantrel add-price`: one day's prices of a stock, checked as price entry checks them and put
// at their date's place in the price file.
#include <string>

#include "cli/commands.h"
#include "cli/day_prices.h"
#include "cli/writer_steps.h"
#include "db/database.h"
#include "db/io_error.h"
#include "db/price_addition.h"
#include "db/price_day.h"
#include "db/program_state.h"
#include "maintain/add_prices.h"
#include "platform/directory.h"
#include "platform/io_result.h"

namespace vantrel::cli {
namespace {

// Puts the record into the stock's price file, opened once for the count and the insertion;
// the file layer reports its own errors.
int insertRecord(Session& session, const StockEntry& stock, const PriceRecord& record,
                 CommandIo& io) {
    ProgramState& state = session.State;
    state.CurrentStock = stock;
    state.NewPriceRecord = record;
    BindPriceFile(state);
    switch (AddPriceRecord(state).outcome) {
        case PriceAddition::Added:
            io.out << PricesAddedMessage << "\n";
            return kExitOk;
        case PriceAddition::Unreadable:
            platform::takeIoResult();  // told in the command's own words
            return io.failed(state.PriceFile.name() +
                             " cannot be read or is damaged (not whole records)");
        case PriceAddition::Full:
            return io.failed(std::string(PriceFileFullMessage));
        case PriceAddition::Failed:
            break;
    }
    return kExitFailed;
}

int runAddPrice(Session& session, const Invocation& inv, CommandIo& io) {
    const DayPricesReading reading = ReadDayPrices(session, inv, io);
    if (!reading.prices) return reading.exitCode;
    const DayPrices& day = *reading.prices;

    WriterLock lock;
    if (const int refused = LockDatabase(lock, day.database, io); refused != kExitOk) {
        return refused;
    }
    int exitCode = kExitFailed;
    const auto found = RefindStockUnderLock(session.State, day.stock, io, exitCode);
    if (!found) return exitCode;
    const std::string path = PriceFileNameFor(session.State, found->Entry.Ticker);
    // A second record of one day would count twice in the averages and the charts.
    const auto onFile = FindPriceDay(path, day.record.DateSerial);
    if (onFile) {
        const std::string ticker = TrimmedTicker(found->Entry.Ticker);
        return io.failed("prices of " + ticker + " for " + day.record.DateText +
                         " are already on file (vantrel set-price " + ticker + " " +
                         inv.operands[1] + " ... replaces them)");
    }
    if (!onFile.result()) return FailedWith(io, onFile.result());
    if (inv.has("--dry-run")) {
        io.out << "Would add the prices of " << day.record.DateText << ".\n";
        return kExitOk;
    }
    return insertRecord(session, found->Entry, day.record, io);
}

}  // namespace

CommandInfo AddPriceCommandInfo() {
    std::vector<OptionInfo> options = DayPriceOptions();
    options.push_back(DryRunOption());
    return CommandInfo{
        .name = "add-price",
        .synopsis = "TICKER DATE CLOSE [--high H] [--low L] [--volume V] [--dry-run]",
        .summary = "add one day's prices of a stock",
        .details = {"The record goes into the stock's price file at its date's place. A missing",
                    "high or low is taken as the close, a missing volume as 0. The low may not",
                    "exceed the high, and the close must lie between them. The date may not be",
                    "after today, nor already on file (set-price replaces a day's prices)."},
        .options = options,
        .leastOperands = 3,
        .mostOperands = 3,
        .run = runAddPrice,
    };
}

}  // namespace vantrel::cli
