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

std::string dayOnFileMessage(const StockEntry& stock, const DayPrices& day, const Invocation& inv) {
    const std::string ticker = TrimmedTicker(stock.Ticker);
    return "prices of " + ticker + " for " + day.record.DateText +
           " are already on file (vantrel set-price " + ticker + " " + inv.operands[1] +
           " ... replaces them)";
}

// The checks before the insertion, each its own read of the file: for --dry-run, and for a
// file the insertion could not take, so that its refusal is the one these checks give.
int refusedBeforeInsertion(Session& session, const StockEntry& stock, const DayPrices& day,
                           const Invocation& inv, CommandIo& io) {
    // A second record of one day would count twice in the averages and the charts.
    const auto onFile =
        FindPriceDay(PriceFileNameFor(session.State, stock.Ticker), day.record.DateSerial);
    if (onFile) return io.failed(dayOnFileMessage(stock, day, inv));
    if (!onFile.result()) return FailedWith(io, onFile.result());
    return kExitOk;
}

// Puts the record into the stock's price file, opened and read once for the count, the check
// for a day on file and the insertion; the file layer reports its own errors.
int insertRecord(Session& session, const StockEntry& stock, const DayPrices& day,
                 const Invocation& inv, CommandIo& io) {
    ProgramState& state = session.State;
    state.CurrentStock = stock;
    state.NewPriceRecord = day.record;
    BindPriceFile(session.State);
    const PriceAddition added = AddPriceRecord(session.State, WhenDayOnFile::Refuse).outcome;
    if (added == PriceAddition::Unreadable || added == PriceAddition::Full) {
        if (const int refused = refusedBeforeInsertion(session, stock, day, inv, io);
            refused != kExitOk) {
            return refused;
        }
    }
    switch (added) {
        case PriceAddition::Added:
            io.out << PricesAddedMessage << "\n";
            return kExitOk;
        case PriceAddition::DayOnFile:
            return io.failed(dayOnFileMessage(stock, day, inv));
        case PriceAddition::Unreadable:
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
    if (inv.has("--dry-run")) {
        if (const int refused = refusedBeforeInsertion(session, found->Entry, day, inv, io);
            refused != kExitOk) {
            return refused;
        }
        io.out << "Would add the prices of " << day.record.DateText << ".\n";
        return kExitOk;
    }
    return insertRecord(session, found->Entry, day, inv, io);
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
