// What the commands that read one stock's prices start from: the database, the stock named on
// the command line, the --from and --to span, and every whole record of its price file.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command.h"
#include "cli/database_access.h"
#include "cli/date_range_options.h"
#include "db/price_record.h"
#include "db/session.h"
#include "db/stock_entry.h"

namespace vantrel::cli {

struct StockPrices {
    Database database;
    StockEntry stock;
    DateSpan dates;
    std::vector<PriceRecord> records;  // at least one, unless they were left to the caller
};

// Whether ReadStockPrices reads the records or only makes sure there are some, leaving the
// reading to a caller that goes through them once (block by block, holding few at a time).
enum class RecordsWanted { All, LeftToCaller };

struct StockPricesReading {
    std::optional<StockPrices> prices;
    int exitCode = kExitOk;  // when there are none: the code, its message already written
};

// The prices of the stock (or the market index) that `tickerText` names. A missing database,
// an unknown ticker, a bad date or an empty or damaged price file is told on io's error
// stream; `noPrices` gives the text for a stock without prices.
StockPricesReading ReadStockPrices(Session& session, const Invocation& invocation, CommandIo& io,
                                   std::string_view tickerText,
                                   const std::function<std::string(const StockEntry&)>& noPrices,
                                   RecordsWanted wanted = RecordsWanted::All);

}  // namespace vantrel::cli
