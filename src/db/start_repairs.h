// The repairs of what a crash cut short, made when the menu program or a command starts: only
// under the writers' lock, since another program may be in the middle of the very change that
// looks cut short (an import still appending, its working copy not yet renamed).
#pragma once

#include <string>

#include "db/program_state.h"
#include "db/stock_deletion.h"

namespace vantrel {

// Under the writers' lock, taken without waiting: working copies left behind are removed, a
// record cut short at the end of stock.idx or a price file is taken back, a stock deletion cut
// short is finished and a price file marked out of order is sorted. When another program holds
// the lock (or the folder cannot be locked) nothing is done: the next start does it, and
// readers meanwhile read around what is left (whole records, in date order). True when the
// repairs ran. `check` says whether every price file is looked at for a record cut short, or
// only those that the reader does not repair itself (RepairCutPriceFile).
bool RepairDatabaseAtStart(ProgramState& state,
                           CutPriceRecords check = CutPriceRecords::CheckedAtStart);

// For a command whose start left the plain price files to their reader: a record cut short at
// the end of the price file `path` (in the data folder) is taken back, under the writers' lock
// taken without waiting, before the file is read. When another program holds the lock nothing
// is done and the reader reads the whole records. True when the file was repaired.
bool RepairCutPriceFile(ProgramState& state, const std::string& path);

// RepairDatabaseAtStart in two steps, each under the lock as above, for the menu program: its
// first screen waits only for the first, which is what the re-index of stock.idx needs (the
// working copies beside startup.dat and stock.idx, a record cut short at the end of stock.idx).
// The second reads the data folder and looks at every price file: the working copies there,
// the price records cut short, the deletions and sorts cut short. It is made once the first
// screen is drawn, before the first key is read, so that no command reads a price file first.
bool RepairIndexAtStart(ProgramState& state);
bool RepairDataFolderAtStart(ProgramState& state,
                             CutPriceRecords check = CutPriceRecords::CheckedAtStart);

}  // namespace vantrel
