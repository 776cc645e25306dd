// Finding a picked stock again once the writers' lock is held: between the pick and the lock
// another program may have added, deleted or re-sorted stocks, so a writer goes by the ticker,
// never by the record number it saw.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "db/stock_entry.h"

namespace vantrel {

// What a writer tells the user when the stock (or the day) it was given is gone.
inline constexpr const char* StockListChangedMessage =
    "The stock list has changed - please choose again";

struct FoundStock {
    std::int64_t Record = 0;
    StockEntry Entry;
};

// The record of DataPath's stock.idx whose ticker is `ticker` (compared filled with blanks, so
// "BHM" and "BHM   " are one). Nothing when no record has it; nothing with the pending code set
// when the index cannot be read whole.
std::optional<FoundStock> RefindStock(const std::string& ticker);

}  // namespace vantrel
