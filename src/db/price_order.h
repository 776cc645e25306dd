// Price files put back into date order. An import appends a record older than a file's newest
// at the end and sorts the file once when it finishes; before the first such record goes to a
// file, a mark "TICKER.pce.unsorted" is written beside it, and removed once the file is sorted.
// A run cut short leaves the mark, and the next start sorts that file.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "db/price_record.h"

namespace vantrel {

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

// Writes the mark of `priceFile` (an existing one stays). False with the pending code set.
bool MarkUnsorted(const std::string& priceFile);

// Sorts the records of `priceFile` by date, records of one date keeping their order, through
// the safe rewrite (a file already in order is not written), then removes its mark. False
// with the pending code set; the file and its mark are then as they were.
bool SortPriceFile(const std::string& priceFile);

// At start: every price file of the data folder that has a mark is sorted. Errors are dropped:
// the mark stays for the next start.
void SortMarkedPriceFiles();

}  // namespace vantrel
