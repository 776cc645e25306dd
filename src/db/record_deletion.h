// Deleting records from stock.idx and from price files through a flushed temporary copy that
// is renamed over the old file, so a failure never leaves either file missing.
#pragma once

#include <cstdint>
#include <string>

#include "db/program_state.h"
#include "platform/io_result.h"

namespace vantrel {

// Rewrites DataPath's stock.idx without record `record`, the others in their order. The
// failure's result when the index cannot be read (also when its length is not whole records)
// or rewritten, or when there is no such record (145); the index is then unchanged.
[[nodiscard]] platform::IoResult DeleteIndexRecord(ProgramState& state, std::int64_t record);

// Rewrites the price file `path` without every record whose DateText is `dateText`, the others
// in their order. The failure's result when it cannot be read or rewritten; the file is then
// unchanged.
[[nodiscard]] platform::IoResult DeletePricesOfDate(const std::string& path,
                                                    const std::string& dateText);

}  // namespace vantrel
