// The steps every writing command of the command line takes once it holds the writers' lock
// (LockDatabase, database_access.h): the stock it was given found again under it by its ticker.
#pragma once

#include <optional>

#include "cli/command.h"
#include "cli/database_access.h"
#include "db/picked_again.h"
#include "db/program_state.h"
#include "db/writer_lock.h"
#include "platform/io_result.h"

namespace vantrel::cli {

// Under the lock: `stock` found again in stock.idx by its ticker. Nothing after a one-line
// message (a stock deleted meanwhile, or an index that cannot be read): `exitCode` says how the
// command ends.
std::optional<FoundStock> RefindStockUnderLock(ProgramState& state, const StockEntry& stock,
                                               CommandIo& io, int& exitCode);

// The failed result of a file step as the command's failure: the I/O error's text of its own
// code on stderr, exit code kExitFailed.
int FailedWith(CommandIo& io, const platform::IoResult& result);

// The "--dry-run" flag of every writer.
OptionInfo DryRunOption();

}  // namespace vantrel::cli
