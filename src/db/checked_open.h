// Opening stock.idx for a pick list and counting the records of a data file, with a check that
// the file holds whole records.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "db/program_state.h"
#include "platform/io_result.h"

namespace vantrel {

// Binds and opens IndexFile at record `start`, creating an empty index when there is none. `count`
// is its number of whole records (a record cut short at its end is left for a writer to take back,
// under the lock). The failure's result, with nothing created, for an index that is no plain
// file or cannot be opened; IndexFile is then closed.
[[nodiscard]] platform::IoResult OpenIndexForList(ProgramState& state, std::int64_t start,
                                                  std::int64_t& count);

// The number of whole records of `recordSize` bytes in a file (a record cut short at its end is
// not counted, nor changed: readers never write); 0 for a file that does not exist. The failure's
// result for a file that cannot be read (154 for no plain file).
[[nodiscard]] platform::IoResult CountRecords(const std::string& path, std::size_t recordSize,
                                              std::int64_t& count);
// CountRecords for a price file.
[[nodiscard]] platform::IoResult CountPriceRecords(const std::string& path, std::int64_t& count);

}  // namespace vantrel
