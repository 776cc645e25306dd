// Reading a whole CSV price file: its layout recognised from the header, the order of day and
// month decided from all its dates, and each data line read into a record or skipped with its
// reason. Nothing here touches the database.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "db/price_record.h"
#include "import/csv_layout.h"
#include "import/csv_values.h"
#include "import/quote_import.h"

namespace vantrel {

// Longer lines are no lines of prices (a file of another kind, or damage): each is skipped.
inline constexpr std::size_t MaxCsvLine = 4096;

struct CsvRow {
    std::int64_t lineNumber = 0;  // from 1, the header being line 1 or later
    std::string ticker;           // from the ticker column, upper case, no blanks; "" without one
    PriceRecord record;
};

struct CsvReading {
    std::optional<CsvLayout> layout;
    std::string error;              // no layout: why, in one line; nothing can be imported
    std::string dateForm;           // "MM/DD/YYYY", ...; "" when no line held a date
    bool dateOrderFromFile = true;  // false: every date read either way, the database's order
    std::int64_t dataLines = 0;     // the lines after the header, blank ones left out
    std::vector<CsvRow> rows;
    std::array<std::int64_t, SkipReasonCount> skipped{};
    std::vector<SkippedLine> skippedLines;  // the first ImportResult::MaxSkippedLines of them
};

// Reads `text`. `order` is the database's: the order of the date texts written, and of
// day and month when no date of the file tells.
CsvReading ReadCsvText(std::string_view text, DateOrder order);

}  // namespace vantrel
