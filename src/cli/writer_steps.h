// The steps every writing command of the command line takes: the writers' lock on the
// database's folder, then the stock it was given found again under it by its ticker.
#pragma once

#include <optional>

#include "cli/command.h"
#include "cli/database_access.h"
#include "db/stock_refind.h"
#include "db/writer_lock.h"

namespace vantrel::cli {

// Takes the lock on the database's folder for `lock`'s lifetime: true when held; false after
// the busy message (the exit code is then kExitBusy).
bool LockDatabase(const Database& database, WriterLock& lock, CommandIo& io);

// Under the lock: `stock` found again in stock.idx by its ticker. Nothing after a one-line
// message (a stock deleted meanwhile, or an index that cannot be read): `exitCode` says how the
// command ends.
std::optional<FoundStock> RefindStockUnderLock(const StockEntry& stock, CommandIo& io,
                                               int& exitCode);

// The database's code left by a file step, as the command's failure: the I/O error's text on
// stderr (when not already shown), exit code kExitFailed.
int FailedWithPendingCode(CommandIo& io);

// The "--dry-run" flag of every writer.
OptionSpec DryRunOption();

}  // namespace vantrel::cli
