// Finding a stock or a date picked from a list again once the writers' lock is held: another
// program may have changed the stock list or the prices while the user chose, so a writer acts
// on what the files hold now, found by its ticker (and date), never on a position read before.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "db/program_state.h"
#include "db/stock_entry.h"
#include "platform/lookup.h"

namespace vantrel {

// What a writer says, writing nothing, when the picked stock or date is no longer on file.
inline constexpr const char* StockListChangedMessage =
    "The stock list has changed - please choose again";

struct FoundStock {
    std::int64_t Record = 0;
    StockEntry Entry;
};

// The record of DataPath's stock.idx whose ticker is `ticker` (trailing blanks aside) and its
// entry, read now; nothing when no record has it, the failed read when the index cannot be read.
// Record 0, the market index, is found by its own ticker.
platform::Lookup<FoundStock> FindStock(ProgramState& state, std::string_view ticker);

// The record of DataPath's stock.idx whose ticker is `ticker` (trailing blanks aside), read now;
// as FindStock otherwise.
platform::Lookup<std::int64_t> FindStockRecord(ProgramState& state, std::string_view ticker);

// Whether the price file `path` holds a record dated `dateText` now; the failed read when it
// cannot be read.
platform::Lookup<bool> PriceFileHoldsDate(const std::string& path, const std::string& dateText);

}  // namespace vantrel
