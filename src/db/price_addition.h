// Adding one day's prices to a stock's price file: the steps that Add Prices and `vantrel
// add-price` share, and the opening of a price file that every writer of new prices shares.
#pragma once

#include <functional>
#include <string_view>

#include "db/program_state.h"
#include "platform/io_result.h"

namespace vantrel {

inline constexpr std::string_view PriceFileFullMessage =
    "There are too many prices on file - no more may be added...";
inline constexpr std::string_view PricesAddedMessage = "The new stock prices have been added.";

// Opens a price file keeping its records (`open`), and creates it (`create`) only when it is
// missing: one that is there but cannot be opened keeps its records. False on failure, with the
// cause pending (the opening's, or the creation's) for the caller to report.
bool OpenOrCreatePriceFile(const std::function<platform::IoResult()>& open,
                           const std::function<platform::IoResult()>& create);

enum class PriceAddition {
    Added,
    Unreadable,  // the file is there but cannot be opened; the cause is pending, not reported
    Full,        // the file holds MaxPriceRecords already; nothing written
    Failed,      // reported (CheckIO)
};

// Puts NewPriceRecord at its date's place in the bound PriceFile (InsertPriceRecord): the file
// is opened or, when missing, created, the record inserted while the file holds fewer than
// MaxPriceRecords, and the file closed. The caller holds the writers' lock.
PriceAddition AddPriceRecord(ProgramState& state);

}  // namespace vantrel
