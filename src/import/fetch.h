// Getting one stock's prices through its line of the sources file: the command run without
// the writers' lock, its output read as a CSV file, or the reason it gave none.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "import/csv_reader.h"
#include "import/sources.h"

namespace vantrel {

struct FetchedPrices {
    std::string name;                   // "BHM (sources line 2)", or the ticker with no line
    bool noSource = false;              // no line of the file matches the ticker
    std::optional<CsvReading> reading;  // the command's output, when it held CSV prices
    std::string error;                  // else why not: how the command ended, its first error
};

// Runs the command of the first line matching `ticker` (trimmed), {from} being the day after
// the newest record of its price file in `dataPath`.
FetchedPrices FetchStockPrices(const SourcesReading& sources, const std::string& dataPath,
                               const std::string& ticker, DateOrder order);

}  // namespace vantrel
