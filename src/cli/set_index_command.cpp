// `vantrel set-index`: the market index's value of a day, cut and read as Update Market Index
// reads it, put at its date's place (replacing a value already on file for that day).
#include "cli/command_dates.h"
#include "cli/commands.h"
#include "cli/writer_steps.h"
#include "db/database.h"
#include "db/price_day.h"
#include "maintain/market_index_update.h"
#include "platform/io_result.h"

namespace vantrel::cli {
namespace {

int runSetIndex(Session& session, const Invocation& inv, CommandIo& io) {
    DatabaseOpening opening = OpenDatabase(session);
    if (!opening.database) return io.failed(opening.error);
    const DateReading date =
        ReadCommandDate(DateOrderOf(session.State.Settings.DateFormat), inv.operands[0],
                        FutureDates::Refused, session.Clock.today());
    if (!date.date) return io.usage(date.error);
    const CommandDate& d = *date.date;
    const auto record = MarketIndexRecord(DateOrderOf(session.State.Settings.DateFormat),
                                          inv.operands[1], d.year, d.month, d.day);
    if (!record) return io.usage("Invalid characters entered - record not added");

    WriterLock lock(session.State.Writers);
    if (const int refused = LockDatabase(lock, *opening.database, io); refused != kExitOk)
        return refused;
    const std::string path = PriceFileNameFor(session.State, MarketIndexTicker);
    const auto old = FindPriceDay(path, record->DateSerial);
    if (!old.result()) return FailedWith(io, old.result());
    PriceRecord put = *record;
    if (old) put.DateText = old->DateText;
    if (inv.has("--dry-run")) {
        io.out << (old ? "Would replace" : "Would add") << " the market index of " << put.DateText
               << ".\n";
        return kExitOk;
    }
    if (platform::IoResult written = PutPriceDay(path, put); !written) {
        return FailedWith(io, written);
    }
    io.out << "Market index has been updated.\n";
    return kExitOk;
}

}  // namespace

CommandInfo SetIndexCommandInfo() {
    return CommandInfo{
        .name = "set-index",
        .synopsis = "DATE VALUE [--dry-run]",
        .summary = "record the market index's value of a day",
        .details = {"The value is kept as Update Market Index keeps it (at most three decimals,",
                    "cut), at its date's place; a value already on file for the day is replaced."},
        .options = {DryRunOption()},
        .leastOperands = 2,
        .mostOperands = 2,
        .run = runSetIndex,
    };
}

}  // namespace vantrel::cli
