// Adding one day's prices to a stock's price file: the steps that Add Prices and `vantrel
// add-price` share.
#pragma once

#include <string_view>

#include "db/insert_price.h"
#include "db/program_state.h"
#include "platform/io_result.h"

namespace vantrel {

inline constexpr std::string_view PriceFileFullMessage =
    "There are too many prices on file - no more may be added...";
inline constexpr std::string_view PricesAddedMessage = "The new stock prices have been added.";

enum class PriceAddition {
    Added,
    Unreadable,  // the file is there but cannot be opened; the cause is not reported
    Full,        // the file holds MaxPriceRecords already; nothing written
    Failed,      // reported (CheckIO)
    DayOnFile,   // refused: a record of its date is on file; nothing written
};

// What became of the record; for Unreadable and Failed, the file step that failed.
struct PriceAdditionResult {
    PriceAddition outcome = PriceAddition::Added;
    platform::IoResult failure;
};

// Puts NewPriceRecord at its date's place in the bound PriceFile (InsertPriceRecord): the file
// is opened or, when missing, created (OpenOrCreate), the record inserted while the file holds
// fewer than MaxPriceRecords, and the file closed. The caller holds the writers' lock. With
// WhenDayOnFile::Refuse a day on file is found in the same read (DayOnFile).
PriceAdditionResult AddPriceRecord(ProgramState& state, WhenDayOnFile rule = WhenDayOnFile::Insert);

}  // namespace vantrel
