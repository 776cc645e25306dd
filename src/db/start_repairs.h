// The repairs of what a crash cut short, made when the menu program or a command starts: only
// under the writers' lock, since another program may be in the middle of the very change that
// looks cut short (an import still appending, its working copy not yet renamed).
#pragma once

#include "db/program_state.h"

namespace vantrel {

// Under the writers' lock, taken without waiting: working copies left behind are removed, a
// record cut short at the end of stock.idx or a price file is taken back, a stock deletion cut
// short is finished and a price file marked out of order is sorted. When another program holds
// the lock (or the folder cannot be locked) nothing is done: the next start does it, and
// readers meanwhile read around what is left (whole records, in date order). True when the
// repairs ran.
bool RepairDatabaseAtStart(ProgramState& state);

}  // namespace vantrel
