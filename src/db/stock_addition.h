// Adding one stock to stock.idx: the checks of a new ticker and the append, shared by Add Stock
// and the imports that add the stocks a file names.
#pragma once

#include <cstdint>
#include <string>

#include "db/program_state.h"
#include "db/stock_entry.h"
#include "db/ticker_rules.h"
#include "platform/io_result.h"
#include "platform/lookup.h"

namespace vantrel {

// The most records stock.idx may hold, the market-index entry included.
inline constexpr std::int64_t MaxIndexRecords = 1500;

// Whether any record of DataPath's stock.idx has this ticker (filled with blanks to 6); the
// failed read when the index cannot be read. An index that cannot be opened holds none.
platform::Lookup<bool> TickerOnFile(ProgramState& state, const std::string& paddedTicker);

// Appends the entry to stock.idx. An index that is missing or empty first gets the market-index
// entry, so a stock never takes record 0. A failure answers its result.
[[nodiscard]] platform::IoResult AppendStockEntry(ProgramState& state, const StockEntry& entry);

enum class StockAddition { Added, AlreadyOnFile, TooManyStocks, Failed };

// What became of a stock to add; for Failed, the file step that failed.
struct StockAdditionResult {
    StockAddition outcome = StockAddition::Added;
    platform::IoResult failure;
};

// Adds a stock named `name` with a new `ticker` and re-indexes, as Add Stock does once its
// dialog is confirmed. The caller holds the writers' lock.
StockAdditionResult AddStockToIndex(ProgramState& state, const std::string& name,
                                    const Ticker& ticker);

}  // namespace vantrel
