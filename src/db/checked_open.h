// Opening stock.idx for a pick list and counting the records of a data file, with a check that
// the file holds whole records.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace vantrel {

// Binds and opens IndexFile at record `start`, creating an empty index when it is missing; a
// record cut short at its end is taken back first. `count` is its number of records. False,
// with nothing created and the pending code set, for an index that cannot be made whole
// records (no plain file, or not writable) or that is there but cannot be opened; IndexFile is
// then closed.
bool OpenIndexForList(std::int64_t start, std::int64_t& count);

// The number of records of `recordSize` bytes in a file, once a record cut short at its end has
// been taken back; 0 for a file that does not exist. False with the pending code set for a
// file that cannot be made whole records (154 for no plain file).
bool CountRecords(const std::string& path, std::size_t recordSize, std::int64_t& count);
// CountRecords for a price file.
bool CountPriceRecords(const std::string& path, std::int64_t& count);

}  // namespace vantrel
