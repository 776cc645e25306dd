// Re-indexing of stock.idx: the stocks in the user's sort order, the market index first.
#pragma once

#include <vector>

#include "db/program_state.h"
#include "db/stock_entry.h"

namespace vantrel {

// The size of the re-index table of 1500 slots of 39 bytes; less free memory than this makes
// the re-index refuse with "Not enough memory to perform operation".
inline constexpr std::size_t ReindexTableBytes = 1500 * 39;

// Orders entries 1 onwards by the key of `sortOrder` ('N': Name, anything else: Ticker),
// compared with a to z upper-cased, character by character by code; equal keys keep their
// order. Entry 0 stays first.
void SortStockEntries(std::vector<StockEntry>& entries, char sortOrder);

// Rewrites DataPath's stock.idx in Settings.SortOrder, between the wait box "Re-indexing data
// files - please wait..." ("Sorting"). The sorted index is written to a temporary file, flushed
// and renamed over stock.idx, so an interruption leaves the old or the new index whole; a
// left-over "OLD.IDX" is erased afterwards. Errors are reported (CheckIO); a damaged stock.idx
// (not whole records) is reported and left as it is. True when stock.idx is in the order now;
// false when it is not (the writers' lock refused, too little memory, a failed step), the cause
// shown already.
bool ReindexStocks(ProgramState& state);

}  // namespace vantrel
