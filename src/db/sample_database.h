// The sample database of the first run: two invented stocks with the prices of June 1993.
#pragma once

#include <cstdint>
#include <functional>

#include "db/program_state.h"
#include "platform/io_result.h"

namespace vantrel {

// Appends "Big Hill Mining Co." (BHM) and "Flounder Corporation" (FCO) to stock.idx and
// writes their price files BHM.pce and FCO.pce, 30 records each (1 to 30 June 1993, date
// texts in Settings.DateFormat). The generator is seeded from the clock before each stock. A
// failure answers the first failed step's result; the other stock is written all the same.
[[nodiscard]] platform::IoResult CreateSampleDatabase(ProgramState& state);
// The same with the seeds taken from `seed` (called once before each stock).
[[nodiscard]] platform::IoResult CreateSampleDatabase(ProgramState& state,
                                                      const std::function<std::uint64_t()>& seed);

}  // namespace vantrel
