// One trading day of a price file: whether the file holds prices for it, and its prices put in
// (replacing every record of that day) through the safe rewrite.
#pragma once

#include <optional>
#include <string>

#include "db/price_record.h"
#include "platform/io_result.h"
#include "platform/lookup.h"

namespace vantrel {

// The message of a second entry for a day already on file, asked before the old prices go.
inline constexpr const char* PricesOnFileQuestion =
    "Prices for that date are already on file - replace them?";

// The first record of `path` dated `serial` (a record cut short at the end is left out, not
// repaired: this needs no lock); nothing when none is, or the file is missing; the failed read
// when the file cannot be read.
platform::Lookup<PriceRecord> FindPriceDay(const std::string& path, double serial);

// Makes `record` the only record of its day in `path`: every record of that DateSerial goes,
// and `record` takes the place of the first of them, or its place in date order (after every
// record not later) when there was none. The file is created when missing. A failure answers
// its result; the file is then as it was.
[[nodiscard]] platform::IoResult PutPriceDay(const std::string& path, const PriceRecord& record);

}  // namespace vantrel
