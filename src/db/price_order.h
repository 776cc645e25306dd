// Price files in date order. Imports write a file that takes an older record whole, in order, so
// no file is left out of order; a mark "TICKER.pce.unsorted" beside a price file (left by an
// import of an earlier version that was cut short) has the next start sort it, under the
// writers' lock, and readers read a file in date order meanwhile.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "db/price_record.h"
#include "db/program_state.h"
#include "platform/io_result.h"

namespace vantrel {
namespace platform {
class FolderListing;
}

inline constexpr std::string_view UnsortedMark = ".unsorted";

// The mark of a price file: its name followed by ".unsorted".
std::string UnsortedMarkFor(const std::string& priceFile);

// True when the price records held as bytes (whole records) are in date order.
bool PricesInDateOrder(std::span<const std::uint8_t> bytes);
// The same records in date order, records of one date keeping their order.
std::vector<std::uint8_t> PricesSortedByDate(std::span<const std::uint8_t> bytes);
// Decoded records put in date order the same way. Readers use it, so that a file that another
// program has not finished sorting (or whose sort a crash cut short) reads as it will be.
void PutInDateOrder(std::vector<PriceRecord>& records);

// Sorts the records of `priceFile` by date, records of one date keeping their order, through
// the safe rewrite (a file already in order is not written), then removes its mark. A failure
// answers its result; the file and its mark are then as they were.
[[nodiscard]] platform::IoResult SortPriceFile(const std::string& priceFile);

// Before a price file is read record by record (the history and dates lists): a marked file is
// sorted first, under the writers' lock taken without waiting. While another program holds the
// lock, or where the file cannot be written, it stays as it is (the mark too).
void SortIfMarked(const std::string& priceFile);

// At start: every price file of the data folder that has a mark is sorted. Errors are dropped:
// the mark stays for the next start.
void SortMarkedPriceFiles(ProgramState& state);
// The same with the data folder's names read once already (`folder`, listing DataPath(state)).
void SortMarkedPriceFiles(ProgramState& state, const platform::FolderListing& folder);

}  // namespace vantrel
